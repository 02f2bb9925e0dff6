/*
 * Switches the foot's sphere collider on and off through two named operations that animation
 * events can call. Without a collider both do nothing, and a collider assigned before Awake is
 * kept.
 */
#include "player/kick.h"

#include "platform/core/scene_object.h"
#include "platform/physics/sphere_collider.h"

namespace dh {

void Kick::Awake() {
    if (!col) col = gameObject().GetComponent<SphereCollider>();
}

const OperationTable* Kick::Operations() const {
    static const OperationTable table{{"EnableKickCollider", Op<&Kick::EnableKickCollider>},
                                      {"DisableKickCollider", Op<&Kick::DisableKickCollider>}};
    return &table;
}

void Kick::EnableKickCollider() {
    if (SphereCollider* c = col.Get()) c->SetEnabled(true);
}

void Kick::DisableKickCollider() {
    if (SphereCollider* c = col.Get()) c->SetEnabled(false);
}

}  // namespace dh
