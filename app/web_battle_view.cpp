/*
 * Reads the player, the nearest living enemy and the main camera from the world and writes their
 * places into a JSON object. Each lookup may find nothing, and the work stops there, leaving the
 * remaining keys null. Page positions go through the camera's projection, the stick direction
 * through the followed object's heading.
 */
#include "web_battle_view.h"

#include <cmath>

#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "platform/camera/camera.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/gl/gl_math.h"
#include "player/player.h"

namespace dh::web {

namespace {

using Json = nlohmann::ordered_json;

float FlatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

const Enemy* NearestLiving(const World& world, Vec3 here) {
    const EnemyManager* roster = EnemyManager::Instance(world);
    if (!roster) return nullptr;
    const Enemy* nearest = nullptr;
    float best = 0;
    for (const Ref<Enemy>& ref : roster->enemies) {
        const Enemy* enemy = ref.Get();
        // A fallen enemy can still be on the roster, and a reference can be empty; both are passed
        // over.
        if (!enemy || enemy->currentHealth() <= 0) continue;
        const float d = FlatDistance(enemy->transform().position(), here);
        // The first living enemy sets the distance to beat; on a tie the earlier one stays.
        if (!nearest || d < best) nearest = enemy, best = d;
    }
    return nearest;
}

// A world point on the page through the main camera as the renderer draws it; null behind it.
Json OnPage(const Camera& camera, const CanvasSize& canvas, Vec3 point) {
    const Transform& eye = camera.viewTransform();
    const float aspect = static_cast<float>(canvas.cssWidth) / static_cast<float>(canvas.cssHeight);
    const gl::Mat4 viewProj = gl::Mat4::Perspective(camera.viewFieldOfView(), aspect, 0.1f, 300.0f) *
                              gl::Mat4::View(eye.position(), eye.rotation());
    const auto clip = viewProj.Apply(point);
    // Dividing by a negative w would mirror a point behind the camera onto the page, and one near
    // 0 would blow up.
    if (clip[3] <= 1e-4f) return nullptr;
    const double x = clip[0] / clip[3], y = clip[1] / clip[3];
    // From -1..1 to CSS pixels: with the canvas at left 10 and 800 wide, x = 0 gives 410. Clip y
    // runs up and page y down, hence 1 - y.
    return {{"x", canvas.cssLeft + (x + 1) / 2 * canvas.cssWidth},
            {"y", canvas.cssTop + (1 - y) / 2 * canvas.cssHeight}};
}

}  // namespace

void AddFighterPlaces(World& world, const CanvasSize& canvas, Json& battle) {
    // All keys are set first, so the early returns below still leave a complete object.
    for (const char* key :
         {"player", "nearestEnemy", "cameraYaw", "towardsNearestEnemy", "playerScreen", "enemyScreen"})
        battle[key] = nullptr;
    const Player* player = world.FindObjectOfType<Player>();
    if (!player) return;
    const Vec3 here = player->transform().position();
    battle["player"] = {{"x", here.x}, {"z", here.z}};
    const Camera* camera = Camera::main(world);
    if (camera) battle["playerScreen"] = OnPage(*camera, canvas, here);
    // The stick turns with the camera the character follows.
    const SceneObject* follow = player->cam.Get();
    const float yaw = follow ? follow->transform().rotation().Yaw() : 0.0f;
    battle["cameraYaw"] = yaw;

    const Enemy* enemy = NearestLiving(world, here);
    if (!enemy) return;
    const Vec3 there = enemy->transform().position();
    battle["nearestEnemy"] = {{"x", there.x}, {"z", there.z}, {"distance", FlatDistance(here, there)}};
    if (camera) battle["enemyScreen"] = OnPage(*camera, canvas, there);
    // The deflection that walks along the way there: x to the right, y up the screen.
    const Vec3 local = Quat::AngleAxis(-yaw, Vec3::Up()) * Vec3{there.x - here.x, 0, there.z - here.z};
    // Scaled to length 1: a local offset of (3, 4) has length 5 and gives x 0.6, y 0.8. Standing
    // on the enemy has no direction and stays null.
    const float length = std::hypot(local.x, local.z);
    if (length > 1e-4f) battle["towardsNearestEnemy"] = {{"x", local.x / length}, {"y", local.z / length}};
}

}  // namespace dh::web
