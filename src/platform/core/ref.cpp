/*
 * Builds handles from pointers by keeping just the target's id; null or an already destroyed
 * target yields a default id.
 */
#include "platform/core/ref.h"

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace dh {

ObjectRef::ObjectRef(const SceneObject* object)
    : id_(object && object->IsAlive() ? object->id() : ObjectId{}) {}

ComponentRef::ComponentRef(const Component* component)
    : id_(component && component->IsAlive() ? component->id() : ComponentId{}) {}

}  // namespace dh
