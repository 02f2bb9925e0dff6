#pragma once
// A world with in-memory settings, and a recorder component for order tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/single_instance.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace dh::testing {

struct WorldFixture : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};

    // Runs n frames of 1/60 s (or dt).
    void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

// Appends "<name>.<step>" to a shared journal for every step it receives.
class Recorder : public Component {
  public:
    Recorder(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void Awake() override { Note("awake"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void FixedUpdate() override { Note("fixed"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& what) { journal_.push_back(name_ + "." + what); }

  private:
    std::vector<std::string>& journal_;
    std::string name_;
};

}  // namespace dh::testing
