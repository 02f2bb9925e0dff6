/*
 * Registers the rig, finds the virtual camera on the same object and aims it at the level
 * manager's player.
 */
#include "presentation/camera_rig_setup.h"

#include "battle/level_manager.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace dh {

void CameraRigSetup::Start() {
    RegisterInstance(this);
    vcam = Ref<VirtualCamera>(gameObject().GetComponent<VirtualCamera>());
    VirtualCamera* camera = vcam.Get();
    if (!camera) {
        world().log().Error("CameraRigSetup: no virtual camera on \"" + gameObject().name() + "\"");
        return;
    }
    const LevelManager* level = LevelManager::Instance(world());
    const ObjectRef player = level ? level->playerObject : ObjectRef();
    // A missing player does not end the start: after the warning both targets are set to an empty
    // reference.
    if (!player) world().log().Warning("CameraRigSetup: no spawned player to follow");
    camera->lookAt = player;
    camera->follow = player;
}

}  // namespace dh
