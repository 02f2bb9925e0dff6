#include <functional>
#include <random>
#include <set>
#include <utility>

#include "physics_fixture.h"
#include "platform/physics/internal/shape_overlap.h"

namespace dh::testing {
namespace {

using Vs = std::vector<std::string>;
using TriggerContacts = PhysicsFixture;

TEST_F(TriggerContacts, BeginOnceAndBothObjectsHearItInRegistrationOrder) {
    SceneObject& sword = Object("Sword", {0, 0, 0});
    Sphere(sword, 0.5f, true);
    Listen(sword, "sword1");
    Listen(sword, "sword2");
    SceneObject& body = Object("Body", {3, 0, 0});
    body.AddComponent<CapsuleCollider>();
    Listen(body, "body");
    FixedSteps();
    EXPECT_TRUE(TakeJournal().empty());

    body.transform().SetPosition({0.8f, 0, 0});
    FixedSteps();
    EXPECT_EQ(TakeJournal(), (Vs{"sword1<-Body", "sword2<-Body", "body<-Sword"}));
    FixedSteps(5);
    EXPECT_TRUE(TakeJournal().empty()) << "still overlapping: nothing more";
    EXPECT_EQ(physics.contactCount(), 1u);

    body.transform().SetPosition({3, 0, 0});
    FixedSteps();
    body.transform().SetPosition({0.8f, 0, 0});
    FixedSteps();
    EXPECT_EQ(TakeJournal().size(), 3u) << "leaving and coming back begins a new contact";
}

struct SwitchCase {
    const char* name;
    std::function<void(SceneObject& root, SceneObject& body, CharacterController&, bool on)> set;
};

TEST_F(TriggerContacts, SwitchingOffAndOnWhileOverlappingBeginsAgain) {
    const SwitchCase cases[] = {
        {"volume disabled",
         [](SceneObject&, SceneObject&, CharacterController& c, bool on) { c.SetEnabled(on); }},
        {"object deactivated",
         [](SceneObject&, SceneObject& body, CharacterController&, bool on) { body.SetActive(on); }},
        {"parent deactivated",
         [](SceneObject& root, SceneObject&, CharacterController&, bool on) { root.SetActive(on); }},
        {"controller stops colliding",
         [](SceneObject&, SceneObject&, CharacterController& c, bool on) { c.detectCollisions = on; }},
    };
    for (const SwitchCase& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& trigger = Object("Trigger", {0, 1, 0});
        Sphere(trigger, 0.5f, true);
        Listen(trigger, "trigger");
        SceneObject& root = Object("Hero", {0, 0, 0});
        SceneObject& body = Object("Body", {0.5f, 0, 0}, &root);
        auto& controller = body.AddComponent<CharacterController>();
        controller.center = {0, 1, 0};
        Listen(body, "body");

        FixedSteps();
        EXPECT_EQ(TakeJournal(), (Vs{"trigger<-Body", "body<-Trigger"}));
        test.set(root, body, controller, false);
        FixedSteps(2);
        EXPECT_EQ(physics.contactCount(), 0u);
        test.set(root, body, controller, true);
        EXPECT_TRUE(TakeJournal().empty());
        FixedSteps();
        EXPECT_EQ(TakeJournal(), (Vs{"trigger<-Body", "body<-Trigger"}));

        world.Destroy(trigger);
        world.Destroy(root);
        FixedSteps();
    }
}

struct BetweenStepsCase {
    const char* name;
    // Switches the blade or the body off, then on again.
    std::function<void(SphereCollider& blade, CharacterController& body, bool on)> set;
    int offOnPairs;  // how often, between the same two fixed steps
};

// A blade switched by animation events may go off and on again within one frame, between two
// fixed steps: the second swing must still hit.
TEST_F(TriggerContacts, SwitchingOffAndOnBetweenTwoFixedStepsBeginsAgain) {
    const BetweenStepsCase cases[] = {
        {"blade disabled and enabled",
         [](SphereCollider& b, CharacterController&, bool on) { b.SetEnabled(on); }, 1},
        {"blade switched twice", [](SphereCollider& b, CharacterController&, bool on) { b.SetEnabled(on); },
         2},
        {"body disabled and enabled",
         [](SphereCollider&, CharacterController& c, bool on) { c.SetEnabled(on); }, 1},
        {"body stops and resumes colliding",
         [](SphereCollider&, CharacterController& c, bool on) { c.detectCollisions = on; }, 1},
        // Code that holds only a Component (a list of things to switch) reaches the volume too.
        {"blade disabled through its base",
         [](SphereCollider& b, CharacterController&, bool on) { static_cast<Component&>(b).SetEnabled(on); },
         1},
        {"blade's object deactivated",
         [](SphereCollider& b, CharacterController&, bool on) { b.gameObject().SetActive(on); }, 1},
        {"blade's parent deactivated",
         [](SphereCollider& b, CharacterController&, bool on) { b.gameObject().parent()->SetActive(on); }, 1},
        {"body's object deactivated twice",
         [](SphereCollider&, CharacterController& c, bool on) { c.gameObject().SetActive(on); }, 2},
    };
    for (const BetweenStepsCase& test : cases) {
        SCOPED_TRACE(test.name);
        SceneObject& hero = Object("Hero", {0, 0, 0});
        SceneObject& blade = Object("Blade", {0.6f, 1, 0}, &hero);
        SphereCollider& sphere = Sphere(blade, 0.3f, true);
        Listen(blade, "blade");
        SceneObject& body = Object("Body", {1, 0, 0});
        auto& controller = body.AddComponent<CharacterController>();
        controller.center = {0, 1, 0};
        FixedSteps();
        EXPECT_EQ(TakeJournal(), (Vs{"blade<-Body"}));

        for (int i = 0; i < test.offOnPairs; ++i) {
            test.set(sphere, controller, false);
            EXPECT_EQ(physics.contactCount(), 0u) << "switching off ends the contact at once";
            test.set(sphere, controller, true);
        }
        FixedSteps();
        EXPECT_EQ(TakeJournal(), (Vs{"blade<-Body"}));
        FixedSteps();
        EXPECT_TRUE(TakeJournal().empty());
        EXPECT_EQ(physics.contactCount(), 1u);

        world.Destroy(hero);
        world.Destroy(body);
        FixedSteps();
    }
}

// The same within real frames: a blade that an animation switches off and on in its frame step
// (after the frame's fixed steps) hits again in the next frame's fixed step.
TEST_F(TriggerContacts, BladeSwitchedInTheFrameStepHitsInTheNextFixedStep) {
    struct Swings : Component {
        SphereCollider* blade = nullptr;
        bool swing = false;
        void Update() override {
            if (!std::exchange(swing, false)) return;
            blade->SetEnabled(false);  // the end of one swing ...
            blade->SetEnabled(true);   // ... and the start of the next, in the same frame
        }
    };
    SceneObject& blade = Object("Blade", {0, 1, 0});
    auto& swings = blade.AddComponent<Swings>();
    swings.blade = &Sphere(blade, 0.3f, true);
    Listen(blade, "blade");
    SceneObject& body = Object("Body", {0.5f, 0, 0});
    body.AddComponent<CapsuleCollider>().center = {0, 1, 0};
    FixedSteps();
    EXPECT_EQ(TakeJournal(), (Vs{"blade<-Body"}));
    for (int frame = 0; frame < 3; ++frame) {
        swings.swing = true;
        FixedSteps();  // this frame's fixed step, then the swings
        FixedSteps();
        EXPECT_EQ(TakeJournal(), (Vs{"blade<-Body"})) << "frame " << frame;
    }
}

TEST_F(TriggerContacts, OnlyPairsWithATriggerOnDifferentObjectsReport) {
    SceneObject& wallA = Object("WallA", {0, 0, 0});
    wallA.AddComponent<BoxCollider>().size = {2, 2, 2};
    Listen(wallA, "wallA");
    SceneObject& wallB = Object("WallB", {0.8f, 0, 0});
    Sphere(wallB, 0.5f, false);
    Listen(wallB, "wallB");
    // A trigger and a solid volume on one object do not touch each other.
    Sphere(wallA, 0.5f, true);
    FixedSteps();
    // Only wallA's trigger against wallB; wallB's volume was registered first, so it hears first.
    EXPECT_EQ(TakeJournal(), (Vs{"wallB<-WallA", "wallA<-WallB"}));

    // Within one hierarchy they do: a sword against its wielder's body.
    SceneObject& hero = Object("Hero", {10, 0, 0});
    hero.AddComponent<CapsuleCollider>();
    Listen(hero, "hero");
    SceneObject& sword = Object("Sword", {10.6f, 0, 0}, &hero);
    Sphere(sword, 0.2f, true);
    FixedSteps();
    EXPECT_EQ(TakeJournal(), (Vs{"hero<-Sword"}));
}

TEST_F(TriggerContacts, HandlersMayDestroyAndCreateVolumes) {
    struct Smasher : Component {
        bool done = false;
        void OnTriggerEnter(SceneObject& other) override {
            if (std::exchange(done, true)) return;
            world().Destroy(other);
            SceneObject& spawned = world().CreateObject("Spawned");
            spawned.AddComponent<SphereCollider>().isTrigger = true;
        }
    };
    SceneObject& a = Object("A", {0, 0, 0});
    Sphere(a, 1, true);
    a.AddComponent<Smasher>();
    SceneObject& b = Object("B", {0.5f, 0, 0});
    Sphere(b, 1, false);
    Listen(b, "b");
    FixedSteps();
    EXPECT_TRUE(TakeJournal().empty()) << "a destroyed object hears nothing more";
    FixedSteps(2);
    EXPECT_EQ(physics.volumeCount(), 2u);   // A's and the spawned one
    EXPECT_EQ(physics.contactCount(), 1u);  // A's trigger with the spawned trigger
}

// The broad phase must find exactly the overlaps a pairwise check finds, while volumes move and
// switch off, with walls too long for the grid's cells, and once the scene is spread so thin that
// its cells are hashed. With one volume in twenty a trigger, the changed solid volumes are found
// from the triggers' cells; with more, each from its own.
struct BroadPhase : PhysicsFixture, ::testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(TriggerShares, BroadPhase, ::testing::Values(20, 3, 2));

TEST_P(BroadPhase, AgreesWithPairwiseCheck) {
    std::mt19937 rng(7);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    std::vector<Collider*> volumes;
    std::vector<std::pair<std::string, std::string>> reported;
    struct Pairs : Component {
        std::vector<std::pair<std::string, std::string>>* out = nullptr;
        void OnTriggerEnter(SceneObject& other) override {
            if (gameObject().name() < other.name()) out->emplace_back(gameObject().name(), other.name());
        }
    };
    const char* wallNames[] = {"wall0", "wall1", "wall2", "wall3"};
    for (int i = 0; i < 4; ++i) {
        SceneObject& wall = Object(wallNames[i], {10, 1, float(i)});
        wall.transform().SetRotation(Quat::Euler(0, float(i) * 20, 0));
        auto& box = wall.AddComponent<BoxCollider>();
        box.size = {30, 1, 0.5f};
        box.isTrigger = i % 2 == 0;
        wall.AddComponent<Pairs>().out = &reported;
        volumes.push_back(&box);
    }
    for (int i = 0; i < 150; ++i) {
        float x = uniform(0, 20), y = uniform(0, 2), z = uniform(0, 4), pitch = uniform(0, 360),
              yaw = uniform(0, 360);
        SceneObject& o = Object(std::to_string(1000 + i), {x, y, z});
        o.transform().SetRotation(Quat::Euler(pitch, yaw, 0));
        Collider* c = nullptr;
        switch (i % 4) {
            case 0:
                c = &Sphere(o, uniform(0, 1), false);
                break;
            case 1: {
                auto& box = o.AddComponent<BoxCollider>();
                box.size = {uniform(0.1f, 2), 1, uniform(0.1f, 2)};
                c = &box;
                break;
            }
            case 2: {
                auto& capsule = o.AddComponent<CapsuleCollider>();
                capsule.direction = CapsuleAxis::Z;
                c = &capsule;
                break;
            }
            default:
                c = &o.AddComponent<CharacterController>();
                break;
        }
        c->isTrigger = i % GetParam() == 0;
        o.AddComponent<Pairs>().out = &reported;
        volumes.push_back(c);
    }

    std::set<std::pair<std::string, std::string>> before;
    for (int step = 0; step < 40; ++step) {
        for (int k = 0; k < 30; ++k) {
            Collider* c = volumes[4 + size_t(rng() % (volumes.size() - 4))];
            Transform& t = c->transform();
            if (step < 20)
                t.Translate({uniform(-0.5f, 0.5f), 0, 0});
            else if (step < 30)
                t.SetPosition({uniform(0, 4), 1, uniform(0, 40)});
            else
                t.SetPosition({5000 + uniform(0, 4), 1, uniform(0, 4)});  // a second, far cluster
            if (k % 10 == 0) c->SetEnabled(!c->enabled());
        }
        reported.clear();
        FixedSteps();

        std::set<std::pair<std::string, std::string>> now, begun;
        for (size_t i = 0; i < volumes.size(); ++i)
            for (size_t j = i + 1; j < volumes.size(); ++j) {
                const Collider& x = *volumes[i];
                const Collider& y = *volumes[j];
                if (!x.TakesPartInContacts() || !y.TakesPartInContacts()) continue;
                if (!x.IsTriggerVolume() && !y.IsTriggerVolume()) continue;
                if (!Overlaps(x.WorldVolume(), y.WorldVolume())) continue;
                auto key = std::minmax(x.gameObject().name(), y.gameObject().name());
                now.insert(key);
                if (!before.count(key)) begun.insert(key);
            }
        EXPECT_EQ(std::set(reported.begin(), reported.end()), begun) << "step " << step;
        EXPECT_EQ(reported.size(), begun.size()) << "each contact begins once";
        EXPECT_EQ(physics.contactCount(), now.size());
        before = now;
    }
}

// Steps test only what changed, so every way a volume can change without its own object being
// moved must still be noticed: a moved or rescaled ancestor (also deeper than a few levels), a new
// parent (also between two moves of it), a changed size or centre, a trigger flag, a switch of the
// volume, its object or an ancestor, a destroyed or new volume. Each step must agree with a
// pairwise check of everything.
TEST_F(TriggerContacts, ContactsFollowEveryKindOfChangeLikeAPairwiseCheck) {
    std::mt19937 rng(11);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    struct Pairs : Component {
        std::set<std::pair<std::string, std::string>>* out = nullptr;
        void OnTriggerEnter(SceneObject& other) override {
            if (gameObject().name() < other.name()) out->emplace(gameObject().name(), other.name());
        }
    };
    std::set<std::pair<std::string, std::string>> reported;
    // Chains of parents, the deepest five levels down; volumes hang on every level.
    std::vector<SceneObject*> holders;
    for (int chain = 0; chain < 4; ++chain) {
        SceneObject* parent = nullptr;
        for (int depth = 0; depth < 5; ++depth) {
            SceneObject& o = Object("holder" + std::to_string(chain) + std::to_string(depth),
                                    {uniform(0, 2), 0, uniform(0, 2)}, parent);
            holders.push_back(&o);
            parent = &o;
        }
    }
    int made = 0;
    std::vector<Collider*> volumes;
    auto makeVolume = [&] {
        SceneObject* parent = holders[rng() % holders.size()];
        SceneObject& o = Object(std::to_string(1000 + made), {uniform(-1, 1), 0, uniform(-1, 1)}, parent);
        Collider* c = nullptr;
        if (made % 3 == 0) {
            c = &Sphere(o, uniform(0.2f, 0.8f), false);
        } else if (made % 3 == 1) {
            c = &o.AddComponent<BoxCollider>();
        } else {
            c = &o.AddComponent<CapsuleCollider>();
        }
        c->isTrigger = made % 2 == 0;
        o.AddComponent<Pairs>().out = &reported;
        ++made;
        volumes.push_back(c);
    };
    for (int i = 0; i < 60; ++i) makeVolume();

    // Volumes switched off since the last step: switched on again while overlapping, they begin anew.
    std::set<std::string> left;
    using Change = std::function<void(Collider&)>;
    const std::pair<const char*, Change> changes[] = {
        {"ancestor moved",
         [&](Collider& c) {
             SceneObject* top = &c.gameObject();
             while (top->parent()) top = top->parent();
             top->transform().Translate({uniform(-0.5f, 0.5f), 0, uniform(-0.5f, 0.5f)});
         }},
        {"parent turned",
         [&](Collider& c) {
             if (SceneObject* p = c.gameObject().parent()) p->transform().Rotate({0, uniform(0, 90), 0});
         }},
        {"parent scaled",
         [&](Collider& c) {
             if (SceneObject* p = c.gameObject().parent())
                 p->transform().SetLocalScale(Vec3::One() * uniform(0.5f, 1.5f));
         }},
        {"new parent",
         [&](Collider& c) { c.gameObject().SetParent(holders[rng() % holders.size()], false); }},
        // Moves are noticed once per object and step: one that joins a holder after the holder's
        // first move must still follow the holder's second.
        {"adopted between two moves",
         [&](Collider& c) {
             SceneObject* holder = holders[rng() % holders.size()];
             if (holder->IsSelfOrAncestorOf(c.gameObject()) || c.gameObject().IsSelfOrAncestorOf(*holder))
                 return;
             holder->transform().Translate({uniform(-0.5f, 0.5f), 0, 0});
             c.gameObject().SetParent(holder, false);
             holder->transform().Translate({0, 0, uniform(-0.5f, 0.5f)});
         }},
        {"resized",
         [&](Collider& c) {
             if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) sphere->radius = uniform(0.1f, 1);
             if (auto* box = dynamic_cast<BoxCollider*>(&c))
                 box->size = {uniform(0.1f, 2), 1, uniform(0.1f, 2)};
             if (auto* capsule = dynamic_cast<CapsuleCollider*>(&c)) capsule->height = uniform(0.5f, 3);
         }},
        {"centre moved",
         [&](Collider& c) {
             if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) sphere->center = {uniform(-1, 1), 0, 0};
             if (auto* box = dynamic_cast<BoxCollider*>(&c)) box->center = {0, 0, uniform(-1, 1)};
             if (auto* capsule = dynamic_cast<CapsuleCollider*>(&c))
                 capsule->direction = CapsuleAxis(rng() % 3);
         }},
        {"trigger flag", [&](Collider& c) { c.isTrigger = !c.isTrigger; }},
        {"switched",
         [&](Collider& c) {
             if (c.enabled()) left.insert(c.gameObject().name());
             c.SetEnabled(!c.enabled());
         }},
        // A volume out of its contacts is not watched: moved while off, it is still tested where
        // it is once back.
        {"switched after its ancestor moved",
         [&](Collider& c) {
             SceneObject* top = &c.gameObject();
             while (top->parent()) top = top->parent();
             top->transform().Translate({uniform(-0.5f, 0.5f), 0, uniform(-0.5f, 0.5f)});
             if (c.enabled()) left.insert(c.gameObject().name());
             c.SetEnabled(!c.enabled());
         }},
        {"object switched",
         [&](Collider& c) {
             SceneObject& o = c.gameObject();
             if (o.activeSelf()) left.insert(o.name());
             o.SetActive(!o.activeSelf());
         }},
        {"ancestor switched",
         [&](Collider& c) {
             SceneObject* p = c.gameObject().parent();
             if (!p) return;
             if (p->activeSelf())
                 for (Collider* v : volumes)
                     if (p->IsSelfOrAncestorOf(v->gameObject())) left.insert(v->gameObject().name());
             p->SetActive(!p->activeSelf());
         }},
        {"replaced",
         [&](Collider& c) {
             world.Destroy(c.gameObject());
             volumes.erase(std::find(volumes.begin(), volumes.end(), &c));
             makeVolume();
         }},
    };

    std::set<std::pair<std::string, std::string>> before;
    for (int step = 0; step < 120; ++step) {
        const auto& [name, change] = changes[size_t(step) % std::size(changes)];
        for (int k = 0; k < 3; ++k) change(*volumes[rng() % volumes.size()]);
        reported.clear();
        FixedSteps();

        std::set<std::pair<std::string, std::string>> now, begun;
        for (size_t i = 0; i < volumes.size(); ++i)
            for (size_t j = i + 1; j < volumes.size(); ++j) {
                const Collider& x = *volumes[i];
                const Collider& y = *volumes[j];
                if (!x.TakesPartInContacts() || !y.TakesPartInContacts()) continue;
                if (!x.IsTriggerVolume() && !y.IsTriggerVolume()) continue;
                if (!Overlaps(x.WorldVolume(), y.WorldVolume())) continue;
                auto key = std::minmax(x.gameObject().name(), y.gameObject().name());
                now.insert(key);
                if (!before.count(key) || left.count(key.first) || left.count(key.second)) begun.insert(key);
            }
        EXPECT_EQ(reported, begun) << "step " << step << ", " << name;
        EXPECT_EQ(physics.contactCount(), now.size()) << "step " << step << ", " << name;
        before = now;
        left.clear();
    }
}

}  // namespace
}  // namespace dh::testing
