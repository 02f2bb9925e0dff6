#include <gtest/gtest.h>

#include "platform/core/event.h"
#include "world_fixture.h"

namespace dh::testing {
namespace {

using Events = WorldFixture;

struct Listener : Component {
    std::vector<std::string>* journal = nullptr;
    std::string name;
    void OnA() { journal->push_back(name + ".a"); }
    void OnB() { journal->push_back(name + ".b"); }
    void OnInt(int32_t v) { journal->push_back(name + "." + std::to_string(v)); }
};

struct EventsTest : WorldFixture {
    std::vector<std::string> journal;
    Listener& Make(const std::string& name) {
        auto& l = world.CreateObject(name).AddComponent<Listener>();
        l.journal = &journal;
        l.name = name;
        return l;
    }
};

TEST_F(EventsTest, ListenersRunInOrderAddedAndNoListenersIsFine) {
    Event e;
    e.Invoke();
    auto& x = Make("x");
    auto& y = Make("y");
    e.AddListener(&y, &Listener::OnA);
    e.AddListener(&x, &Listener::OnA);
    e.AddListener(&y, &Listener::OnB);
    e.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"y.a", "x.a", "y.b"}));
}

TEST_F(EventsTest, RemovingARebuiltListenerRemovesTheEarlierOne) {
    Event e;
    auto& x = Make("x");
    auto& y = Make("y");
    e.AddListener(&x, &Listener::OnA);
    e.AddListener(&x, &Listener::OnB);
    e.AddListener(&y, &Listener::OnA);
    auto op = &Listener::OnA;  // a fresh pointer to the same operation
    e.RemoveListener(&x, op);
    e.RemoveListener(&y, &Listener::OnB);  // not listed: nothing happens
    e.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"x.b", "y.a"}));
}

TEST_F(EventsTest, DestroyedListenersStayListedAndAreSkipped) {
    IntEvent e;
    auto& x = Make("x");
    auto& y = Make("y");
    e.AddListener(&x, &Listener::OnInt);
    e.AddListener(&y, &Listener::OnInt);
    world.Destroy(x.gameObject());
    Frames(1);
    e.Invoke(7);
    EXPECT_EQ(journal, (std::vector<std::string>{"y.7"}));
    EXPECT_EQ(e.ListenerCount(), 2u);
}

TEST_F(EventsTest, RaisingNestsAndRemovalDuringRaiseIsSafe) {
    struct Chain : Component {
        Event* outer;
        Event* inner;
        std::vector<std::string>* journal;
        void OnOuter() {
            journal->push_back("outer");
            outer->RemoveListener(this, &Chain::OnOuter);
            inner->Invoke();
            journal->push_back("outer done");
        }
        void OnInner() { journal->push_back("inner"); }
    };
    Event outer, inner;
    auto& c = world.CreateObject("C").AddComponent<Chain>();
    c.outer = &outer;
    c.inner = &inner;
    c.journal = &journal;
    auto& after = Make("after");
    outer.AddListener(&c, &Chain::OnOuter);
    outer.AddListener(&after, &Listener::OnA);
    inner.AddListener(&c, &Chain::OnInner);
    outer.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"outer", "inner", "outer done", "after.a"}));
    outer.Invoke();
    EXPECT_EQ(journal.back(), "after.a");
    EXPECT_EQ(outer.ListenerCount(), 1u);
}

}  // namespace
}  // namespace dh::testing
