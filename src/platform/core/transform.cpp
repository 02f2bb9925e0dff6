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

void Transform::GetWorldPose(Vec3& position, Quat& rotation, Vec3& scale) const {
    const Transform* p = ParentOf(*this);
    if (!p) {
        position = localPosition_;
        rotation = localRotation_;
        scale = localScale_;
        return;
    }
    Vec3 parentPosition, parentScale;
    Quat parentRotation;
    p->GetWorldPose(parentPosition, parentRotation, parentScale);
    // The operations of TransformPoint, rotation() and lossyScale(), in their order.
    position = parentPosition + parentRotation * Scale(parentScale, localPosition_);
    rotation = parentRotation * localRotation_;
    scale = Scale(parentScale, localScale_);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return position() + rotation() * Scale(lossyScale(), local);
}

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

void Transform::ListWithDescendants() {
    listedRound_ = journal_.round();  // later writes in this round stop here
    // Nothing watched below this object (the usual moving leaf): List would pass over every child.
    if (watchedBelow_ == watches_) {
        if (watches_ != 0) journal_.Add(owner_.id());
        return;
    }
    List(owner_, journal_, journal_.round());
}

// A moving crowd marks thousands of objects per round, each a separate allocation, so the walk
// waits on memory rather than computing: it reads only each object's counts, round mark, id and
// child list, which SceneObject keeps side by side.
void Transform::List(SceneObject& object, MoveJournal& journal, uint32_t round) {
    Transform& t = object.transform();
    t.listedRound_ = round;
    if (t.watches_ != 0) journal.Add(object.id());
    // All the children's marks are asked for before the first is read, so their loads overlap.
    for (SceneObject* child : object.children()) __builtin_prefetch(&child->transform().listedRound_);
    for (SceneObject* child : object.children()) {
        const Transform& c = child->transform();
        if (c.watchedBelow_ != 0 && c.listedRound_ != round) List(*child, journal, round);
    }
}

void Transform::CountWatched(SceneObject* object, uint32_t delta) {
    if (delta == 0) return;
    for (; object; object = object->parent()) object->transform().watchedBelow_ += delta;
}

void Transform::WatchMoves() {
    CountWatched(&owner_, 1);
    if (watches_++ != 0) return;  // listed already, when it was first watched or moved since
    if (listedRound_ != journal_.round())
        List(owner_, journal_, journal_.round());
    else
        journal_.Add(owner_.id());  // marked while nobody watched it, so not listed
}

void Transform::UnwatchMoves() {
    --watches_;
    CountWatched(&owner_, ~0u);
}

void Transform::LookAt(Vec3 worldTarget) {
    Vec3 dir = worldTarget - position();
    if (dir.LengthSquared() > 1e-12f) SetRotation(Quat::LookRotation(dir));
}

}  // namespace dh
