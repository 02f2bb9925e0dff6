#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/ray_shape.h"
#include "platform/physics/shape_overlap.h"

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
    return world.AddSystem<PhysicsWorld>();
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

void PhysicsWorld::Queue(uint32_t i) {
    if (volumes_[i].queued) return;
    volumes_[i].queued = true;
    queued_.push_back(i);
}

void PhysicsWorld::FixedStep(World& world) {
    if (anyDropped_) DropDestroyed();
    QueueMoved(world);
    Refresh();
    UpdateBroadPhase();
    FindContacts();
    for (uint32_t i : changed_) changedFlags_[i] = 0;
    Deliver();
}

void PhysicsWorld::QueueMoved(World& world) {
    PoseJournal& journal = world.poseJournal();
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
    contacts_.Renumber(newIndex_, kept);
    std::erase_if(queued_, [this](uint32_t& i) {
        i = newIndex_[i];
        return i == ContactSet::kDropped;
    });
    byObject_.Clear();
    for (const Volume& v : volumes_) byObject_.Append(v.object.index);
    broadPhaseStale_ = true;
}

void PhysicsWorld::Refresh() {
    changed_.clear();
    // Ascending, so the volumes' records are read in memory order; often so already.
    if (!std::is_sorted(queued_.begin(), queued_.end())) std::sort(queued_.begin(), queued_.end());
    for (uint32_t i : queued_) {
        volumes_[i].queued = false;
        if (const Collider* c = volumes_[i].collider.Get())
            if (Poll(i, *c)) changed_.push_back(i);
    }
    queued_.clear();
}

bool PhysicsWorld::Poll(uint32_t i, const Collider& c) {
    Volume& v = volumes_[i];
    // The fresh shape is made in its slot (no temporary to copy) and checked against the old one;
    // a volume that is out keeps no shape, so its slot may hold anything.
    WorldShape& shape = shapes_[i];
    const WorldShape before = shape;
    Role role = Role::Out;
    if (c.TakesPartInContacts()) {
        ::new (static_cast<void*>(&shape)) WorldShape(c.WorldVolume());
        if (shape.IsFinite()) role = c.IsTriggerVolume() ? Role::Trigger : Role::Solid;
    }
    // A volume that left its contacts since its last test is tested afresh even if it is back
    // exactly where it was.
    const bool changed =
        role != v.role || c.timesLeft_ != v.timesLeft || (role != Role::Out && !(shape == before));
    if (!changed) return false;
    if (v.role != Role::Out) --taking_;
    if (role != Role::Out) ++taking_;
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
    for (uint32_t i : changed_) {
        if (volumes_[i].role == Role::Out) continue;
        const Aabb& b = bounds_[i];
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

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) const {
    if (!IsFinite(origin) || !IsFinite(direction) || !(maxDistance > 0)) return false;
    Vec3 dir = direction.Normalized();
    if (dir.LengthSquared() == 0) return false;

    const Collider* nearest = nullptr;
    RayEntry best{};
    for (const Volume& e : volumes_) {
        const Collider* c = e.collider.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        WorldShape shape = c->WorldVolume();
        float reach = nearest ? best.distance : maxDistance;
        if (!shape.IsFinite() || !RayTouches(shape.Bounds(), origin, dir, reach) || Contains(shape, origin))
            continue;
        auto entry = RayEnter(shape, origin, dir, reach);
        if (entry && (!nearest || entry->distance < best.distance)) {
            best = *entry;
            nearest = c;
        }
    }
    if (!nearest) return false;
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
    for (const Volume& e : volumes_) {
        Collider* c = e.collider.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        WorldShape shape = c->WorldVolume();
        if (shape.IsFinite() && Overlaps(probe, shape)) out.push_back(c);
    }
    return out.size();
}

std::span<const WorldShape> PhysicsWorld::ObstaclesFor(const CharacterController& mover, const Aabb& region) {
    obstacles_.clear();
    for (const Volume& e : volumes_) {
        const Collider* c = e.collider.Get();
        if (!c || c == &mover || c->IsTriggerVolume() || !c->TakesPartInContacts()) continue;
        if (SameHierarchy(c->gameObject(), mover.gameObject())) continue;
        WorldShape shape = c->WorldVolume();
        if (shape.IsFinite() && shape.Bounds().Overlaps(region)) obstacles_.push_back(shape);
    }
    return obstacles_;
}

}  // namespace dh
