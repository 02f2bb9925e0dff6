/*
 * Forwards two animation events to the Kick component below this object. The operation names match
 * those of Kick, so the animation data can use either. With no Kick found, the events are dropped
 * silently.
 */
#include "player/kick_event_relay.h"

#include "platform/core/scene_object.h"
#include "player/kick.h"

namespace dh {

void KickEventRelay::Awake() {
    if (!kick) kick = gameObject().GetComponentInChildren<Kick>(true);
}

const OperationTable* KickEventRelay::Operations() const {
    static const OperationTable table{{"EnableKickCollider", Op<&KickEventRelay::EnableKickCollider>},
                                      {"DisableKickCollider", Op<&KickEventRelay::DisableKickCollider>}};
    return &table;
}

void KickEventRelay::EnableKickCollider() {
    if (Kick* k = kick.Get()) k->EnableKickCollider();
}

void KickEventRelay::DisableKickCollider() {
    if (Kick* k = kick.Get()) k->DisableKickCollider();
}

}  // namespace dh
