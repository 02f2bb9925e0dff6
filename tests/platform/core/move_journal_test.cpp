// The world's list of watched objects whose world pose may have changed: every way of changing a
// pose lists the object and everything watched below it, once per round, and nothing else is
// listed (a write of the value already there is no move, an object nobody watches is not listed).

#include <functional>
#include <string>
#include <vector>

#include "world_fixture.h"

namespace dh::testing {
namespace {

// A small tree, and a lone object, all watched, with the journal recording.
struct JournalScene {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    SceneObject& root = world.CreateObject("Root");
    SceneObject& child = world.CreateObject("Child", &root);
    SceneObject& grandchild = world.CreateObject("Grandchild", &child);
    SceneObject& other = world.CreateObject("Other");

    JournalScene() {
        for (SceneObject* o : {&root, &child, &grandchild, &other}) o->transform().WatchMoves();
        world.moveJournal().StartRecording();
    }
    // Names of the listed live objects, in listing order.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (ObjectId id : world.moveJournal().entries())
            if (SceneObject* o = world.tables().objects.Get(id)) names.push_back(o->name());
        return names;
    }
};

struct ChangeCase {
    const char* name;
    std::function<void(JournalScene&)> change;
    std::vector<std::string> listed;
};

TEST(MoveJournal, EveryWayOfMovingListsTheObjectAndItsSubtreeOnce) {
    using Vs = std::vector<std::string>;
    const Vs below{"Child", "Grandchild"};
    const ChangeCase cases[] = {
        {"local position",
         [](JournalScene& t) {
             t.child.transform().SetLocalPosition({1, 0, 0});
         },
         below},
        {"local rotation",
         [](JournalScene& t) { t.child.transform().SetLocalRotation(Quat::Euler(0, 30, 0)); }, below},
        {"local scale",
         [](JournalScene& t) {
             t.child.transform().SetLocalScale({2, 2, 2});
         },
         below},
        {"world position",
         [](JournalScene& t) {
             t.child.transform().SetPosition({1, 2, 3});
         },
         below},
        {"world rotation", [](JournalScene& t) { t.child.transform().SetRotation(Quat::Euler(0, 10, 0)); },
         below},
        {"translate",
         [](JournalScene& t) {
             t.child.transform().Translate({0, 1, 0});
         },
         below},
        {"rotate",
         [](JournalScene& t) {
             t.child.transform().Rotate({0, 45, 0});
         },
         below},
        {"look at",
         [](JournalScene& t) {
             t.child.transform().LookAt({9, 0, 0});
         },
         below},
        {"ancestor moved",
         [](JournalScene& t) {
             t.root.transform().Translate({1, 0, 0});
         },
         Vs{"Root", "Child", "Grandchild"}},
        {"moved many times",
         [](JournalScene& t) {
             for (int i = 0; i < 3; ++i) t.child.transform().Translate({1, 0, 0});
             t.root.transform().Translate({1, 0, 0});
         },
         Vs{"Child", "Grandchild", "Root"}},
        {"new parent, local pose kept", [](JournalScene& t) { t.child.SetParent(&t.other, false); }, below},
        {"to the top level", [](JournalScene& t) { t.child.SetParent(nullptr); }, below},
        // Created under an object listed in this round: a later move of that object stops at it,
        // so the new object must list itself once watched.
        {"new child of a listed object",
         [](JournalScene& t) {
             t.child.transform().Translate({1, 0, 0});
             t.world.CreateObject("New", &t.child).transform().WatchMoves();
             t.child.transform().Translate({1, 0, 0});
         },
         Vs{"Child", "Grandchild", "New"}},
        {"adopted by a listed object",
         [](JournalScene& t) {
             t.root.transform().Translate({1, 0, 0});
             t.other.SetParent(&t.grandchild, false);
             t.root.transform().Translate({1, 0, 0});
         },
         Vs{"Root", "Child", "Grandchild", "Other"}},
        // A converged turn writes the same rotation every frame: no move, nothing to re-test.
        {"writing back the pose already there moves nothing",
         [](JournalScene& t) {
             Transform& c = t.child.transform();
             c.SetLocalPosition(c.localPosition());
             c.SetLocalRotation(c.localRotation());
             c.SetLocalScale(c.localScale());
             c.SetPosition(c.position());
             c.SetRotation(c.rotation());
             c.LookAt({0, 0, 9});  // already facing +z
         },
         Vs{}},
        {"a change of sign alone is a change",
         [](JournalScene& t) {
             t.child.transform().SetLocalPosition({-0.0f, 0, 0});
         },
         below},
        {"switching and renaming move nothing",
         [](JournalScene& t) {
             t.child.SetActive(false);
             t.child.SetName("Renamed");
         },
         Vs{}},
    };
    for (const ChangeCase& test : cases) {
        SCOPED_TRACE(test.name);
        JournalScene t;
        test.change(t);
        EXPECT_EQ(t.Listed(), test.listed);
    }
}

// Only watched objects are listed; the counts of what is watched below an object move with
// reparenting and unwatching, and an object watched in the middle of a round is listed even
// below one already marked in it. Here only the grandchild is watched at first.
TEST(MoveJournal, ListsOnlyFollowedObjectsWhereverTheyMove) {
    using Vs = std::vector<std::string>;
    const ChangeCase cases[] = {
        {"ancestor moved",
         [](JournalScene& t) {
             t.root.transform().Translate({1, 0, 0});
         },
         Vs{"Grandchild"}},
        {"unwatched object moved",
         [](JournalScene& t) {
             t.other.transform().Translate({1, 0, 0});
         },
         Vs{}},
        {"moved away from its old ancestors",
         [](JournalScene& t) {
             t.child.SetParent(&t.other, false);
             t.world.moveJournal().Clear();
             t.root.transform().Translate({1, 0, 0});
             t.other.transform().Translate({1, 0, 0});
         },
         Vs{"Grandchild"}},
        {"unwatched",
         [](JournalScene& t) {
             t.grandchild.transform().UnwatchMoves();
             t.root.transform().Translate({1, 0, 0});
         },
         Vs{}},
        {"watched twice, unwatched once",
         [](JournalScene& t) {
             t.grandchild.transform().WatchMoves();
             t.grandchild.transform().UnwatchMoves();
             t.world.moveJournal().Clear();
             t.root.transform().Translate({1, 0, 0});
         },
         Vs{"Grandchild"}},
        {"watched below a marked object",
         [](JournalScene& t) {
             t.root.transform().Translate({1, 0, 0});
             t.child.transform().WatchMoves();         // marked by the walk, but not listed
             t.other.SetParent(&t.grandchild, false);  // marks it, nothing watched there
             t.other.transform().WatchMoves();
             t.root.transform().Translate({1, 0, 0});
         },
         Vs{"Grandchild", "Child", "Other"}},
        {"watched where nothing is marked: it and what is watched below it",
         [](JournalScene& t) { t.child.transform().WatchMoves(); }, Vs{"Child", "Grandchild"}},
        {"marked while nothing below it was watched",
         [](JournalScene& t) {
             t.other.transform().Translate({1, 0, 0});
             t.grandchild.SetParent(&t.other, false);
             t.other.transform().Translate({1, 0, 0});
         },
         Vs{"Grandchild"}},
    };
    for (const ChangeCase& test : cases) {
        SCOPED_TRACE(test.name);
        JournalScene t;
        for (SceneObject* o : {&t.root, &t.child, &t.other}) o->transform().UnwatchMoves();
        test.change(t);
        EXPECT_EQ(t.Listed(), test.listed);
    }
}

TEST(MoveJournal, ARoundEndsWithClearAndKeepsOnlyLiveObjects) {
    JournalScene t;
    t.child.transform().Translate({1, 0, 0});
    t.world.moveJournal().Clear();
    EXPECT_TRUE(t.Listed().empty());
    t.grandchild.transform().Translate({1, 0, 0});
    EXPECT_EQ(t.Listed(), (std::vector<std::string>{"Grandchild"})) << "a new round lists again";

    t.world.Destroy(t.grandchild);
    t.other.transform().Translate({1, 0, 0});
    t.world.Step(1.0f / 60);
    EXPECT_EQ(t.world.moveJournal().entries().size(), 1u) << "the destroyed object's entry goes with it";
    EXPECT_EQ(t.Listed(), (std::vector<std::string>{"Other"}));
}

TEST(MoveJournal, KeepsNothingUntilAReaderStartsIt) {
    Log log;
    MemoryKeyValueStore prefs;
    World world({log, prefs}, 1);
    for (int i = 0; i < 10; ++i) {
        Transform& t = world.CreateObject("Spinner").transform();
        t.WatchMoves();
        t.Translate({1, 0, 0});
    }
    EXPECT_TRUE(world.moveJournal().entries().empty());
    world.moveJournal().StartRecording();
    world.Roots()[3]->transform().Translate({1, 0, 0});
    EXPECT_EQ(world.moveJournal().entries().size(), 1u) << "what moved before counts as unlisted";
}

}  // namespace
}  // namespace dh::testing
