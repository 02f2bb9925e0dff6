/*
 * Turns the control names and debug kills of a script into things in the running scene, and
 * describes what a touch would meet. The debug kill is split in two so the caller can record its
 * targets first: DebugKillTargets picks and checks them without harming anything, then
 * StrikeKillingBlows takes the list and deals the damage.
 */
#include "sim/control_target.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_system.h"
#include "scenes/control_names.h"
#include "sim/script.h"

namespace dh::sim {

std::string ResolveControl(std::string_view target) {
    std::string path = ControlPath(target);
    return path.empty() ? std::string(target) : path;
}

void NoteTouch(World& world, Vec2 screen, Trace::Record& record) {
    const UiHit hit = UiSystem::Of(world).HitTest(screen);
    if (hit.control) {
        record["reached"] = hit.control->Path();
        return;
    }
    record["reached"] = nullptr;
    record["note"] = hit.graphic
                         ? "\"" + hit.graphic->gameObject().Path() + "\" lies there and takes no touches"
                         : std::string("nothing visible there");
}

std::vector<Ref<Enemy>> DebugKillTargets(const ScriptAction& action) {
    EnemyManager* roster = EnemyManager::Instance();
    if (!roster) throw std::logic_error("nothing to kill: the scene has no enemy roster");
    // Each death renumbers the roster and the last one lists the next wave: strike exactly the
    // enemies alive when the action began.
    if (action.killAll) return roster->enemies;
    const auto count = static_cast<int>(roster->enemies.size());
    // A slot whose handle no longer resolves is refused like an index outside the list. The unset
    // index of -1 fails the first test, before it can be cast to size_t.
    if (action.killIndex < 0 || action.killIndex >= count ||
        !roster->enemies[static_cast<size_t>(action.killIndex)].Get())
        throw std::out_of_range("no enemy at roster index " + std::to_string(action.killIndex) + " (" +
                                std::to_string(count) + " alive)");
    return {roster->enemies[static_cast<size_t>(action.killIndex)]};
}

// Each handle is resolved just before its blow, so an enemy that an earlier death removed is
// skipped.
void StrikeKillingBlows(const std::vector<Ref<Enemy>>& targets) {
    // Exactly the blow that leaves no health.
    for (const Ref<Enemy>& handle : targets)
        if (Enemy* enemy = handle.Get()) enemy->TakeDamage(enemy->currentHealth());
}

}  // namespace dh::sim
