// Worlds side by side in one process: each keeps its own handles, single instances and random
// source, whether they are stepped in turns on one thread or at once on two.

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/core/single_instance.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace dh::testing {
namespace {

struct Manager : Component, SingleInstance<Manager> {
    uint64_t total = 0;
    void Awake() override { RegisterInstance(this); }
};

// Reads its world's manager and a handle (possibly of another world) in every frame step.
struct Probe : Component {
    ObjectRef target;
    Manager* seenManager = nullptr;
    SceneObject* seenTarget = nullptr;
    void Update() override {
        seenManager = Manager::Instance();
        seenTarget = target.Get();
    }
};

struct OwnWorld {
    Log log;
    MemoryKeyValueStore prefs;
    World world;
    explicit OwnWorld(uint64_t seed) : world({log, prefs}, seed) {}
};

TEST(Worlds, InterleavedWorldsKeepTheirOwnInstancesAndHandles) {
    auto a = std::make_unique<OwnWorld>(1);
    auto b = std::make_unique<OwnWorld>(2);
    // Built in turns, so both worlds use the same slot numbers.
    auto& ma = a->world.CreateObject("Managers").AddComponent<Manager>();
    auto& mb = b->world.CreateObject("Managers").AddComponent<Manager>();
    auto& pa = a->world.CreateObject("Probe").AddComponent<Probe>();
    auto& pb = b->world.CreateObject("Probe").AddComponent<Probe>();
    const ObjectRef ra(&ma.gameObject()), rb(&mb.gameObject());
    ASSERT_EQ(ra.id().index, rb.id().index);
    EXPECT_FALSE(ra == rb);
    EXPECT_EQ(Manager::Instance(a->world), &ma);
    EXPECT_EQ(Manager::Instance(b->world), &mb);

    pa.target = rb;  // each world's probe holds a handle into the other world
    pb.target = ra;
    for (World* w : {&a->world, &b->world, &a->world, &b->world, &b->world, &a->world}) {
        w->Step(1.0f / 60.0f);
        EXPECT_EQ(World::Current(), w);
    }
    EXPECT_EQ(pa.seenManager, &ma);
    EXPECT_EQ(pb.seenManager, &mb);
    EXPECT_EQ(pa.seenTarget, &mb.gameObject()) << "a handle resolves in its own world";
    EXPECT_EQ(pb.seenTarget, &ma.gameObject());
    {
        CurrentWorldScope scope(b->world);
        EXPECT_EQ(Manager::Instance(), &mb);
        EXPECT_EQ(ra.Get(), &ma.gameObject());
    }
    EXPECT_EQ(Manager::Instance(), &ma) << "the scope gives the thread back to the world before it";

    a->world.Destroy(ma.gameObject());
    EXPECT_EQ(Manager::Instance(a->world), nullptr);
    EXPECT_EQ(Manager::Instance(b->world), &mb);

    b.reset();
    EXPECT_FALSE(rb) << "a handle of a gone world resolves to null";
    a->world.Step(1.0f / 60.0f);
    EXPECT_EQ(pa.seenTarget, nullptr);
    OwnWorld c(3);  // a new world takes fresh keys: the old handle stays null
    c.world.CreateObject("Managers");
    EXPECT_FALSE(rb);
}

TEST(Worlds, CurrentWorldFollowsCreationAndSteppingAndFallsBackWhenItGoes) {
    OwnWorld a(1);
    EXPECT_EQ(World::Current(), &a.world);
    {
        OwnWorld b(2);
        EXPECT_EQ(World::Current(), &b.world);
        a.world.Step(0.01f);
        EXPECT_EQ(World::Current(), &a.world);
        b.world.Step(0.01f);
        EXPECT_EQ(World::Current(), &b.world);
    }
    EXPECT_EQ(World::Current(), &a.world) << "back to the world that was current before";
    EXPECT_EQ(Manager::Instance(), nullptr) << "a world without one has no instance";
}

// A small game: a manager adds random draws; a spawner keeps a ring of short-lived objects, so
// slots are reused all the time. Returns the manager's total after every frame.
std::vector<uint64_t> RunGame(uint64_t seed, int frames) {
    struct Spawner : Component {
        std::vector<ObjectRef> ring = std::vector<ObjectRef>(8);
        size_t next = 0;
        void Update() override {
            if (SceneObject* old = ring[next].Get()) world().Destroy(*old);
            ring[next] = ObjectRef(&world().CreateObject("Spark").AddComponent<Probe>().gameObject());
            next = (next + 1) % ring.size();
            Manager::Instance()->total += world().random().NextU32() % 1000;
        }
    };
    OwnWorld game(seed);
    auto& manager = game.world.CreateObject("Managers").AddComponent<Manager>();
    game.world.CreateObject("Spawner").AddComponent<Spawner>();
    std::vector<uint64_t> totals;
    totals.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        game.world.Step(1.0f / 60.0f);
        totals.push_back(manager.total);
    }
    return totals;
}

TEST(Worlds, WorldsOnTwoThreadsRunAsTheyDoAlone) {
    constexpr int kFrames = 2000;
    const std::vector<uint64_t> alone1 = RunGame(1, kFrames), alone2 = RunGame(2, kFrames);
    ASSERT_NE(alone1, alone2);
    std::vector<uint64_t> together1, together2;
    std::thread t1([&] { together1 = RunGame(1, kFrames); });
    std::thread t2([&] { together2 = RunGame(2, kFrames); });
    t1.join();
    t2.join();
    EXPECT_EQ(together1, alone1);
    EXPECT_EQ(together2, alone2);
}

}  // namespace
}  // namespace dh::testing
