#include "platform/physics/physics_world.h"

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
    entries_.reserve(volumes);
    proxies_.reserve(volumes);
    bounds_.reserve(volumes);
    roles_.reserve(volumes);
    obstacles_.reserve(volumes);
    broadPhase_.Reserve(volumes);
    contacts_.Reserve(contacts);
    begun_.reserve(contacts);
}

void PhysicsWorld::Register(Collider& collider) {
    entries_.push_back({Ref<Collider>(&collider), nextSerial_++});
}

void PhysicsWorld::FixedStep(World&) {
    DropDestroyed();
    GatherProxies();
    FindContacts();
    Deliver();
}

void PhysicsWorld::DropDestroyed() {
    std::erase_if(entries_, [](const Entry& e) { return !e.collider; });
}

void PhysicsWorld::GatherProxies() {
    const size_t n = entries_.size();
    proxies_.resize(n);
    bounds_.resize(n);
    roles_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Collider& c = *entries_[i].collider;
        Proxy& p = proxies_[i];
        bool on = c.TakesPartInContacts();
        if (on) {
            p.shape = c.WorldVolume();
            on = p.shape.IsFinite();
        }
        p.object = c.gameObject().id();
        p.serial = entries_[i].serial;
        p.trigger = c.IsTriggerVolume();
        roles_[i] = !on ? BroadPhaseRole::Out : (p.trigger ? BroadPhaseRole::Trigger : BroadPhaseRole::Solid);
        if (on) bounds_[i] = p.shape.Bounds();
    }
}

void PhysicsWorld::FindContacts() {
    broadPhase_.ForEachOverlap(bounds_, roles_, [this](uint32_t i, uint32_t j) {
        const Proxy& p = proxies_[i];
        const Proxy& q = proxies_[j];
        if (p.object == q.object) return;
        if (!Overlaps(p.shape, q.shape)) return;
        contacts_.Add(p.serial, i, q.serial, j);
    });
    begun_.clear();
    contacts_.FinishStep([this](uint32_t first, uint32_t second) {
        begun_.push_back({ObjectRef(proxies_[first].object), ObjectRef(proxies_[second].object)});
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

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) const {
    if (!IsFinite(origin) || !IsFinite(direction) || !(maxDistance > 0)) return false;
    Vec3 dir = direction.Normalized();
    if (dir.LengthSquared() == 0) return false;

    const Collider* nearest = nullptr;
    RayEntry best{};
    for (const Entry& e : entries_) {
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
    for (const Entry& e : entries_) {
        Collider* c = e.collider.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        WorldShape shape = c->WorldVolume();
        if (shape.IsFinite() && Overlaps(probe, shape)) out.push_back(c);
    }
    return out.size();
}

std::span<const WorldShape> PhysicsWorld::ObstaclesFor(const CharacterController& mover, const Aabb& region) {
    obstacles_.clear();
    for (const Entry& e : entries_) {
        const Collider* c = e.collider.Get();
        if (!c || c == &mover || c->IsTriggerVolume() || !c->TakesPartInContacts()) continue;
        if (SameHierarchy(c->gameObject(), mover.gameObject())) continue;
        WorldShape shape = c->WorldVolume();
        if (shape.IsFinite() && shape.Bounds().Overlaps(region)) obstacles_.push_back(shape);
    }
    return obstacles_;
}

}  // namespace dh
