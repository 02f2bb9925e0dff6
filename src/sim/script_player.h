#pragma once
// Feeds scripted actions into a running world as if a player did them.

#include <string>
#include <vector>

#include "platform/math/vec.h"

#include "sim/script.h"

namespace dh {
class World;
}

namespace dh::sim {

class ScriptPlayer {
  public:
    ScriptPlayer(std::vector<ScriptAction> actions, std::string file)
        : actions_(std::move(actions)), file_(std::move(file)) {}

    // Applies every action due at `now` (unscaled seconds), each after its input record. Throws
    // ScriptError for an action that cannot be carried out (e.g. a control that does not exist);
    // such an action writes no record.
    void ApplyDue(World& world, double now);
    bool finished() const { return next_ >= actions_.size(); }

  private:
    void Apply(World& world, const ScriptAction& action);
    void AdvanceDrags(World& world, double now);
    [[noreturn]] void Fail(const ScriptAction& action, const std::string& what) const;

    struct Drag {
        int pointerId;
        Vec2 start, offset;
        double startTime;
        float seconds;
    };

    std::vector<ScriptAction> actions_;
    std::string file_;
    size_t next_ = 0;
    std::vector<Drag> drags_;
};

}  // namespace dh::sim
