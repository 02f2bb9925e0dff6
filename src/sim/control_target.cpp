#include "sim/control_target.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "scenes/control_names.h"
#include "sim/script.h"

namespace dh::sim {

std::string ResolveControl(std::string_view target) {
    std::string_view path = ControlPath(target);
    return std::string(path.empty() ? target : path);
}

namespace {

// Exactly the blow that leaves no health, through the enemy's own damage path.
void KillingBlow(Enemy& enemy) { enemy.TakeDamage(enemy.currentHealth()); }

}  // namespace

bool ApplyDebugAction(World&, const ScriptAction& action) {
    EnemyManager* roster = EnemyManager::Instance();
    if (!roster) return false;
    if (action.killAll) {
        // Each death renumbers the roster and the last one lists the next wave: kill exactly the
        // enemies alive when the action began.
        const std::vector<Ref<Enemy>> alive = roster->enemies;
        for (const Ref<Enemy>& handle : alive)
            if (Enemy* enemy = handle.Get()) KillingBlow(*enemy);
        return true;
    }
    const auto count = static_cast<int>(roster->enemies.size());
    Enemy* enemy = action.killIndex >= 0 && action.killIndex < count
                       ? roster->enemies[static_cast<size_t>(action.killIndex)].Get()
                       : nullptr;
    if (!enemy)
        throw std::out_of_range("no enemy at roster index " + std::to_string(action.killIndex) + " (" +
                                std::to_string(count) + " alive)");
    KillingBlow(*enemy);
    return true;
}

}  // namespace dh::sim
