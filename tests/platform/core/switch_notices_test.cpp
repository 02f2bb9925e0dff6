// Components hear at once when they stop or start counting as active and enabled, and when they
// are destroyed; services (physics volumes) rely on it to drop what they hold without polling.

#include <functional>
#include <utility>

#include "world_fixture.h"

namespace dh::testing {
namespace {

using SwitchNotices = WorldFixture;

// Notes "<name>:on" or "<name>:off" (its state when told) and "<name>:destroyed".
class Listener : public Component {
  public:
    Listener(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void OnActiveAndEnabledChanged() override {
        journal_.push_back(name_ + (isActiveAndEnabled() ? ":on" : ":off"));
        if (then) std::exchange(then, nullptr)();
    }
    void OnMarkedDestroyed() override { journal_.push_back(name_ + ":destroyed"); }
    std::function<void()> then;  // runs once, inside the next notice

  private:
    std::vector<std::string>& journal_;
    std::string name_;
};

struct Tree {
    SceneObject *root, *child;
    Listener *onRoot, *onChild, *disabledOnChild;
};

struct NoticeCase {
    const char* name;
    std::function<void(Tree&)> act;
    std::vector<std::string> heard;
};

TEST_F(SwitchNotices, EveryWayOfSwitchingTellsTheComponentsWhoseStateFlipped) {
    using Vs = std::vector<std::string>;
    const NoticeCase cases[] = {
        {"component disabled through its base",
         [](Tree& t) { static_cast<Component*>(t.onChild)->SetEnabled(false); }, Vs{"child:off"}},
        {"component set to what it is", [](Tree& t) { t.onChild->SetEnabled(true); }, Vs{}},
        {"object deactivated", [](Tree& t) { t.child->SetActive(false); }, Vs{"child:off"}},
        {"ancestor deactivated, children told after every flag is set",
         [](Tree& t) { t.root->SetActive(false); }, Vs{"root:off", "child:off"}},
        {"ancestor off and on", [](Tree& t) { t.root->SetActive(false), t.root->SetActive(true); },
         Vs{"root:off", "child:off", "root:on", "child:on"}},
        {"component of an inactive object enabled: no change",
         [](Tree& t) { t.child->SetActive(false), t.disabledOnChild->SetEnabled(true); }, Vs{"child:off"}},
        {"moved out from under an inactive parent",
         [](Tree& t) {
             t.root->SetActive(false);
             t.child->SetParent(nullptr);
         },
         Vs{"root:off", "child:off", "child:on"}},
        // The child was already listed as flipped when the root came back: it hears twice, and
        // reads its state each time.
        {"a notice that switches back",
         [](Tree& t) {
             t.onRoot->then = [&t] { t.root->SetActive(true); };
             t.root->SetActive(false);
         },
         Vs{"root:off", "root:on", "child:on", "child:on"}},
        {"destroyed", [](Tree& t) { t.child->world().Destroy(*t.child); },
         Vs{"child:destroyed", "spare:destroyed"}},
    };
    for (const NoticeCase& test : cases) {
        SCOPED_TRACE(test.name);
        Vs journal;
        Tree t{};
        t.root = &world.CreateObject("Root");
        t.child = &world.CreateObject("Child", t.root);
        t.onRoot = &t.root->AddComponent<Listener>(journal, "root");
        t.onChild = &t.child->AddComponent<Listener>(journal, "child");
        t.disabledOnChild = &t.child->AddComponent<Listener>(journal, "spare");
        t.disabledOnChild->SetEnabled(false);
        Frames(1);
        journal.clear();
        test.act(t);
        EXPECT_EQ(journal, test.heard);
        world.Destroy(*t.root);
        world.Destroy(*t.child);
        Frames(1);
    }
}

TEST(SwitchNoticesAtTeardown, AGoingWorldTellsNobody) {
    Log log;
    MemoryKeyValueStore prefs;
    std::vector<std::string> journal;
    {
        World world({log, prefs}, 1);
        world.CreateObject("Root").AddComponent<Listener>(journal, "root");
    }
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace dh::testing
