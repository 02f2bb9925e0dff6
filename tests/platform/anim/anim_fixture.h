/*
 * Lets animation tests step a real world and compare what happened with an expected list. A test
 * builds an animator with Make, adds receivers to its object, runs Frames and then reads the
 * journal. Receivers hold a reference to the one journal they are given, so its order shows which
 * component heard which event first.
 */
#pragma once
// A world, graphs from inline JSON, and receivers that journal the animation events they get.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/anim/animator_graph.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace dh::testing {

// Answers "Ping" and "Pong" by writing "<name>.Ping" into the journal.
class Receiver : public Component {
  public:
    Receiver(std::vector<std::string>& journal, std::string name)
        : journal_(journal), name_(std::move(name)) {}
    void Ping() { journal_.push_back(name_ + ".Ping"); }
    void Pong() { journal_.push_back(name_ + ".Pong"); }
    const OperationTable* Operations() const override {
        // One table serves all receivers, and being static it outlives the returned pointer's use.
        static const OperationTable table{{"Ping", Op<&Receiver::Ping>}, {"Pong", Op<&Receiver::Pong>}};
        return &table;
    }

  private:
    std::vector<std::string>& journal_;
    std::string name_;
};

struct AnimFixture : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    std::vector<std::string> journal;

    static std::shared_ptr<const AnimatorGraph> Graph(std::string_view json) {
        return std::make_shared<const AnimatorGraph>(AnimatorGraph::Parse(json, "anim/test.json"));
    }
    Animator& Make(std::string_view json, std::string name = "Fighter") {
        SceneObject& o = world.CreateObject(std::move(name));
        return o.AddComponent<Animator>(Graph(json));
    }
    // Steps the world n times by dt, before any time scale: four frames of 0.25 make one second.
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    int LogLinesContaining(std::string_view fragment) const {
        int n = 0;
        // Adds one for a matching line, however often the fragment occurs in it.
        for (const std::string& line : log.Lines()) n += line.find(fragment) != std::string::npos;
        return n;
    }
};

}  // namespace dh::testing
