// The real "Gameplay" scene on each of the four arenas: the player walked into every direction, at
// the tuned speed and far beyond it, at smooth and at the slowest frame times, never leaves the
// floor nor enters a wall, pillar or block; it slides along a wall pushed into it at a slant; the
// enemies stay on the walkable area; and every wall between the camera and the player is cut away
// as the renderer draws it.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/arena.h"
#include "battle/level_manager.h"
#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "platform/assets/asset_library.h"
#include "platform/camera/camera.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/nav/disc_clearance.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sight_cutaway.h"
#include "player/player.h"
#include "presentation/figure/figure_look.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

constexpr float kBodyRadius = 0.45f;  // assets/player/tuning.json
// What the tests allow for the contact solver's rounding.
constexpr float kTolerance = 0.03f;

// The player's figure, as the renderer's line of sight measures it.
const float kFigureHeight = PlayerLook(0, Color::White(), 0).height;

struct ArenaCase {
    const char* arena;
    int level;            // a level index that plays this arena
    bool wallsBlockView;  // the bridge's parapets are too low to hide the player
};
const ArenaCase kArenas[] = {{"arenas/courtyard", 0, true},
                             {"arenas/bridge", 2, false},
                             {"arenas/pit", 10, true},
                             {"arenas/ruins", 11, true}};

struct Pace {
    float walkSpeed;
    float frame;
};
const Pace kPaces[] = {{4.5f, 1.0f / 60}, {4.5f, 1.0f / 3}, {60.0f, 1.0f / 60}, {60.0f, 1.0f / 3}};

const Vec2 kDirections[] = {{1, 0},  {0.7071f, 0.7071f},   {0, 1},  {-0.7071f, 0.7071f},
                            {-1, 0}, {-0.7071f, -0.7071f}, {0, -1}, {0.7071f, -0.7071f}};

// One battle on one arena, with a player that cannot be worn down.
struct ArenaRun {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs, &assets}, 5};

    Player* player = nullptr;
    const NavArea* area = nullptr;
    int occludedFrames = 0;
    std::string inSight;  // the first time a drawn piece stood between camera and player

    void Open(int level) {
        prefs.SetInt("CurrentLevel", level);
        prefs.SetInt("CheckFirstTime", 1);  // no tutorial
        RegisterGameScenes(world);
        world.OpenFirstScene("Gameplay");
        for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
        LevelManager* levels = LevelManager::Instance();
        ASSERT_NE(levels, nullptr);
        ASSERT_TRUE(levels->playerObject);
        player = levels->playerObject->GetComponent<Player>();
        ASSERT_NE(player, nullptr);
        const Arena* arena = levels->currentLevel->GetComponent<Arena>();
        ASSERT_NE(arena, nullptr);
        area = &arena->walkableArea();
    }

    void Steer(Vec2 direction) {
        InputState& input = InputSystem::Of(world).state();
        input.SetVirtualAxis(Axis::Horizontal, direction.x);
        input.SetVirtualAxis(Axis::Vertical, direction.y);
    }

    // The player cannot be worn down: the runs are about where it can go.
    void KeepAlive() {
        player->currentHealth = 1e9f;
        player->currentStamina = player->maxStamina;
    }

    Vec2 PlayerAt() const {
        const Vec3 p = player->transform().position();
        return {p.x, p.z};
    }

    // Every arena piece with a mesh that the ray from the point kept in sight to the camera meets,
    // and whether the renderer's cutaway leaves it standing in the way.
    void LookAtCamera(const std::string& where) {
        const Camera* camera = Camera::main(world);
        ASSERT_NE(camera, nullptr);
        const Vec3 feet = player->transform().position();
        const Vec3 eye = camera->transform().position();
        const SightLine sight = SightLineTo(eye, feet, kFigureHeight);
        const Vec3 from = SightPoint(feet, kFigureHeight);
        Vec3 along = eye - from;
        float left = along.Length();
        along = along / left;
        Vec3 origin = from;
        bool occluded = false;
        for (int hits = 0; hits < 32 && left > 0; ++hits) {
            RaycastHit hit;
            if (!PhysicsWorld::Of(world).Raycast(origin, along, left, hit)) break;
            const SceneObject* piece = hit.object.Get();
            const MeshRenderer* mesh = piece ? piece->GetComponent<MeshRenderer>() : nullptr;
            const bool arenaPiece = piece && piece->parent() && piece->parent()->parent() &&
                                    piece->parent()->parent()->GetComponent<Arena>() != nullptr;
            if (arenaPiece && mesh && mesh->visible()) {
                occluded = true;
                const Transform& at = piece->transform();
                SightShape shape{mesh->mesh, at.position(), at.rotation(), mesh->size, at.lossyScale()};
                const SightCut cut = CutForSight(sight, shape);
                const float top = shape.position.y + std::abs(shape.size.y * shape.scale.y) * 0.5f;
                if (inSight.empty() && (cut == SightCut::Whole || (cut == SightCut::Stub && top >= from.y)))
                    inSight = where + ": " + piece->name() + " hides the player";
            }
            const float step = hit.distance + 0.01f;
            origin = origin + along * step;
            left -= step;
        }
        occludedFrames += occluded ? 1 : 0;
    }

    // Every enemy stands on the walkable area, clear of its shapes.
    void CheckEnemies(const std::string& where) {
        const EnemyManager* roster = EnemyManager::Instance();
        if (!roster) return;
        for (const Ref<Enemy>& ref : roster->enemies) {
            const Enemy* enemy = ref.Get();
            if (!enemy) continue;
            const Vec3 p = enemy->transform().position();
            const NavMeshAgent* agent = enemy->gameObject().GetComponent<NavMeshAgent>();
            const float radius = agent ? agent->radius : 0.0f;
            EXPECT_TRUE(nav::DiscClear(*area, {p.x, p.z}, radius - kTolerance))
                << where << ": enemy at " << p.x << ", " << p.z;
        }
    }
};

// A table of arenas and paces; in each run the player walks every direction in turn, long enough
// to cross the arena, and in every frame it stands clear of every shape, the enemies keep to the
// walkable area and nothing drawn stands between the camera and the player.
TEST(SolidArena, PlayerStaysOnTheFloorAndInSightEnemiesStayOnTheWalkableArea) {
    for (const ArenaCase& c : kArenas) {
        for (const Pace& pace : kPaces) {
            ArenaRun run;
            ASSERT_NO_FATAL_FAILURE(run.Open(c.level));
            run.player->walkSpeed = pace.walkSpeed;
            const int framesPerDirection = static_cast<int>(7.0f / pace.frame);
            for (const Vec2 direction : kDirections) {
                run.Steer(direction);
                for (int f = 0; f < framesPerDirection; ++f) {
                    run.KeepAlive();
                    run.world.Step(pace.frame);
                    const std::string where = std::string(c.arena) + " at " + std::to_string(pace.walkSpeed) +
                                              " m/s, frame " + std::to_string(pace.frame) + " s, heading " +
                                              std::to_string(direction.x) + ", " +
                                              std::to_string(direction.y);
                    const Vec2 at = run.PlayerAt();
                    ASSERT_TRUE(nav::DiscClear(*run.area, at, kBodyRadius - kTolerance))
                        << where << ": player at " << at.x << ", " << at.y;
                    ASSERT_NO_FATAL_FAILURE(run.CheckEnemies(where));
                    ASSERT_NO_FATAL_FAILURE(run.LookAtCamera(where));
                }
            }
            EXPECT_EQ(run.inSight, "");
            if (c.wallsBlockView) {
                EXPECT_GT(run.occludedFrames, 0)
                    << c.arena << ": the walls never came between camera and player";
            }
        }
    }
}

// Pushed into a wall at a slant, the player runs along it rather than sticking.
TEST(SolidArena, PlayerSlidesAlongAWall) {
    ArenaRun run;
    ASSERT_NO_FATAL_FAILURE(run.Open(0));  // the courtyard: its east wall runs along z at x = 12
    run.player->transform().SetPosition({8, 0, -4});
    run.Steer({1, 0});
    for (int f = 0; f < 240; ++f) {
        run.KeepAlive();
        run.world.Step(1.0f / 60);
    }
    const Vec2 atWall = run.PlayerAt();
    ASSERT_GT(atWall.x, 11.0f) << "reached the wall";
    run.Steer({0.7071f, 0.7071f});
    for (int f = 0; f < 60; ++f) {
        run.KeepAlive();
        run.world.Step(1.0f / 60);
    }
    const Vec2 slid = run.PlayerAt();
    EXPECT_GT(slid.y - atWall.y, 1.5f) << "a second pushing into the wall at 45 degrees runs along it";
    EXPECT_LE(slid.x, 12.0f - kBodyRadius + kTolerance);
}

}  // namespace
}  // namespace dh
