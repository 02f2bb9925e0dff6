#include "platform/core/transform.h"

#include "platform/core/scene_object.h"

namespace dh {

namespace {
const Transform* ParentOf(const Transform& t) {
    SceneObject* p = t.owner().parent();
    return p ? &p->transform() : nullptr;
}
}  // namespace

Vec3 Transform::position() const {
    const Transform* p = ParentOf(*this);
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    const Transform* p = ParentOf(*this);
    return p ? p->rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = ParentOf(*this);
    return p ? Scale(p->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const { return position() + rotation() * Scale(lossyScale(), local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 s = lossyScale();
    Vec3 r = rotation().Inverse() * (world - position());
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {div(r.x, s.x), div(r.y, s.y), div(r.z, s.z)};
}

void Transform::SetPosition(Vec3 worldPosition) {
    const Transform* p = ParentOf(*this);
    Store(localPosition_, p ? p->InverseTransformPoint(worldPosition) : worldPosition);
}

void Transform::SetRotation(Quat worldRotation) {
    const Transform* p = ParentOf(*this);
    Store(localRotation_, p ? (p->rotation().Inverse() * worldRotation).Normalized() : worldRotation);
}

void Transform::ListWithDescendants() { List(owner_, journal_, journal_.round()); }

// A moving crowd lists thousands of objects per round, each a separate allocation, so the walk
// waits on memory rather than computing: it reads only each object's round mark, id and child
// list, which SceneObject keeps side by side.
void Transform::List(SceneObject& object, PoseJournal& journal, uint32_t round) {
    object.transform().listedRound_ = round;
    journal.Add(object.id());
    // All the children's marks are asked for before the first is read, so their loads overlap.
    for (SceneObject* child : object.children()) __builtin_prefetch(&child->transform().listedRound_);
    for (SceneObject* child : object.children())
        if (child->transform().listedRound_ != round) List(*child, journal, round);
}

void Transform::LookAt(Vec3 worldTarget) {
    Vec3 dir = worldTarget - position();
    if (dir.LengthSquared() > 1e-12f) SetRotation(Quat::LookRotation(dir));
}

}  // namespace dh
