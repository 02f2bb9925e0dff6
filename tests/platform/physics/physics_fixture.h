#pragma once
// A world stepped one fixed step at a time, and a component that writes down the contacts its
// object hears about.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"
#include "platform/prefs/memory_key_value_store.h"

namespace dh::testing {

// Notes "<label><-<other object's name>" for every contact that begins.
class TriggerJournal : public Component {
  public:
    TriggerJournal(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void OnTriggerEnter(SceneObject& other) override { journal_.push_back(label_ + "<-" + other.name()); }

  private:
    std::vector<std::string>& journal_;
    std::string label_;
};

struct PhysicsFixture : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    PhysicsWorld& physics = PhysicsWorld::Of(world);
    std::vector<std::string> journal;

    // Frames of exactly one fixed step each.
    void FixedSteps(int n = 1) {
        for (int i = 0; i < n; ++i) world.Step(Time::kFixedDeltaTime);
    }
    SceneObject& Object(std::string name, Vec3 position, SceneObject* parent = nullptr) {
        SceneObject& o = world.CreateObject(std::move(name), parent);
        o.transform().SetPosition(position);
        return o;
    }
    SphereCollider& Sphere(SceneObject& o, float radius, bool trigger) {
        auto& s = o.AddComponent<SphereCollider>();
        s.radius = radius;
        s.isTrigger = trigger;
        return s;
    }
    void Listen(SceneObject& o, const std::string& label) { o.AddComponent<TriggerJournal>(journal, label); }
    std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
};

}  // namespace dh::testing
