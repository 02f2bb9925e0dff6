/*
 * Checks how scene objects and their components come to life, are found and go away, each test in
 * a world of its own from the fixture. Destruction has two stages that the tests keep apart:
 * handles and lookups miss the object as soon as Destroy returns, while its destruction step waits
 * for the end of a frame run by Frames. Creation steps run as soon as a component is added to an
 * active object, so tests that need them later deactivate the object first or build it through a
 * template.
 */
#include <gtest/gtest.h>

#include "world_fixture.h"

namespace dh::testing {
namespace {

using Objects = WorldFixture;

TEST_F(Objects, DestroyedObjectIsAbsentAtOnceAndFreedAtEndOfFrame) {
    std::vector<std::string> journal;
    SceneObject& parent = world.CreateObject("Parent");
    SceneObject& child = world.CreateObject("Child", &parent);
    auto& rec = child.AddComponent<Recorder>(journal, "c");
    ObjectRef parentRef(&parent), childRef(&child);
    Ref<Recorder> recRef(&rec);
    // One full frame puts the ordinary steps in the journal, so that back() below has an entry to
    // read and "c.late" is the last one.
    Frames(1);

    world.Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);  // children go with their parent
    EXPECT_FALSE(recRef);
    EXPECT_EQ(world.FindObject("Parent"), nullptr);
    EXPECT_EQ(journal.back(), "c.late");  // no destruction step before the frame ends

    journal.clear();
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.destroy"}));  // no further steps, one destruction step
    EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(Objects, HandleToReusedSlotStaysInvalid) {
    SceneObject& a = world.CreateObject("A");
    ObjectRef old(&a);
    world.Destroy(a);
    // The destroyed object is freed only when a frame ends; without this one, B could not take
    // over its slot and the handle would not be put to the test.
    Frames(1);
    SceneObject& b = world.CreateObject("B");
    EXPECT_FALSE(old);
    EXPECT_EQ(ObjectRef(&b).Get(), &b);
}

TEST_F(Objects, CreationStepWaitsForActivationAndStartForEnabling) {
    std::vector<std::string> journal;
    SceneObject& o = world.CreateObject("O");
    // Must come before AddComponent, which would otherwise run the creation step at once.
    o.SetActive(false);
    auto& rec = o.AddComponent<Recorder>(journal, "r");
    rec.SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(journal.empty());
    o.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.awake"}));  // creation runs even while disabled
    Frames(1);
    EXPECT_EQ(journal.size(), 1u);
    rec.SetEnabled(true);
    Frames(1);
    // Only the second entry is compared, because the enabled recorder may log its later steps in
    // the same frame.
    EXPECT_EQ(journal[1], "r.start");
}

TEST_F(Objects, ChildrenByNameAndPathAndActiveInHierarchy) {
    SceneObject& root = world.CreateObject("Canvas");
    SceneObject& panel = world.CreateObject("Panel", &root);
    SceneObject& button = world.CreateObject("Buttons", &panel);
    EXPECT_EQ(root.Find("Panel"), &panel);
    EXPECT_EQ(root.Find("Panel/Buttons"), &button);
    // A path given to the world starts with the top-level object's own name, while Find above
    // starts below the object it is called on.
    EXPECT_EQ(world.FindObject("Canvas/Panel/Buttons"), &button);
    EXPECT_EQ(root.FindDescendant("Buttons"), &button);
    EXPECT_EQ(button.Path(), "Canvas/Panel/Buttons");
    root.SetActive(false);
    EXPECT_TRUE(button.activeSelf());
    EXPECT_FALSE(button.activeInHierarchy());
}

TEST_F(Objects, TemplateWiresReferencesBeforeCreationSteps) {
    struct Weapon : Component {};
    struct Holder : Component {
        Weapon* weapon = nullptr;
        bool sawWeapon = false;
        // Notes what the creation step could see. The builder sets the pointer after adding the
        // holder, so this is true only if Instantiate holds creation steps back until the builder
        // has returned.
        void Awake() override { sawWeapon = weapon != nullptr; }
    };
    SceneTemplate tmpl{"Fighter", [](World& w, SceneObject* parent) -> SceneObject& {
                           SceneObject& o = w.CreateObject("Fighter", parent);
                           auto& holder = o.AddComponent<Holder>();
                           SceneObject& sword = w.CreateObject("Sword", &o);
                           holder.weapon = &sword.AddComponent<Weapon>();
                           return o;
                       }};
    SceneObject& a = world.Instantiate(tmpl, {1, 2, 3}, Quat::Euler(0, 90, 0));
    SceneObject& b = world.Instantiate(tmpl, {0, 0, 0}, Quat::Identity());
    EXPECT_TRUE(a.GetComponent<Holder>()->sawWeapon);
    EXPECT_NE(a.GetComponent<Holder>()->weapon,
              b.GetComponent<Holder>()->weapon);  // points into its own copy
    EXPECT_EQ(a.transform().position(), (Vec3{1, 2, 3}));
    // The sword is given no rotation of its own, so its 90 degrees of yaw come from the parent.
    EXPECT_NEAR(a.Find("Sword")->transform().rotation().Yaw(), 90.0f, 1e-3f);
}

TEST_F(Objects, FindObjectOfTypeSkipsInactiveAndDestroyed) {
    struct Marker : Component {};
    SceneObject& hidden = world.CreateObject("Hidden");
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);
    SceneObject& dead = world.CreateObject("Dead");
    dead.AddComponent<Marker>();
    // No frame follows, so the search must skip an object that is destroyed but not yet freed.
    world.Destroy(dead);
    EXPECT_EQ(world.FindObjectOfType<Marker>(), nullptr);
    SceneObject& shown = world.CreateObject("Shown");
    auto& m = shown.AddComponent<Marker>();
    EXPECT_EQ(world.FindObjectOfType<Marker>(), &m);
}

TEST_F(Objects, SingleInstanceRegistersUnlessALiveOneIs) {
    struct Manager : Component, SingleInstance<Manager> {
        bool registered = false;
        void Awake() override { registered = RegisterInstance(this); }
    };
    SceneObject& first = world.CreateObject("First");
    auto& m1 = first.AddComponent<Manager>();
    auto& m2 = world.CreateObject("Second").AddComponent<Manager>();
    EXPECT_TRUE(m1.registered);
    EXPECT_FALSE(m2.registered);
    EXPECT_EQ(Manager::Instance(), &m1);
    world.Destroy(first);
    EXPECT_EQ(Manager::Instance(), nullptr);  // destroyed counts as absent
    // First is still waiting for the end of the frame here, yet its place can already be taken.
    auto& m3 = world.CreateObject("Third").AddComponent<Manager>();
    EXPECT_TRUE(m3.registered);
}

}  // namespace
}  // namespace dh::testing
