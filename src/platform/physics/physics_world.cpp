#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/internal/ray_shape.h"
#include "platform/physics/internal/shape_overlap.h"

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

PhysicsWorld::PhysicsWorld() {
    Reserve(256, 256);
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
    if (PhysicsWorld* p = world.GetSystem<PhysicsWorld>()) return *p;
    PhysicsWorld& physics = world.AddSystem<PhysicsWorld>();
    physics.world_ = &world;
    return physics;
}

void PhysicsWorld::Reserve(size_t volumes, size_t contacts) {
    volumes_.reserve(volumes);
    shapes_.reserve(volumes);
    bounds_.reserve(volumes);
    changedFlags_.reserve(volumes);
    byObject_.Reserve(volumes);
    queued_.reserve(volumes);
    changed_.reserve(volumes);
    newIndex_.reserve(volumes);
    obstacles_.reserve(volumes);
    stamps_.reserve(volumes);
    queryOnly_.reserve(volumes);
    triggers_.reserve(volumes);
    found_.reserve(volumes);
    broadPhase_.Reserve(volumes);
    rebuildBounds_.reserve(volumes);
    contacts_.Reserve(volumes, contacts);
    begun_.reserve(contacts);
}

void PhysicsWorld::Register(Collider& collider) {
    collider.physicsSerial_ = nextSerial_++;
    Volume v;
    v.collider = Ref<Collider>(&collider);
    v.serial = collider.physicsSerial_;
    v.timesLeft = collider.timesLeft_;
    v.object = collider.gameObject().id();
    volumes_.push_back(v);
    shapes_.emplace_back();
    bounds_.emplace_back();
    changedFlags_.push_back(0);
    stamps_.push_back(0);
    contacts_.AddVolume();
    byObject_.Append(v.object.index);
    Queue(uint32_t(volumes_.size() - 1));
}

uint32_t PhysicsWorld::IndexOf(const Collider& collider) const {
    // Registration order is serial order, and dropping volumes keeps it.
    auto it = std::lower_bound(volumes_.begin(), volumes_.end(), collider.physicsSerial_,
                               [](const Volume& v, uint32_t serial) { return v.serial < serial; });
    if (it == volumes_.end() || it->serial != collider.physicsSerial_) return ContactSet::kDropped;
    return uint32_t(it - volumes_.begin());
}

void PhysicsWorld::EndContactsOf(const Collider& collider) {
    if (uint32_t i = IndexOf(collider); i != ContactSet::kDropped) contacts_.EndContactsOf(i);
}

void PhysicsWorld::Queue(const Collider& collider) {
    if (uint32_t i = IndexOf(collider); i != ContactSet::kDropped) Queue(i);
}

void PhysicsWorld::Forget(Collider& collider) {
    anyDropped_ = true;
    // Its object is still whole: the counts up its chain are undone while they can be.
    if (uint32_t i = IndexOf(collider); i != ContactSet::kDropped && volumes_[i].watched) {
        volumes_[i].watched = false;
        collider.transform().UnwatchMoves();
    }
}

void PhysicsWorld::Queue(uint32_t i) {
    if (volumes_[i].queued) return;
    volumes_[i].queued = true;
    queued_.push_back(i);
}

void PhysicsWorld::FixedStep(World& world) {
    world_ = &world;
    if (anyDropped_) DropDestroyed();
    QueueMoved(world);
    Refresh();
    UpdateBroadPhase();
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
        for (uint32_t i = 0; i < uint32_t(volumes_.size()); ++i) Queue(i);
        return;
    }
    for (ObjectId id : journal.entries())
        byObject_.ForEach(id.index, [&](uint32_t i) {
            if (volumes_[i].object == id) Queue(i);
        });
    // Moves made from here on (by contact handlers, say) are the next step's.
    journal.Clear();
}

void PhysicsWorld::DropDestroyed() {
    anyDropped_ = false;
    const size_t n = volumes_.size();
    newIndex_.resize(n);
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        if (!volumes_[i].collider.Get()) {
            newIndex_[i] = ContactSet::kDropped;
            if (volumes_[i].role != Role::Out) --taking_;
            continue;
        }
        if (kept != i) {
            volumes_[kept] = volumes_[i];
            shapes_[kept] = shapes_[i];
            bounds_[kept] = bounds_[i];
        }
        newIndex_[i] = uint32_t(kept);
        ++kept;
    }
    if (kept == n) return;
    // The survivors moved down: contacts and queued tests follow them, the lists by object and
    // the broad phase are made afresh.
    volumes_.resize(kept);
    shapes_.resize(kept);
    bounds_.resize(kept);
    changedFlags_.resize(kept);
    stamps_.resize(kept);
    contacts_.Renumber(newIndex_, kept);
    std::erase_if(queued_, [this](uint32_t& i) {
        i = newIndex_[i];
        return i == ContactSet::kDropped;
    });
    byObject_.Clear();
    for (const Volume& v : volumes_) byObject_.Append(v.object.index);
    broadPhaseStale_ = true;
    queryOnlyStale_ = true;
    triggersStale_ = true;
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
        volumes_[i].queued = false;
        if (Collider* c = volumes_[i].collider.Get())
            if (Poll(i, *c)) changed_.push_back(i);
    }
    queued_.clear();
}

bool PhysicsWorld::Poll(uint32_t i, Collider& c) {
    Volume& v = volumes_[i];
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
    WorldShape& shape = shapes_[i];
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
    v.timesLeft = c.timesLeft_;
    if (role != Role::Out) bounds_[i] = shape.Bounds();
    changedFlags_[i] = 1;
    return true;
}

void PhysicsWorld::UpdateBroadPhase() {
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
        return;
    }
    for (uint32_t i : changed_) {
        if (volumes_[i].role != Role::Out)
            broadPhase_.Place(i, bounds_[i]);
        else
            broadPhase_.Remove(i);
    }
}

void PhysicsWorld::FindContacts() {
    // Only pairs with a changed volume are tested, each once: a pair of two changed volumes from
    // the lower index, a changed large volume against every volume (another changed large one
    // from the lower index), other changed volumes against their cells and the still large ones.
    // A solid volume meets only triggers. While they are under half the changed solid volumes that
    // are not large, those are found from the triggers' cells (or for a large trigger, from the
    // changed list) rather than each from its own: the same pairs, under the same rules. (A walk
    // from a trigger meets unchanged volumes too, so it pays only with clearly fewer triggers.)
    bool fromTriggers = false;
    if (2 * triggers_.size() < changed_.size()) {
        size_t changedSolids = 0;
        for (uint32_t i : changed_)
            changedSolids += volumes_[i].role == Role::Solid && !broadPhase_.IsLarge(i);
        fromTriggers = 2 * triggers_.size() < changedSolids;
    }
    for (uint32_t i : changed_) {
        if (volumes_[i].role == Role::Out) continue;
        const Aabb& b = bounds_[i];
        if (fromTriggers && volumes_[i].role == Role::Solid && !broadPhase_.IsLarge(i)) continue;
        if (!broadPhase_.IsLarge(i)) {
            broadPhase_.ForEachNear(i, b, [&](uint32_t j) {
                if (j < i && changedFlags_[j]) return;
                TestPair(i, j);
            });
            for (uint32_t j : broadPhase_.Large())
                if (!changedFlags_[j] && b.Overlaps(bounds_[j])) TestPair(i, j);
            continue;
        }
        for (uint32_t j = 0; j < uint32_t(volumes_.size()); ++j) {
            if (j == i || volumes_[j].role == Role::Out) continue;
            if (j < i && changedFlags_[j] && broadPhase_.IsLarge(j)) continue;
            if (b.Overlaps(bounds_[j])) TestPair(i, j);
        }
    }
    if (fromTriggers) {
        for (uint32_t j : triggers_) {
            const Aabb& b = bounds_[j];
            if (!broadPhase_.IsLarge(j)) {
                broadPhase_.ForEachNear(
                    j, b, [&](uint32_t i) { return changedFlags_[i] && volumes_[i].role == Role::Solid; },
                    [&](uint32_t i) {
                        if (j < i && changedFlags_[j]) return;
                        TestPair(i, j);
                    });
            } else if (!changedFlags_[j]) {
                for (uint32_t i : changed_)
                    if (volumes_[i].role == Role::Solid && !broadPhase_.IsLarge(i) && bounds_[i].Overlaps(b))
                        TestPair(i, j);
            }
        }
    }
    begun_.clear();
    contacts_.FinishStep(changed_, [this](uint32_t first, uint32_t second) {
        begun_.push_back({ObjectRef(volumes_[first].object), ObjectRef(volumes_[second].object)});
    });
}

void PhysicsWorld::TestPair(uint32_t i, uint32_t j) {
    const Volume& v = volumes_[i];
    const Volume& w = volumes_[j];
    if (((uint8_t(v.role) | uint8_t(w.role)) & uint8_t(Role::Trigger)) == 0) return;
    if (v.object == w.object) return;
    if (!Overlaps(shapes_[i], shapes_[j])) return;
    contacts_.AddFound(v.serial, i, w.serial, j);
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

namespace {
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

void PhysicsWorld::TestRay(uint32_t i, Vec3 origin, Vec3 dir, float maxDistance, RayBest& best) const {
    const Collider* c = volumes_[i].collider.Get();
    if (!c || !c->isActiveAndEnabled()) return;
    WorldShape shape = c->WorldVolume();
    const bool found = best.index != ~0u;
    const float reach = found ? best.distance : maxDistance;
    if (!shape.IsFinite() || !RayTouches(shape.Bounds(), origin, dir, reach) || Contains(shape, origin))
        return;
    auto entry = RayEnter(shape, origin, dir, reach);
    if (!entry) return;
    // Volumes come in any order: the nearest wins, then the earlier registered.
    if (found && (entry->distance > best.distance || (entry->distance == best.distance && i > best.index)))
        return;
    best = {i, entry->distance, entry->normal};
}

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) const {
    if (!IsFinite(origin) || !IsFinite(direction) || !(maxDistance > 0)) return false;
    Vec3 dir = direction.Normalized();
    if (dir.LengthSquared() == 0) return false;

    // `limit` is how far a nearer hit may still lie: the walk stops at columns beyond it.
    RayBest best;
    float limit = maxDistance;
    const auto test = [&](uint32_t i) {
        TestRay(i, origin, dir, maxDistance, best);
        if (best.index != ~0u) limit = best.distance;
    };
    const bool walked =
        ForEachUnplaced(test) &&
        broadPhase_.ForEachAlongRay(origin, dir, maxDistance, limit, MaxQueryCells(), [&](uint32_t i) {
            if (FirstVisit(i)) test(i);
        });
    if (!walked) {
        best = RayBest{};
        for (uint32_t i = 0; i < uint32_t(volumes_.size()); ++i) TestRay(i, origin, dir, maxDistance, best);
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
    const auto test = [&](uint32_t i) {
        const Collider* c = volumes_[i].collider.Get();
        if (!c || !c->isActiveAndEnabled()) return;
        WorldShape shape = c->WorldVolume();
        if (shape.IsFinite() && Overlaps(probe, shape)) found_.push_back(i);
    };
    const Aabb region = probe.Bounds();
    if (ForEachUnplaced(test) &&
        broadPhase_.ForEachInRegion(region, QueryMargin(region), MaxQueryCells(), [&](uint32_t i) {
            if (FirstVisit(i)) test(i);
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
