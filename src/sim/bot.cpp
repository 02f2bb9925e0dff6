#include "sim/bot.h"

#include <cmath>
#include <numbers>
#include <string>

#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_states.h"
#include "platform/anim/animator.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/ui/joystick.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_system.h"
#include "player/player.h"
#include "presentation/game_ui_manager.h"
#include "presentation/menu.h"
#include "sim/control_target.h"

namespace dh::sim {

namespace {

// Fingers of their own, apart from the script's (0 taps, 1 joystick, 2 on drags), so a script
// and the bot can share a run.
constexpr int kTapPointer = 5;
constexpr int kDefencePointer = 6;
constexpr int kStickPointer = 7;

// Distances between the character's and an enemy's centres. The sword reaches a little under 2 m
// and the foot about 1.5 m; enemies strike from up to 2.5 m, so a warning farther off is no threat.
constexpr float kWalkUntil = 1.5f;
constexpr float kWalkFrom = 1.8f;  // the gap that starts a walk again: no stop-and-go at one edge
constexpr float kSwordReach = 1.9f;
constexpr float kFootReach = 1.6f;
constexpr float kThreatReach = 3.0f;
// A thumb holds a direction, it does not follow every degree: the stick moves in 15° steps.
constexpr float kStickStep = std::numbers::pi_v<float> / 12;
constexpr double kKickGap = 1.0;  // seconds between kicks at the same guard

float FlatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

const Enemy* Nearest(const World& world, const Player& player) {
    const EnemyManager* roster = EnemyManager::Instance(world);
    if (!roster) return nullptr;
    const SceneObject* target = player.FindNearestTarget(roster->enemies).Get();
    return target ? target->GetComponent<Enemy>() : nullptr;
}

bool Showing(const ObjectRef& object) {
    const SceneObject* o = object.Get();
    return o && o->activeInHierarchy();
}

}  // namespace

Bot::Bot(uint64_t seed, BotSkill skill) : skill_(skill), random_(seed ^ 0x9e3779b97f4a7c15ull) {}

void Bot::Forget() {
    player_ = {};
    joystick_ = {};
    stick_ = {};
    defending_ = false;
    threatSeen_ = false;
    ignoringThreat_ = false;
    nextAttackAt_ = nextKickAt_ = 0;
    panelSeenAt_ = -1;
}

void Bot::Act(World& world, double now) {
    // The first-run privacy panel waits above the splash: accepted as it is, like a player would.
    // The tap lands in the next frame and hides the panel, so it is tapped once.
    if (const SceneObject* accept = world.FindObject(ResolveControl("consent-accept"));
        accept && accept->activeInHierarchy())
        return Tap(world, "consent-accept");
    GameUIManager* screen = GameUIManager::Instance(world);
    if (!screen) return InMenu(world, now);  // not a battle: the menu is the one other screen it plays
    if (screen_.Get() != screen) {           // a new battle scene: fingers from the last one are gone
        screen_ = Ref<GameUIManager>(screen);
        Forget();
    }

    if (Showing(screen->victoryPanel)) return OnEndPanel(world, "next-level", now);
    if (Showing(screen->defeatPanel)) return OnEndPanel(world, "retry", now);
    panelSeenAt_ = -1;
    if (Showing(screen->pausePanel)) return Tap(world, "resume");

    if (!player_) player_ = world.FindObjectOfType<Player>();
    Player* player = player_.Get();
    if (!player || player->isDead() || !player->enabled()) {
        SetStick(world, {});
        HoldDefence(world, false);
        return;
    }
    PlayBattle(world, *player, now);
}

void Bot::InMenu(World& world, double now) {
    const Menu* menu = Menu::Instance(world);
    const SceneObject* play = menu ? world.FindObject(ResolveControl("play")) : nullptr;
    if (!play || !play->activeInHierarchy() || menu->loading()) {
        menuSeenAt_ = -1;
        return;
    }
    // Something over the menu (a privacy panel, the quit question) is for scripts to answer.
    const UiHit hit = UiSystem::Of(world).HitTest(ControlCentre(world, play->Path()));
    if (hit.control != play) {
        menuSeenAt_ = -1;
        return;
    }
    if (menuSeenAt_ < 0) menuSeenAt_ = now;
    if (now - menuSeenAt_ < skill_.panelDelay) return;
    Tap(world, "play");
    menuSeenAt_ = -1;
}

void Bot::OnEndPanel(World& world, std::string_view control, double now) {
    SetStick(world, {});
    HoldDefence(world, false);
    if (panelSeenAt_ < 0) panelSeenAt_ = now;
    if (now - panelSeenAt_ >= skill_.panelDelay) {
        Tap(world, control);
        panelSeenAt_ = now + 1e9;  // one tap per panel; the next scene resets it
    }
}

bool Bot::ThreatNear(const World& world, const Player& player) const {
    const EnemyManager* roster = EnemyManager::Instance(world);
    if (!roster) return false;
    const Vec3 here = player.transform().position();
    for (const Ref<Enemy>& ref : roster->enemies) {
        const Enemy* enemy = ref.Get();
        if (!enemy || !Showing(enemy->attackWarnSign) ||
            FlatDistance(enemy->transform().position(), here) > kThreatReach)
            continue;
        // The sign stays up for the whole attack; the blade is only dangerous until the swings
        // are over, and then a person strikes back.
        const EnemyStates* states = enemy->states();
        const Animator* animator = enemy->animator();
        if (!states || !states->attack.didAttack) return true;
        if (animator && animator->CurrentStateName(0).starts_with("Strike")) return true;
    }
    return false;
}

void Bot::PlayBattle(World& world, Player& player, double now) {
    // The shield: up a reaction time after a warning shows, down once no warning is near.
    const bool threat = ThreatNear(world, player);
    if (threat && !threatSeen_) {
        ignoringThreat_ = random_.Value() < skill_.missChance;
        shieldAt_ = now + random_.Range(skill_.reactionMin, skill_.reactionMax);
    }
    threatSeen_ = threat;
    const bool shield = threat && !ignoringThreat_ && now >= shieldAt_;
    HoldDefence(world, shield);
    if (shield || (threat && !ignoringThreat_)) {
        SetStick(world, {});  // bracing: no walking into the blow, no swing that would open the guard
        return;
    }

    const Enemy* enemy = Nearest(world, player);
    if (!enemy) {
        SetStick(world, {});
        return;
    }
    const Vec3 here = player.transform().position();
    const Vec3 there = enemy->transform().position();
    const float distance = FlatDistance(here, there);

    const bool walking = stick_.x != 0 || stick_.y != 0;
    if (distance > (walking ? kWalkUntil : kWalkFrom) && !player.isAttacking && !player.isHit)
        Steer(world, player, there - here);
    else
        SetStick(world, {});

    if (enemy->stateName() == "Defense" && distance <= kFootReach) {
        if (now >= nextKickAt_) {
            Tap(world, "kick");
            nextKickAt_ = now + kKickGap;
        }
        return;
    }
    if (distance <= kSwordReach && player.currentStamina >= player.staminaCost && now >= nextAttackAt_) {
        Tap(world, "attack");
        nextAttackAt_ = now + random_.Range(skill_.tapGapMin, skill_.tapGapMax);
    }
}

// The joystick turns with the camera: the deflection that walks along `towards` is that direction
// seen from the camera's heading.
void Bot::Steer(World& world, const Player& player, Vec3 towards) {
    const SceneObject* camera = player.cam.Get();
    const float yaw = camera ? camera->transform().rotation().Yaw() : 0.0f;
    const Vec3 local = Quat::AngleAxis(-yaw, Vec3::Up()) * Vec3{towards.x, 0, towards.z};
    float angle = std::atan2(local.z, local.x);
    // Whole steps, and deflections rounded to 1/1000 so the trace reads plainly.
    const float step = std::round(angle / kStickStep);
    auto rounded = [](float v) { return std::round(v * 1000) / 1000; };
    SetStick(world, {rounded(std::cos(step * kStickStep)), rounded(std::sin(step * kStickStep))});
}

void Bot::SetStick(World& world, Vec2 deflection) {
    if (!joystick_) joystick_ = world.FindObjectOfType<Joystick>();
    const Joystick* stick = joystick_.Get();
    if (!stick) return;
    const bool held = UiSystem::Of(world).pressedControl(kStickPointer) == &stick->gameObject();
    const bool still = deflection.x == 0 && deflection.y == 0;
    if (still
            ? !held
            : held && std::abs(deflection.x - stick_.x) < 1e-4f && std::abs(deflection.y - stick_.y) < 1e-4f)
        return;
    Trace::Record r{{"action", "joystick"}, {"x", deflection.x}, {"y", deflection.y}, {"by", "bot"}};
    if (held)
        r["reached"] = stick->gameObject().Path();
    else if (still)
        r["reached"] = nullptr;
    else
        NoteTouch(world, stick->centre(), r);
    world.trace().Emit("input", r);
    SetJoystickDeflection(world, deflection, kStickPointer);
    stick_ = deflection;
    ++touches_;
}

void Bot::Tap(World& world, std::string_view control) {
    const Vec2 at = ControlCentre(world, ResolveControl(control));
    Trace::Record r{{"action", "tap"}, {"target", control}, {"by", "bot"}};
    NoteTouch(world, at, r);
    world.trace().Emit("input", r);
    InputSystem& input = InputSystem::Of(world);
    input.QueuePointerDown(kTapPointer, at);
    input.QueuePointerUp(kTapPointer, at);
    ++touches_;
}

void Bot::HoldDefence(World& world, bool hold) {
    if (hold == defending_) return;
    const Vec2 at = ControlCentre(world, ResolveControl("defence"));
    Trace::Record r{{"action", hold ? "press" : "release"}, {"target", "defence"}, {"by", "bot"}};
    if (hold)
        NoteTouch(world, at, r);
    else if (const SceneObject* held = UiSystem::Of(world).pressedControl(kDefencePointer))
        r["reached"] = held->Path();
    else
        r["reached"] = nullptr;
    world.trace().Emit("input", r);
    InputSystem& input = InputSystem::Of(world);
    if (hold)
        input.QueuePointerDown(kDefencePointer, at);
    else
        input.QueuePointerUp(kDefencePointer, at);
    defending_ = hold;
    ++touches_;
}

}  // namespace dh::sim
