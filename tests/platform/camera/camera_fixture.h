#pragma once
// A battle-like rig: a main camera, a player, and a virtual camera that follows and looks at it.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/camera.h"
#include "platform/camera/camera_rig_system.h"
#include "platform/camera/virtual_camera.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace dh::testing {

struct CameraFixture : ::testing::Test {
    static constexpr float kDt = 0.125f;

    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    Camera& main = MakeMainCamera();
    SceneObject& player = world.CreateObject("Player");
    VirtualCamera& vcam = world.CreateObject("Follow Camera").AddComponent<VirtualCamera>();

    Camera& MakeMainCamera() {
        SceneObject& o = world.CreateObject("Main Camera");
        o.SetTag(Camera::kMainCameraTag);
        return o.AddComponent<Camera>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
    Vec3 CameraPosition() const { return main.transform().position(); }
    // Unit direction from the main camera to a point.
    Vec3 DirectionTo(Vec3 point) const { return (point - CameraPosition()).Normalized(); }
};

// Vectors equal to float rounding.
inline ::testing::AssertionResult Near(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    if (std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
        std::abs(a.z - b.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x
                                         << ", " << b.y << ", " << b.z << ")";
}

}  // namespace dh::testing
