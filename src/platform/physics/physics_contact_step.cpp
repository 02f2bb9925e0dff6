#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/internal/shape_overlap.h"
#include "platform/physics/physics_world.h"

// The fixed step: moved and queued volumes tested against their last state, the broad phase
// brought up to date, pairs with a changed volume tested, and the contacts that began delivered.

namespace dh {

namespace {
// Every live component of `target`, in component order, while both objects live. Components
// added by a handler hear from the next contact on.
void TellEntered(SceneObject& target, SceneObject& other) {
    const size_t count = target.components().size();
    for (size_t i = 0; i < count; ++i) {
        if (!target.IsAlive() || !other.IsAlive()) return;
        Component* c = target.components()[i].get();
        if (c->IsAlive()) c->OnTriggerEnter(other);
    }
}
}  // namespace

void PhysicsWorld::FixedStep(World& world) {
    world_ = &world;
    if (anyDropped_) DropDestroyed();
    QueueMoved(world);
    Refresh();
    if (queryOnlyStale_) {
        queryOnly_.clear();
        for (uint32_t i = 0; i < uint32_t(volumes_.size()); ++i)
            if (volumes_[i].queryOnly) queryOnly_.push_back(i);
        queryOnlyStale_ = false;
    }
    if (triggersStale_) {
        triggers_.clear();
        for (uint32_t i = 0; i < uint32_t(volumes_.size()); ++i)
            if (volumes_[i].role == Role::Trigger) triggers_.push_back(i);
        triggersStale_ = false;
    }
    FindContacts();
    for (uint32_t i : changed_) changedFlags_[i] = 0;
    Deliver();
}

void PhysicsWorld::QueueMoved(World& world) {
    MoveJournal& journal = world.moveJournal();
    if (!journal.recording()) {
        // Moves before now went unrecorded: test everything once.
        journal.StartRecording();
        for (uint32_t i = 0; i < uint32_t(volumes_.size()); ++i) Queue(i, true);
        return;
    }
    for (ObjectId id : journal.entries())
        byObject_.ForEach(id.index, [&](uint32_t i) {
            if (volumes_[i].object == id) Queue(i, false);
        });
    // Moves made from here on (by contact handlers, say) are the next step's.
    journal.Clear();
}

// Inline in Refresh: most queued volumes were only moved.
inline bool PhysicsWorld::PollMoved(uint32_t i, Collider& c) {
    // Only the volume can have changed: switches, settings and leaving contacts queue a recheck.
    // One that is out (broken before) or breaks now goes the whole way.
    Volume& v = volumes_[i];
    if (v.role == Role::Out) return Poll(i, c);
    if (v.pointRadius >= 0) {
        // A top-level object's pose is its local one: read it without the walk up the chain.
        SceneObject& object = c.gameObject();
        const Transform& t = object.transform();
        Vec3 position, scale;
        Quat q;
        if (!object.parent()) {
            position = t.localPosition();
            q = t.localRotation();
            scale = t.localScale();
        } else {
            t.GetWorldPose(position, q, scale);
        }
        const float widest = std::max(std::max(std::fabs(scale.x), std::fabs(scale.y)), std::fabs(scale.z));
        const float r = std::fabs(v.pointRadius * widest);
        // Finite when every number is; one that overflows only sends it the whole way, which
        // decides the same. A broken rotation leaves the volume out, as WorldVolume finds.
        const float sum = ((position.x + position.y) + (position.z + r)) +
                          ((scale.x + scale.y) + (scale.z + q.x)) + ((q.y + q.z) + q.w);
        if (!std::isfinite(sum)) return Poll(i, c);
        WorldShape& shape = tested_[i].shape;
        if (shape.a == position && shape.b == position && shape.radius == r) return false;
        shape.a = shape.b = position;
        shape.radius = r;
        // RoundedBounds() of a point: the same numbers.
        const Vec3 reach{r, r, r};
        bounds_[i] = {position - reach, position + reach};
        changedFlags_[i] = 1;
        return true;
    }
    WorldShape& shape = tested_[i].shape;
    switch (c.RefreshVolume(shape)) {
        case Collider::Refreshed::Same:
            return false;
        case Collider::Refreshed::Changed:
            bounds_[i] = shape.kind == ShapeKind::Rounded ? shape.RoundedBounds() : shape.Bounds();
            changedFlags_[i] = 1;
            return true;
        case Collider::Refreshed::Broken:
            break;
    }
    return Poll(i, c);
}

void PhysicsWorld::Refresh() {
    changed_.clear();
    // Ascending, so the volumes' records are read in memory order (and changed_ comes out so);
    // often so already. When many are queued, reading the marks of all is cheaper than sorting.
    if (!std::is_sorted(queued_.begin(), queued_.end())) {
        if (queued_.size() > volumes_.size() / 32) {
            queued_.clear();
            for (uint32_t i = 0; i < uint32_t(volumes_.size()); ++i)
                if (volumes_[i].queued) queued_.push_back(i);
        } else {
            std::sort(queued_.begin(), queued_.end());
        }
    }
    for (uint32_t i : queued_) {
        Volume& v = volumes_[i];
        v.queued = false;
        const bool recheck = std::exchange(v.recheck, false);
        if (Collider* c = v.collider.Get())
            if (recheck ? Poll(i, *c) : PollMoved(i, *c)) changed_.push_back(i);
    }
    queued_.clear();
}

bool PhysicsWorld::Poll(uint32_t i, Collider& c) {
    Volume& v = volumes_[i];
    v.pointRadius = c.PointRadius();
    const bool takesPart = c.TakesPartInContacts();
    if (takesPart != v.watched) {
        v.watched = takesPart;
        if (takesPart)
            c.transform().WatchMoves();
        else
            c.transform().UnwatchMoves();
    }
    // The fresh shape is checked against the one in the slot, which it replaces only when they
    // differ; a volume that is out keeps no shape, so its slot may hold anything.
    WorldShape& shape = tested_[i].shape;
    Role role = Role::Out;
    bool reshaped = false;
    if (takesPart) {
        const WorldShape fresh = c.WorldVolume();
        if (fresh.IsFinite()) {
            role = c.IsTriggerVolume() ? Role::Trigger : Role::Solid;
            reshaped = !SameVolume(fresh, shape);
            if (reshaped) shape = fresh;
        }
    }
    // A volume that left its contacts since its last test is tested afresh even if it is back
    // exactly where it was.
    const bool changed = role != v.role || c.timesLeft_ != v.timesLeft || reshaped;
    if (!changed) return false;
    // Not in the broad phase, yet ray casts and overlaps see it: they test it apart. Only a switch
    // changes that, and every switch leaves contacts or changes the role, so it is seen here.
    const bool queryOnly = role == Role::Out && c.isActiveAndEnabled();
    if (queryOnly != v.queryOnly) {
        v.queryOnly = queryOnly;
        queryOnlyStale_ = true;
    }
    if (v.role != Role::Out) --taking_;
    if (role != Role::Out) ++taking_;
    if ((v.role == Role::Trigger) != (role == Role::Trigger)) triggersStale_ = true;
    v.role = role;
    tested_[i].role = role;
    v.timesLeft = c.timesLeft_;
    if (role != Role::Out) bounds_[i] = shape.Bounds();
    changedFlags_[i] = 1;
    return true;
}

bool PhysicsWorld::RebuildBroadPhaseIfDue() {
    // The cell size suits the volumes of the last rebuild; rebuild when their number has moved
    // far from it, and after volumes were dropped (the indices moved).
    const bool drifted = taking_ > 2 * broadPhaseBuiltFor_ + 64 || 2 * taking_ + 64 < broadPhaseBuiltFor_;
    if (broadPhaseStale_ || drifted) {
        rebuildBounds_.clear();
        for (size_t i = 0; i < volumes_.size(); ++i)
            if (volumes_[i].role != Role::Out) rebuildBounds_.push_back(bounds_[i]);
        broadPhase_.Rebuild(volumes_.size(), rebuildBounds_);
        for (uint32_t i = 0; i < uint32_t(volumes_.size()); ++i)
            if (volumes_[i].role != Role::Out) broadPhase_.Insert(i, bounds_[i]);
        broadPhaseStale_ = false;
        broadPhaseBuiltFor_ = taking_;
        return true;
    }
    return false;
}

inline void PhysicsWorld::Place(uint32_t i) {
    if (volumes_[i].role != Role::Out)
        broadPhase_.Place(i, bounds_[i]);
    else
        broadPhase_.Remove(i);
}

// Inline in the walks: it is met once per candidate pair.
inline void PhysicsWorld::TestPair(uint32_t i, uint32_t j) {
    const Tested& v = tested_[i];
    const Tested& w = tested_[j];
    if (((uint8_t(v.role) | uint8_t(w.role)) & uint8_t(Role::Trigger)) == 0) return;
    if (v.object == w.object) return;
    if (!OverlapsInline(v.shape, w.shape)) return;
    contacts_.AddFound(v.serial, i, w.serial, j);
}

namespace {
// How many changed volumes ahead of the walk are put in their places.
constexpr size_t kPlaceAhead = 1;
}  // namespace

void PhysicsWorld::FindContacts() {
    // Only pairs with a changed volume are tested, each once: a pair of two changed volumes from
    // the lower index, a changed large volume against every volume (another changed large one
    // from the lower index), other changed volumes against their cells and the still large ones.
    // A solid volume meets only triggers. While they are under half the changed solid volumes that
    // are not large, those are found from the triggers' cells (or for a large trigger, from the
    // changed list) rather than each from its own: the same pairs, under the same rules. (A walk
    // from a trigger meets unchanged volumes too, so it pays only with clearly fewer triggers.)
    //
    // Usually each changed volume is put in its place in the grid and its cells walked in one go,
    // in ascending order: a pair of two changed volumes is then tested from the later one, which
    // finds the earlier already in its new place (and passes over the later ones, whether placed
    // yet or not). The walk from the triggers needs every changed volume in place first.
    const bool rebuilt = RebuildBroadPhaseIfDue();
    const bool fewTriggers = 2 * triggers_.size() < changed_.size();
    const bool placeFirst = !rebuilt && fewTriggers;
    if (placeFirst)
        for (uint32_t i : changed_) Place(i);
    const bool placeAsWalked = !rebuilt && !placeFirst;
    bool fromTriggers = false;
    if (fewTriggers) {
        size_t changedSolids = 0;
        for (uint32_t i : changed_)
            changedSolids += tested_[i].role == Role::Solid && !broadPhase_.IsLarge(i);
        fromTriggers = 2 * triggers_.size() < changedSolids;
    }
    const size_t count = changed_.size();
    for (size_t k = 0; k < count; ++k) {
        const uint32_t i = changed_[k];
        if (k + 2 < count) {
            const uint32_t soon = changed_[k + 2];
            broadPhase_.Prefetch(soon, k + 4 < count ? changed_[k + 4] : ~0u);
            __builtin_prefetch(&bounds_[soon]);
            __builtin_prefetch(&tested_[soon]);
        }
        // Ahead of the walk: the writes bring the next volume's pages in while this one walks.
        // The pair rule holds all the same, as a walk passes over every later changed volume
        // wherever it is.
        if (placeAsWalked) {
            if (k == 0)
                for (size_t a = 0; a < kPlaceAhead && a < count; ++a) Place(changed_[a]);
            if (k + kPlaceAhead < count) Place(changed_[k + kPlaceAhead]);
        }
        if (tested_[i].role == Role::Out) continue;
        const Aabb& b = bounds_[i];
        if (fromTriggers && tested_[i].role == Role::Solid && !broadPhase_.IsLarge(i)) continue;
        if (!broadPhase_.IsLarge(i)) {
            broadPhase_.ForEachNear(i, b, [&](uint32_t j) {
                // One branch on both, rarely taken: apart, the first would often mispredict.
                if (bool(changedFlags_[j]) & (placeAsWalked ? j > i : j < i)) return;
                TestPair(i, j);
            });
            for (uint32_t j : broadPhase_.Large())
                if (!changedFlags_[j] && b.Overlaps(bounds_[j])) TestPair(i, j);
            continue;
        }
        for (uint32_t j = 0; j < uint32_t(volumes_.size()); ++j) {
            if (j == i || tested_[j].role == Role::Out) continue;
            if (j < i && changedFlags_[j] && broadPhase_.IsLarge(j)) continue;
            if (b.Overlaps(bounds_[j])) TestPair(i, j);
        }
    }
    if (fromTriggers) {
        for (uint32_t j : triggers_) {
            const Aabb& b = bounds_[j];
            if (!broadPhase_.IsLarge(j)) {
                broadPhase_.ForEachNear(
                    j, b, [&](uint32_t i) { return changedFlags_[i] && tested_[i].role == Role::Solid; },
                    [&](uint32_t i) {
                        if (j < i && changedFlags_[j]) return;
                        TestPair(i, j);
                    });
            } else if (!changedFlags_[j]) {
                for (uint32_t i : changed_)
                    if (tested_[i].role == Role::Solid && !broadPhase_.IsLarge(i) && bounds_[i].Overlaps(b))
                        TestPair(i, j);
            }
        }
    }
    begun_.clear();
    contacts_.FinishStep(changed_, [this](uint32_t first, uint32_t second) {
        begun_.push_back({ObjectRef(volumes_[first].object), ObjectRef(volumes_[second].object)});
    });
}

void PhysicsWorld::Deliver() {
    // Handlers may create, switch or destroy volumes; none of that touches this list.
    for (size_t k = 0; k < begun_.size(); ++k) {
        SceneObject* first = begun_[k].first.Get();
        SceneObject* second = begun_[k].second.Get();
        if (!first || !second) continue;
        TellEntered(*first, *second);
        TellEntered(*second, *first);
    }
}

}  // namespace dh
