#pragma once
// Feeds scripted actions into a running world as if a player did them.

#include <vector>

#include "sim/script.h"

namespace dh {
class World;
}

namespace dh::sim {

class ScriptPlayer {
public:
    explicit ScriptPlayer(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}

    // Applies every action due at `now` (unscaled seconds). Throws ScriptError for an action that
    // cannot be carried out (e.g. a control that does not exist).
    void ApplyDue(World& world, double now);
    bool finished() const { return next_ >= actions_.size(); }

private:
    void Apply(World& world, const ScriptAction& action);

    std::vector<ScriptAction> actions_;
    size_t next_ = 0;
};

}  // namespace dh::sim
