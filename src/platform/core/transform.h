#pragma once
// Position, rotation and scale of a scene object, relative to its parent. World values are derived
// through the parent chain on demand. Every write that changes a value lists the watched objects
// of its subtree in the world's MoveJournal (once per round), so services learn what moved without
// reading every transform.

#include <cstdint>
#include <cstring>

#include "platform/core/move_journal.h"
#include "platform/math/vec.h"

namespace dh {

class SceneObject;

class Transform {
  public:
    Transform(SceneObject& owner, MoveJournal& journal) : owner_(owner), journal_(journal) {}

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p) { Store(localPosition_, p); }
    void SetLocalRotation(Quat r) { Store(localRotation_, r); }
    void SetLocalScale(Vec3 s) { Store(localScale_, s); }

    Vec3 position() const;
    Quat rotation() const;
    // Product of the scales down the chain (rotated scale is not modelled).
    Vec3 lossyScale() const;
    // position(), rotation() and lossyScale() at once, the same bits, in one walk up the chain.
    void GetWorldPose(Vec3& position, Quat& rotation, Vec3& scale) const;
    void SetPosition(Vec3 worldPosition);
    void SetRotation(Quat worldRotation);
    void SetPositionAndRotation(Vec3 p, Quat r) {
        SetPosition(p);
        SetRotation(r);
    }
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(Vec3 eulerDeg) { SetLocalRotation(localRotation_ * Quat::Euler(eulerDeg)); }
    void LookAt(Vec3 worldTarget);

    SceneObject& owner() const { return owner_; }

    // The journal lists only watched objects: a reader watches those whose moves it needs (the
    // physics step: its volumes that take part), once per WatchMoves, each undone by an UnwatchMoves.
    // Watching an object lists it in the current round. A moved subtree with nothing watched
    // costs one comparison.
    void WatchMoves();
    void UnwatchMoves();

  private:
    friend class SceneObject;
    friend class World;
    // Writes a local value. Writing back the very bits already there is no move and lists
    // nothing: a turn that has converged writes the same rotation every frame, and listing the
    // subtree again would make the physics step re-test its volumes for nothing.
    template <class T>
    void Store(T& field, const T& value) {
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits are the point
        if (std::memcmp(&field, &value, sizeof(T)) == 0) return;
        field = value;
        Moved();
    }
    // The hot path of every write: a count and one comparison once the object is listed in this
    // round.
    void Moved() {
        ++journal_.moves_;
        if (listedRound_ != journal_.round()) ListWithDescendants();
    }
    // Marks this object and every descendant not yet marked in this round, listing the watched
    // ones. Below a marked object every watched one is listed (new children and new parents mark
    // themselves, a newly watched object lists itself), so the walk stops at marked ones, and
    // it skips subtrees with nothing watched.
    void ListWithDescendants();
    static void List(SceneObject& object, MoveJournal& journal, uint32_t round);
    // Adds `delta` (wrapping: may be "negative") to the watched counts from `object` up.
    static void CountWatched(SceneObject* object, uint32_t delta);

    SceneObject& owner_;
    MoveJournal& journal_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::One();
    uint32_t watches_ = 0;  // WatchMoves calls on this object not yet undone
    // Last: SceneObject keeps its id and child list right behind them, see List.
    uint32_t watchedBelow_ = 0;  // objects watched in the subtree, this one included
    uint32_t listedRound_ = 0;
};

}  // namespace dh
