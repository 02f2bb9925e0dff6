#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/internal/ray_shape.h"
#include "platform/physics/internal/shape_overlap.h"
#include "platform/physics/physics_world.h"

// Queries: ray casts, sphere overlaps and the obstacles of a movement controller, read from the
// transforms as they are at the call, over the broad phase's cells where it can answer.

namespace dh {

namespace {
bool IsAncestorOrSelf(const SceneObject* ancestor, const SceneObject* o) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// A character does not bump into its own body, weapons or shield.
bool SameHierarchy(const SceneObject& x, const SceneObject& y) {
    return IsAncestorOrSelf(&x, &y) || IsAncestorOrSelf(&y, &x);
}

// How far beyond a region's bounds the grid looks, against rounding in the exact tests.
float QueryMargin(const Aabb& region) {
    const Vec3 a = Abs(region.min), b = Abs(region.max);
    return 1e-5f * (1 + std::fmax(std::fmax(std::fmax(a.x, b.x), std::fmax(a.y, b.y)), std::fmax(a.z, b.z)));
}
}  // namespace

bool PhysicsWorld::FirstVisit(uint32_t i) const {
    if (stamps_[i] == stamp_) return false;
    stamps_[i] = stamp_;
    return true;
}

template <class Visit>
bool PhysicsWorld::ForEachUnplaced(Visit&& visit) const {
    // Before the first step, or after volumes were dropped, the grid is not yet built.
    if (!queriesUseGrid_ || broadPhaseStale_ || queryOnlyStale_ || !world_) return false;
    const MoveJournal& journal = world_->moveJournal();
    if (!journal.recording()) return false;
    if (journal.entries().size() + queued_.size() + queryOnly_.size() > volumes_.size() / 4 + 8) return false;
    if (++stamp_ == 0) {
        std::fill(stamps_.begin(), stamps_.end(), 0);
        stamp_ = 1;
    }
    // New, switched or changed since the step, or moved (the grid holds them where they were).
    for (uint32_t i : queued_)
        if (FirstVisit(i)) visit(i);
    for (ObjectId id : journal.entries())
        byObject_.ForEach(id.index, [&](uint32_t i) {
            if (volumes_[i].object == id && FirstVisit(i)) visit(i);
        });
    for (uint32_t i : queryOnly_)
        if (FirstVisit(i)) visit(i);
    for (uint32_t i : broadPhase_.Large())
        if (FirstVisit(i)) visit(i);
    return true;
}

void PhysicsWorld::StartQuery() const {
    // Worked-out volumes stay good while no pose and no volume has changed since.
    const uint64_t moves = world_ ? world_->moveJournal().moves() : 0;
    if (world_ && moves == memoMoves_ && changes_ == memoChanges_) return;
    memoMoves_ = moves;
    memoChanges_ = changes_;
    if (++memoGeneration_ == 0) {
        std::fill(memoOf_.begin(), memoOf_.end(), 0);
        memoGeneration_ = 1;
    }
}

const PhysicsWorld::QueryVolume& PhysicsWorld::QueryVolumeOf(uint32_t i) const {
    QueryVolume& q = queryVolumes_[i];
    if (memoOf_[i] == memoGeneration_) return q;
    memoOf_[i] = memoGeneration_;
    const Collider* c = volumes_[i].collider.Get();
    q.usable = c && c->isActiveAndEnabled();
    if (!q.usable) return q;
    q.shape = c->WorldVolume();
    q.usable = q.shape.IsFinite();
    if (q.usable) q.bounds = q.shape.Bounds();
    return q;
}

void PhysicsWorld::MemoFromStep(uint32_t i) const {
    // Met in the grid and named by no list of ForEachUnplaced: neither moved nor changed since the
    // step, which left its volume and bounds in tested_ and bounds_ (it takes part, so it was on
    // and finite). Only a destruction since leaves it out.
    if (memoOf_[i] == memoGeneration_) return;
    memoOf_[i] = memoGeneration_;
    QueryVolume& q = queryVolumes_[i];
    q.usable = volumes_[i].collider.Get() != nullptr;
    q.shape = tested_[i].shape;
    q.bounds = bounds_[i];
}

void PhysicsWorld::TestRay(uint32_t i, Vec3 origin, Vec3 dir, float maxDistance, RayBest& best,
                           const SceneObject* within) const {
    if (within) {
        const Collider* c = volumes_[i].collider.Get();
        if (!c || !IsAncestorOrSelf(within, &c->gameObject())) return;
    }
    const QueryVolume& q = QueryVolumeOf(i);
    if (!q.usable) return;
    const bool found = best.index != ~0u;
    const float reach = found ? best.distance : maxDistance;
    if (!RayTouches(q.bounds, origin, dir, reach) || Contains(q.shape, origin)) return;
    auto entry = RayEnter(q.shape, origin, dir, reach);
    if (!entry) return;
    // Volumes come in any order: the nearest wins, then the earlier registered.
    if (found && (entry->distance > best.distance || (entry->distance == best.distance && i > best.index)))
        return;
    best = {i, entry->distance, entry->normal};
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                           const SceneObject* within) const {
    if (!IsFinite(origin) || !IsFinite(direction) || !(maxDistance > 0)) return false;
    Vec3 dir = direction.Normalized();
    if (dir.LengthSquared() == 0) return false;
    StartQuery();

    // `limit` is how far a nearer hit may still lie: the walk stops at columns beyond it.
    RayBest best;
    float limit = maxDistance;
    const auto test = [&](uint32_t i) {
        TestRay(i, origin, dir, maxDistance, best, within);
        if (best.index != ~0u) limit = best.distance;
    };
    const bool walked =
        ForEachUnplaced(test) &&
        broadPhase_.ForEachAlongRay(origin, dir, maxDistance, limit, MaxQueryCells(), [&](uint32_t i) {
            if (!FirstVisit(i)) return;
            MemoFromStep(i);
            test(i);
        });
    if (!walked) {
        best = RayBest{};
        for (uint32_t i = 0; i < uint32_t(volumes_.size()); ++i)
            TestRay(i, origin, dir, maxDistance, best, within);
    }
    if (best.index == ~0u) return false;
    const Collider* nearest = volumes_[best.index].collider.Get();
    hit.point = origin + dir * best.distance;
    hit.normal = best.normal;
    hit.distance = best.distance;
    hit.collider = Ref<Collider>(nearest);
    hit.object = ObjectRef(&nearest->gameObject());
    return true;
}

size_t PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::vector<Collider*>& out) const {
    out.clear();
    WorldShape probe = WorldShape::Rounded(center, center, radius);
    if (!probe.IsFinite()) return 0;
    found_.clear();
    StartQuery();
    const auto test = [&](uint32_t i) {
        const QueryVolume& q = QueryVolumeOf(i);
        if (q.usable && Overlaps(probe, q.shape)) found_.push_back(i);
    };
    const Aabb region = probe.Bounds();
    if (ForEachUnplaced(test) &&
        broadPhase_.ForEachInRegion(region, QueryMargin(region), MaxQueryCells(), [&](uint32_t i) {
            if (!FirstVisit(i)) return;
            MemoFromStep(i);
            test(i);
        })) {
        std::sort(found_.begin(), found_.end());
    } else {
        found_.clear();
        for (uint32_t i = 0; i < uint32_t(volumes_.size()); ++i) test(i);
    }
    for (uint32_t i : found_) out.push_back(volumes_[i].collider.Get());
    return out.size();
}

bool PhysicsWorld::IsObstacle(uint32_t i, const CharacterController& mover, const Aabb& region,
                              WorldShape& shape) const {
    const Collider* c = volumes_[i].collider.Get();
    if (!c || c == &mover || c->IsTriggerVolume() || !c->TakesPartInContacts()) return false;
    if (SameHierarchy(c->gameObject(), mover.gameObject())) return false;
    shape = c->WorldVolume();
    return shape.IsFinite() && shape.Bounds().Overlaps(region);
}

std::span<const WorldShape> PhysicsWorld::ObstaclesFor(const CharacterController& mover, const Aabb& region) {
    obstacles_.clear();
    found_.clear();
    WorldShape shape;
    const auto test = [&](uint32_t i) {
        if (IsObstacle(i, mover, region, shape)) found_.push_back(i);
    };
    if (ForEachUnplaced(test) &&
        broadPhase_.ForEachInRegion(region, QueryMargin(region), MaxQueryCells(), [&](uint32_t i) {
            if (FirstVisit(i)) test(i);
        })) {
        // The slide meets obstacles in registration order, as a pass over all would give them.
        std::sort(found_.begin(), found_.end());
        for (uint32_t i : found_) obstacles_.push_back(volumes_[i].collider.Get()->WorldVolume());
        return obstacles_;
    }
    for (uint32_t i = 0; i < uint32_t(volumes_.size()); ++i)
        if (IsObstacle(i, mover, region, shape)) obstacles_.push_back(shape);
    return obstacles_;
}

}  // namespace dh
