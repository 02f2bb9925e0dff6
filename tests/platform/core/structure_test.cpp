// Structure changes around destroyed objects: nothing created, moved or added there outlives the
// memory it hangs on, and the tree never gets a cycle. Run these under the address sanitizer too.

#include <gtest/gtest.h>

#include <functional>

#include "world_fixture.h"

namespace dh::testing {
namespace {

using Structure = WorldFixture;

// One row of the table below. The change runs after world.Destroy(dying) but before the next
// frame, so the dying object is still in memory and can serve as a parent or host. The returned
// recorder may be read until that frame runs; afterwards the reference dangles.
struct DyingCase {
    const char* what;
    // Makes a change that touches `dying` (destroyed this frame) and returns the recorder involved.
    std::function<Recorder&(World&, SceneObject& dying, std::vector<std::string>&)> change;
    // Empty when the recorder was created on or under the dying object: it gets neither an awake
    // nor a destroy step. The moved recorder woke while its object was live, so it is still owed
    // its destroy step.
    std::vector<std::string> journal;  // what that recorder hears from then on
};

TEST_F(Structure, ChangesOnADestroyedObjectShareItsFate) {
    for (const DyingCase& c : {
             DyingCase{"child created under it",
                       [](World&w, SceneObject&dying, std::vector<std::string>&j) -> Recorder& {
                           return w.CreateObject("New", &dying).AddComponent<Recorder>(j, "new");
                       },
                       {}},
             DyingCase{"live object moved under it",
                       [](World&w, SceneObject&dying, std::vector<std::string>&j) -> Recorder& {
                           SceneObject& mover = w.CreateObject("Mover");
                           auto& r = mover.AddComponent<Recorder>(j, "mover");
                           j.clear();  // its creation step ran before the move
                           mover.SetParent(&dying);
                           return r;
                       },
                       {"mover.destroy"}},
             DyingCase{"component added to it",
                       [](World&, SceneObject&dying, std::vector<std::string>&j) -> Recorder& {
                           return dying.AddComponent<Recorder>(j, "added");
                       },
                       {}},
         }) {
        SceneObject& dying = world.CreateObject("Dying");
        // A live root that the changes leave alone. It must be the sole root left, which shows
        // that destruction spreads no further than the dying subtree.
        SceneObject& kept = world.CreateObject("Kept");
        Frames(1);
        world.Destroy(dying);
        std::vector<std::string> journal;
        Recorder& r = c.change(world, dying, journal);
        // Checked before another frame runs: recorder and object count as destroyed from the
        // moment of the change, so a handle made now is already false and a search by type skips
        // the recorder.
        EXPECT_FALSE(r.IsAlive()) << c.what;
        EXPECT_FALSE(r.gameObject().IsAlive()) << c.what;
        EXPECT_FALSE(Ref<Recorder>(&r)) << c.what;
        EXPECT_EQ(world.FindObjectOfType<Recorder>(), nullptr) << c.what;
        Frames(2);  // freed with the dying object; later frames must not reach it
        EXPECT_EQ(journal, c.journal) << c.what;
        EXPECT_EQ(world.Roots(), (std::vector<SceneObject*>{&kept})) << c.what;
        world.Destroy(kept);
        Frames(1);
        // Zero shows that the new child or the mover was freed too and did not linger outside the
        // root list.
        EXPECT_EQ(world.objectCount(), 0u) << c.what;
    }
}

TEST_F(Structure, DestroyedObjectDoesNotMove) {
    SceneObject& home = world.CreateObject("Home");
    SceneObject& dead = world.CreateObject("Dead", &home);
    SceneObject& other = world.CreateObject("Other");
    world.Destroy(dead);
    // The call has no effect: Dead stays under Home until the frame frees it, so Other never lists
    // it.
    dead.SetParent(&other);
    EXPECT_EQ(dead.parent(), &home);
    EXPECT_TRUE(other.children().empty());
    Frames(1);
    EXPECT_TRUE(home.children().empty());
    EXPECT_EQ(world.objectCount(), 2u);
}

TEST_F(Structure, ReparentingThatWouldMakeACycleIsRefused) {
    SceneObject& a = world.CreateObject("A");
    SceneObject& b = world.CreateObject("B", &a);
    SceneObject& c = world.CreateObject("C", &b);
    struct Refused {
        const char* what;
        SceneObject& mover;
        SceneObject& target;
    };
    // The chain runs A, B, C from the root down. Putting B under itself, or A under B or C, would
    // close a loop, and following parent() upward would never reach a root.
    for (const Refused& r : {
             Refused{"onto itself", b, b},
             Refused{"onto its child", a, b},
             Refused{"onto a deeper descendant", a, c},
         }) {
        const size_t lines = log.Lines().size();
        SceneObject* before = r.mover.parent();
        r.mover.SetParent(&r.target);
        EXPECT_EQ(r.mover.parent(), before) << r.what;
        // ASSERT, because the next check reads the last line, which belongs to this refusal only
        // if one was added. In the first case that line must contain SetParent: "A/B".
        ASSERT_EQ(log.Lines().size(), lines + 1) << r.what;
        EXPECT_NE(log.Lines().back().find("SetParent: \"" + r.mover.Path() + "\""), std::string::npos)
            << r.what << ": " << log.Lines().back();
    }
    EXPECT_EQ(c.Path(), "A/B/C");
    EXPECT_EQ(world.Roots(), (std::vector<SceneObject*>{&a}));
    c.SetParent(&a);  // moving up is fine
    EXPECT_EQ(c.Path(), "A/C");
}

TEST_F(Structure, ParentFromAnotherWorldIsRefused) {
    // Shares the fixture's log, so the refusal is found there whichever world writes it. Moving
    // under a foreign parent is logged and leaves the parent as it was, whereas creating under one
    // throws.
    World other{{log, prefs}, 2};
    SceneObject& foreign = other.CreateObject("Foreign");
    SceneObject& local = world.CreateObject("Local");
    local.SetParent(&foreign);
    EXPECT_EQ(local.parent(), nullptr);
    EXPECT_TRUE(log.Contains("of another world"));
    EXPECT_THROW(world.CreateObject("Child", &foreign), std::logic_error);
}

// A component whose destruction step destroys another component or object.
struct Chain : Recorder {
    using Recorder::Recorder;
    Component* destroyComponent = nullptr;
    SceneObject* destroyObject = nullptr;
    void OnDestroy() override {
        // Noted first, so this component's entry stands ahead of those of the components it
        // destroys.
        Recorder::OnDestroy();
        if (destroyComponent) world().Destroy(*destroyComponent);
        if (destroyObject) world().Destroy(*destroyObject);
    }
};

// A destroy request made inside a destruction step must be served in the same frame, since a
// single frame lies between the request and the check. Several targets are earlier in creation
// order, where one forward pass would already have gone by.
TEST_F(Structure, EveryDestroyedComponentGetsExactlyOneDestructionStep) {
    struct Case {
        const char* what;
        std::function<void(Chain& a, Chain& b, Chain& c)> wire;  // a, b, c in creation order
        const char* destroy;                                     // which of them the test destroys
        std::vector<std::string> journal;
    };
    for (const Case& k : {
             Case{"a later component destroys an earlier one",
                  [](Chain&a, Chain&b, Chain&) { b.destroyComponent = &a; },
                  "b",
                  {"b.destroy", "a.destroy"}},
             Case{"a later component destroys an earlier object",
                  [](Chain&a, Chain&b, Chain&) { b.destroyObject = &a.gameObject(); },
                  "b",
                  {"b.destroy", "a.destroy"}},
             Case{"a chain running backwards",
                  [](Chain&a, Chain&b, Chain&c) {
                      c.destroyComponent = &b;
                      b.destroyComponent = &a;
                  },
                  "c",
                  {"c.destroy", "b.destroy", "a.destroy"}},
             Case{"destroying one that is already going",
                  [](Chain&a, Chain&b, Chain&) {
                      // The test destroys both before the frame, then each one's step destroys the
                      // other again. The repeats must add no second entry.
                      b.destroyComponent = &a;
                      a.destroyComponent = &b;
                  },
                  "ab",
                  {"a.destroy", "b.destroy"}},
         }) {
        std::vector<std::string> journal;
        auto& a = world.CreateObject("A").AddComponent<Chain>(journal, "a");
        auto& b = world.CreateObject("B").AddComponent<Chain>(journal, "b");
        auto& c = world.CreateObject("C").AddComponent<Chain>(journal, "c");
        k.wire(a, b, c);
        Frames(1);
        journal.clear();
        // Each letter picks one component: "ab" destroys a and then b before a frame runs.
        for (const char* n = k.destroy; *n; ++n) world.Destroy(*n == 'a' ? a : *n == 'b' ? b : c);
        Frames(1);
        // Survivors go on stepping, as c does while b is destroyed, so their update and late
        // entries are dropped.
        std::erase_if(journal, [](const std::string& e) { return !e.ends_with(".destroy"); });
        EXPECT_EQ(journal, k.journal) << k.what;
        // The survivors hold a reference to this pass's journal, so they must be gone before it
        // leaves scope, or a later step would write through a dangling reference.
        for (SceneObject* root : world.Roots()) world.Destroy(*root);
        Frames(1);
    }
}

}  // namespace
}  // namespace dh::testing
