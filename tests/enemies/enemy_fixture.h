#pragma once
// The roster scene with real enemies (built by the game's enemy builder from a test kind) and a
// bare player: a body tagged "Player" with its hit volume and a Player component. No arena is
// active, so tests place the enemies by hand where the states leave the agent off.

#include <string>
#include <vector>

#include "enemies/enemy_states.h"
#include "platform/anim/animator.h"
#include "platform/core/trace.h"
#include "platform/physics/capsule_collider.h"
#include "platform/ui/text_label.h"
#include "player/player.h"
#include "presentation/progress_bar.h"
#include "roster_fixture.h"
#include "scenes/battle/enemy_templates.h"

namespace dh::testing {

inline EnemyKind TestKind() {
    EnemyKind kind;
    kind.name = "Tester";
    kind.maxHealth = 10;
    kind.walkSpeed = 1.5f;
    kind.runSpeed = 3.5f;
    kind.swordDamage = 1;
    kind.swordCooldown = 0.5f;
    kind.bodyColor = Color::White();
    kind.bodyDiameter = 0.8f;
    kind.bodyHeight = 1.8f;
    return kind;
}

struct EnemyFixture : RosterFixture {
    static constexpr float kDt = 1.0f / 60.0f;
    EnemyKind kind = TestKind();
    Vec3 playerAt{0, 0, 0};
    std::vector<Trace::Record> trace;

    EnemyFixture() { levels = {{1}}; }

    void BuildBeforeRoster(World& w) override {
        SceneObject& body = w.CreateObject("Player");
        body.SetTag("Player");
        body.transform().SetPosition(playerAt);
        CapsuleCollider& hitVolume = body.AddComponent<CapsuleCollider>();
        hitVolume.center = {0, 0.9f, 0};
        hitVolume.radius = 0.4f;
        hitVolume.height = 1.8f;
        Player& player = body.AddComponent<Player>();
        player.characterData.health = 1e6f;  // outlives every test
        player.characterData.stamina = 10;
        player.enemyPositions.push_back({});
    }

    // Opens the scene, spawns wave 1 and lets the enemies start (they enter Idle).
    void OpenBattle() {
        enemyTemplate = EnemyTemplate(kind);
        world.trace().SetSink([this](const Trace::Record& r) { trace.push_back(r); });
        Open();
        Frame();
    }

    Enemy& E(size_t i) { return *roster().enemies.at(i).Get(); }
    EnemyStates& S(Enemy& e) { return *e.states(); }
    Player& player() { return *world.FindObjectOfType<Player>(); }
    EventManager& hub() { return *EventManager::Instance(); }

    // Puts the enemy `distance` in front of the player (on its +z side), facing it.
    void PlaceAt(Enemy& e, float distance) {
        e.transform().SetPosition(playerAt + Vec3{0, 0, distance});
        e.transform().SetRotation(Quat::LookRotation({0, 0, -1}));
    }
    // Lets the enemy's Idle timer run out now.
    void ReadyToAct(Enemy& e) { S(e).idle.idleTime = 0; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until `seconds` of game time have passed.
    void GameSeconds(double seconds) {
        const double end = world.time().time() + seconds;
        while (world.time().time() < end - 1e-9) Frame();
    }
    std::string State(Enemy& e) { return std::string(e.stateName()); }
    // Steps frames until the enemy's state is `state`, at most `limit` frames; the frames taken.
    int FramesUntil(Enemy& e, std::string_view state, int limit = 1200) {
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (e.stateName() == state) return i;
        }
        return -1;
    }
};

}  // namespace dh::testing
