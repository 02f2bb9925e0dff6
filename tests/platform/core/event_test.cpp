/*
 * Checks how Event and IntEvent call their listeners when the list changes around or during a
 * raise. Listeners append to a shared journal, so comparing it with an expected list proves both
 * who was called and in what order. A listener may be a component's method, a function tied to an
 * owner, or a free function; the first two fall away once their component is destroyed.
 * ListenerCount shows when dead entries really leave the list, which is later than the moment they
 * stop being called.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "alloc_counter.h"
#include "platform/core/event.h"
#include "world_fixture.h"

namespace dh::testing {
namespace {

using Events = WorldFixture;

struct Listener : Component {
    // Null until Make sets it, so a listener has to be built through Make before an event can call
    // it.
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
    // Matching needs both the object and the method: x.OnA goes, while x.OnB and y.OnA stay.
    e.RemoveListener(&x, op);
    e.RemoveListener(&y, &Listener::OnB);  // not listed: nothing happens
    e.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"x.b", "y.a"}));
}

TEST_F(EventsTest, DestroyedListenersAreSkippedAndDroppedByTheNextRaise) {
    IntEvent e;
    auto& x = Make("x");
    auto& y = Make("y");
    auto& z = Make("z");
    e.AddListener(&x, &Listener::OnInt);
    e.AddListener(&y, &Listener::OnInt);
    // The first argument is the owner: the function itself does not use z, yet it must fall silent
    // with z. The one below has no owner and stays.
    e.AddListener(&z, [this](int32_t v) { journal.push_back("z-owned." + std::to_string(v)); });
    e.AddListener([this](int32_t v) { journal.push_back("free." + std::to_string(v)); });
    world.Destroy(x.gameObject());
    world.Destroy(z.gameObject());
    EXPECT_EQ(e.ListenerCount(), 4u);  // still listed until a raise
    e.Invoke(7);                       // in the frame of the destroy calls: already absent
    EXPECT_EQ(journal, (std::vector<std::string>{"y.7", "free.7"}));
    EXPECT_EQ(e.ListenerCount(), 2u);  // member and owned function listeners of the dead go
    // Lets the frame of the destroy calls finish, so the second raise runs when x and z are gone
    // for good.
    Frames(1);
    e.Invoke(8);
    EXPECT_EQ(journal, (std::vector<std::string>{"y.7", "free.7", "y.8", "free.8"}));
}

// Components that listen and then go, over and over, on an event that is never raised.
TEST_F(EventsTest, ListenersOfDestroyedComponentsDoNotPileUpWithoutRaises) {
    Event e;
    auto& keeper = Make("keeper");
    e.AddListener(&keeper, &Listener::OnA);
    size_t most = 0;
    for (int i = 0; i < 500; ++i) {
        auto& l = Make("gone");
        e.AddListener(&l, &Listener::OnA);
        e.AddListener(&l, [] {});
        world.Destroy(l.gameObject());
        Frames(1);
        most = std::max(most, e.ListenerCount());
    }
    // The loop adds 2 * 500 = 1000 listeners and never raises, so this bound holds only if dead
    // entries are also cleared without a raise.
    EXPECT_LE(most, 40u);
    e.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"keeper.a"}));
    EXPECT_EQ(e.ListenerCount(), 1u);
}

// An inner raise of the same event meets a dead listener; the outer raise must still call every
// listener it began with exactly once, and the adds made meanwhile only join the next raise.
TEST_F(EventsTest, NestedRaiseDroppingDeadListenersKeepsTheOuterRaiseIntact) {
    struct Reraiser : Component {
        Event* event;
        std::vector<std::string>* journal;
        Listener* late;
        Listener* victim;
        int depth = 0;
        void OnRaise() {
            journal->push_back("reraiser");
            // The inner raise calls this method again; returning here keeps it from raising
            // without end.
            if (depth++ > 0) return;
            // The victim comes later in the list than this listener, so it dies after the outer
            // raise has begun but before its turn in either raise.
            world().Destroy(victim->gameObject());
            event->AddListener(late, &Listener::OnB);
            event->Invoke();
        }
    };
    Event e;
    auto& first = Make("first");
    auto& r = world.CreateObject("R").AddComponent<Reraiser>();
    auto& victim = Make("victim");
    auto& last = Make("last");
    auto& late = Make("late");
    r.event = &e;
    r.journal = &journal;
    r.late = &late;
    r.victim = &victim;
    e.AddListener(&first, &Listener::OnA);
    e.AddListener(&r, &Reraiser::OnRaise);
    e.AddListener(&victim, &Listener::OnA);
    e.AddListener(&last, &Listener::OnA);
    e.Invoke();
    // The outer raise calls first and reraiser, then the inner one runs first, reraiser and last,
    // and the outer one finishes with last. The victim is skipped by both. The late listener is
    // missing even from the inner raise, which began after it was added, because the outer raise
    // was still running.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"first.a", "reraiser", "first.a", "reraiser", "last.a", "last.a"}));
    journal.clear();
    e.Invoke();
    EXPECT_EQ(journal, (std::vector<std::string>{"first.a", "reraiser", "last.a", "late.b"}));
    // Five were added in total and the victim was dropped, which leaves first, reraiser, last and
    // late.
    EXPECT_EQ(e.ListenerCount(), 4u);
}

TEST_F(EventsTest, RaiseThatDropsDeadListenersAllocatesNothing) {
    IntEvent e;
    auto& keeper = Make("keeper");
    e.AddListener(&keeper, &Listener::OnInt);
    for (int i = 0; i < 8; ++i) {
        auto& l = Make("gone");
        e.AddListener(&l, &Listener::OnInt);
        e.AddListener(&l, [](int32_t) {});
        world.Destroy(l.gameObject());
    }
    e.Invoke(1);  // the journal grows its buffer here
    // Clearing a vector keeps its capacity, so the entry written by the counted raise needs no new
    // buffer.
    journal.clear();
    for (int i = 0; i < 8; ++i) {
        auto& l = Make("gone");
        e.AddListener(&l, &Listener::OnInt);
        world.Destroy(l.gameObject());
    }
    // Starts after the adds and destroy calls, which may allocate; only the raise that drops the 8
    // dead listeners is measured.
    AllocationCounter counter;
    e.Invoke(2);
    EXPECT_EQ(counter.count(), 0);
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST_F(EventsTest, RaisingNestsAndRemovalDuringRaiseIsSafe) {
    struct Chain : Component {
        Event* outer;
        Event* inner;
        std::vector<std::string>* journal;
        void OnOuter() {
            journal->push_back("outer");
            // Removes the very listener that is running. The rest of this method must still work,
            // and the listener after it must still get its call.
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
    // Chain removed itself in the first raise, so this one reaches just the other listener and
    // adds a single entry.
    EXPECT_EQ(journal.back(), "after.a");
    EXPECT_EQ(outer.ListenerCount(), 1u);
}

}  // namespace
}  // namespace dh::testing
