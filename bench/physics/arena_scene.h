#pragma once
// A crowded arena for the benchmarks: by default 1,000 volumes on a 60 m square, of which a tenth
// are trigger spheres (blades, feet) that circle about every fixed step; the rest are solid walls,
// bodies and idle triggers that stand still. Other sizes keep the same density; the number that
// moves can be given apart from the total.

#include <cmath>
#include <random>
#include <vector>

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"
#include "platform/prefs/memory_key_value_store.h"

namespace dh::bench {

// Counts the contacts its object hears about.
class ContactCounter : public Component {
  public:
    explicit ContactCounter(long& count) : count_(count) {}
    void OnTriggerEnter(SceneObject&) override { ++count_; }

  private:
    long& count_;
};

struct ArenaScene {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    std::vector<SceneObject*> movers;
    std::vector<Vec3> pivots;
    long contactsHeard = 0;
    int step = 0;

    explicit ArenaScene(int volumes = 1000, int moving = -1) {
        if (moving < 0) moving = volumes / 10;
        const float side = 60 * std::sqrt(float(volumes) / 1000);
        physics.Reserve(size_t(volumes), size_t(volumes));
        std::mt19937 rng(42);
        auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
        for (int i = 0; i < volumes - moving; ++i) {
            float x = uniform(0, side), z = uniform(0, side), yaw = uniform(0, 360);
            SceneObject& o = world.CreateObject("Static");
            o.transform().SetPosition({x, 0, z});
            o.transform().SetRotation(Quat::Euler(0, yaw, 0));
            if (i % 3 == 0) {
                float w = uniform(0.5f, 2), d = uniform(0.5f, 2);
                o.AddComponent<BoxCollider>().size = {w, 2, d};
            } else if (i % 3 == 1) {
                o.AddComponent<CapsuleCollider>().center = {0, 1, 0};
            } else {
                auto& s = o.AddComponent<SphereCollider>();
                s.radius = uniform(0.3f, 1);
                s.isTrigger = true;
            }
        }
        for (int i = 0; i < moving; ++i) {
            SceneObject& o = world.CreateObject("Mover");
            auto& s = o.AddComponent<SphereCollider>();
            s.radius = 0.5f;
            s.isTrigger = true;
            o.AddComponent<ContactCounter>(contactsHeard);
            movers.push_back(&o);
            float x = uniform(5, side - 5), z = uniform(5, side - 5);
            pivots.push_back({x, 1, z});
        }
        MoveMovers();
    }

    // Every mover runs a 3 m circle at about 3 m/s.
    void MoveMovers() {
        ++step;
        for (size_t i = 0; i < movers.size(); ++i) {
            float angle = float(step) * 0.02f + float(i);
            movers[i]->transform().SetPosition(pivots[i] + Vec3{3 * std::cos(angle), 0, 3 * std::sin(angle)});
        }
    }
};

}  // namespace dh::bench
