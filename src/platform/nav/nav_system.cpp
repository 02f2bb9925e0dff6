#include "platform/nav/nav_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/nav/disc_clearance.h"
#include "platform/nav/internal/plane_geometry.h"
#include "platform/nav/nav_mesh_agent.h"

namespace dh {

using nav::CrowdMember;

namespace {
// Smallest footprint planned for, so a zero radius still has corners to walk round.
constexpr float kMinRadius = 0.01f;
// Once arrived, an agent nudged this far beyond its stopping distance walks back.
constexpr float kArrivalSlack = 0.1f;
// Game seconds between plans made because the agent was pushed out of sight of its corner.
constexpr float kLostPathReplanWait = 0.25f;
// Pushes into the area after moving, and rounds of agent separation per step.
constexpr int kAreaPasses = 2;
constexpr int kSeparationRounds = 4;
// Share of a push taken by walking and by standing agents.
constexpr float kWalkerGive = 1.0f;
constexpr float kStanderGive = 0.25f;
// Below this speed an agent no longer turns its object.
constexpr float kTurnSpeed = 0.05f;
// A goal that moved less than this keeps its agent's way, only the end moves.
constexpr float kGoalFollowDistance = 0.5f;

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
    Vec2 d = target - current;
    float dist = nav::Length(d);
    if (dist <= maxDelta || dist < 1e-7f) return target;
    return current + d * (maxDelta / dist);
}

float PlanRadius(const NavMeshAgent& agent) {
    return std::max(agent.radius, kMinRadius);
}
}  // namespace

NavSystem& NavSystem::Of(World& world) {
    if (NavSystem* system = world.GetSystem<NavSystem>()) return *system;
    return world.AddSystem<NavSystem>();
}

void NavSystem::SetArea(NavArea area) {
    area_ = std::move(area);
    hasArea_ = true;
    graphs_.clear();
    for (ClearGoalEntry& entry : clearGoals_) entry.radius = -1;
    for (Ref<NavMeshAgent>& ref : agents_)
        if (NavMeshAgent* agent = ref.Get(); agent && agent->hasDestination_) agent->replan_ = true;
}

void NavSystem::ClearArea() {
    SetArea(NavArea{});
    hasArea_ = false;
}

Vec3 NavSystem::NearestStandingPoint(Vec3 point, float radius) const {
    Vec2 p = nav::NearestClearPoint(area_, nav::ToPlane(point), std::max(radius, 0.0f));
    return {p.x, hasArea_ ? area_.floorY() : point.y, p.y};
}

size_t NavSystem::agentCount() const {
    return static_cast<size_t>(
        std::count_if(agents_.begin(), agents_.end(), [](const auto& r) { return bool(r); }));
}

void NavSystem::Register(NavMeshAgent& agent) {
    agents_.push_back(Ref<NavMeshAgent>(&agent));
    stepped_.reserve(agents_.size());
    crowd_.Reserve(agents_.size());
}

nav::VisibilityGraph& NavSystem::GraphFor(float radius) {
    for (auto& graph : graphs_)
        if (graph->radius() == radius) return *graph;
    graphs_.push_back(std::make_unique<nav::VisibilityGraph>(area_, radius));
    return *graphs_.back();
}

void NavSystem::AfterUpdate(World& world) {
    Step(world.time().deltaTime());
}

void NavSystem::Step(float deltaTime) {
    if (!(deltaTime > 0) || !std::isfinite(deltaTime)) return;

    crowd_.Clear();
    stepped_.clear();
    // Gone agents are dropped on the way, so each handle is resolved once.
    size_t kept = 0;
    for (size_t i = 0; i < agents_.size(); ++i) {
        NavMeshAgent* live = agents_[i].Get();
        if (!live) continue;
        agents_[kept++] = agents_[i];
        NavMeshAgent& agent = *live;
        bool active = agent.gameObject().activeInHierarchy();
        if (!active || !agent.enabled()) {
            agent.stepping_ = false;
            agent.velocity_ = {};
            // Switched off on an active object: it holds its place and the others go round it.
            if (active) {
                CrowdMember still;
                still.position = nav::ToPlane(agent.transform().position());
                still.radius = std::max(agent.radius, 0.0f);
                still.give = 0;
                crowd_.Add(still);
                stepped_.push_back(nullptr);
            }
            continue;
        }
        Vec3 p = agent.transform().position();
        if (!agent.stepping_) {
            // Back on: start from wherever the object was put meanwhile.
            agent.stepping_ = true;
            agent.velocity_ = {};
            if (agent.hasDestination_) agent.replan_ = true;
        }
        agent.position_ = nav::ToPlane(p);
        agent.height_ = hasArea_ ? area_.floorY() : p.y;
        CrowdMember member;
        member.position = agent.position_;
        member.radius = std::max(agent.radius, 0.0f);
        Aim(agent, member, deltaTime);
        crowd_.Add(member);
        stepped_.push_back(&agent);
    }
    agents_.resize(kept);

    crowd_.Steer();
    auto members = crowd_.members();
    for (size_t i = 0; i < members.size(); ++i)
        if (stepped_[i]) Move(*stepped_[i], members[i], deltaTime);
    crowd_.Separate(area_, kSeparationRounds);
    for (size_t i = 0; i < members.size(); ++i)
        if (stepped_[i]) Finish(*stepped_[i], members[i], deltaTime);
}

Vec2 NavSystem::ClearGoal(Vec3 destination, float radius) {
    for (const ClearGoalEntry& entry : clearGoals_)
        if (entry.radius == radius && entry.destination == destination) return entry.clear;
    ClearGoalEntry& entry = clearGoals_[nextClearGoal_++ % std::size(clearGoals_)];
    entry = {destination, radius, nav::NearestClearPoint(area_, nav::ToPlane(destination), radius)};
    return entry.clear;
}

void NavSystem::Replan(NavMeshAgent& agent, float radius) {
    nav::VisibilityGraph& graph = GraphFor(radius);
    // Plan from a clear spot: crowding may have squeezed the agent against something.
    Vec2 start = agent.position_;
    if (!nav::DiscClear(area_, start, radius)) start = nav::NearestClearPoint(area_, start, radius);
    agent.path_.Plan(graph, start, ClearGoal(agent.destination_, radius));
    agent.replan_ = false;
    agent.plannedRadius_ = radius;
    agent.plannedGoal_ = agent.destination_;
}

bool NavSystem::FollowMovedGoal(NavMeshAgent& agent, float radius, bool& endInSight) {
    nav::AgentPath& path = agent.path_;
    if (path.empty() || !path.reachesGoal() || agent.plannedRadius_ != radius) return false;
    if (nav::Distance(nav::ToPlane(agent.destination_), nav::ToPlane(agent.plannedGoal_)) >
        kGoalFollowDistance)
        return false;
    Vec2 goal = ClearGoal(agent.destination_, radius);
    const Vec2 from = path.BeforeEnd(agent.position_);
    if (!nav::SweepClear(area_, from, goal, radius)) return false;
    path.MoveEnd(goal);
    agent.replan_ = false;
    endInSight = from == agent.position_;
    return true;
}

void NavSystem::Aim(NavMeshAgent& agent, CrowdMember& member, float deltaTime) {
    member.settledBefore = agent.arrived_;
    if (!agent.hasDestination_) {
        agent.arrived_ = false;
        member.give = kStanderGive;
        return;
    }
    const float radius = PlanRadius(agent);
    const Vec2 p = agent.position_;
    // Set when following the moved goal has just found the path's end in sight from here (then
    // the end is the corner walked to, and needs no second look).
    bool endInSight = false;
    if (agent.replan_ || agent.plannedRadius_ != radius)
        if (!agent.replan_ || !FollowMovedGoal(agent, radius, endInSight)) Replan(agent, radius);
    agent.replanWait_ = std::max(0.0f, agent.replanWait_ - deltaTime);
    agent.path_.Advance(area_, p, radius);
    if (agent.replanWait_ <= 0 && !endInSight && nav::DistanceSquared(p, agent.path_.Target()) > 1e-8f &&
        !nav::SweepClear(area_, p, agent.path_.Target(), radius)) {
        // Pushed out of sight of the next corner: find the way from here.
        Replan(agent, radius);
        agent.path_.Advance(area_, p, radius);
        agent.replanWait_ = kLostPathReplanWait;
    }

    const float stop = std::max(agent.stoppingDistance, 0.0f);
    // One length for the distance left, the distance to the corner and the heading (the same
    // sums as Remaining, Distance and Normalized).
    const Vec2 toTarget = agent.path_.Target() - p;
    const float toTargetLength = nav::Length(toTarget);
    member.hasGoal = true;
    member.goal = agent.path_.End();
    member.remaining = toTargetLength + agent.path_.BeyondTarget();
    agent.arrived_ = member.remaining <= stop || (agent.arrived_ && member.remaining <= stop + kArrivalSlack);
    member.settled = agent.arrived_;
    member.give = agent.arrived_ || agent.isStopped ? kStanderGive : kWalkerGive;
    if (agent.arrived_ || agent.isStopped) return;

    member.toTarget = toTargetLength;
    member.heading = toTargetLength > 1e-6f ? toTarget * (1.0f / toTargetLength) : Vec2{};
    // Brake so as to stand still where the stopping distance begins.
    float room = member.remaining - stop;
    member.speed =
        std::min(std::max(agent.speed, 0.0f), std::sqrt(2 * std::max(agent.acceleration, 0.0f) * room));
    if (member.heading.x == 0 && member.heading.y == 0) member.speed = 0;
}

void NavSystem::Move(NavMeshAgent& agent, CrowdMember& member, float deltaTime) {
    // Settling against the crowd counts as arriving.
    agent.arrived_ = member.settled;
    const Vec2 start = agent.position_;
    Vec2 velocity = MoveTowards(agent.velocity_, member.heading * member.speed,
                                std::max(agent.acceleration, 0.0f) * deltaTime);
    if (member.settled) velocity = {};
    Vec2 step = velocity * deltaTime;
    if (member.hasGoal && !member.settled && !agent.isStopped) {
        float room = std::max(member.remaining - std::max(agent.stoppingDistance, 0.0f), 0.0f);
        float length = nav::Length(step);
        if (length > room) step = step * (room / length);
    }
    member.position = nav::PushIntoClear(area_, start + step, member.radius, kAreaPasses);
}

void NavSystem::Finish(NavMeshAgent& agent, const CrowdMember& member, float deltaTime) {
    Vec2 p = nav::IsFinite(member.position) ? member.position : agent.position_;
    // What it really did: sliding along walls and pressing into a crowd show. Standing agents
    // jostled by others still read as standing.
    agent.velocity_ = member.settled ? Vec2{} : (p - agent.position_) * (1.0f / deltaTime);
    agent.position_ = p;
    Transform& transform = agent.transform();
    transform.SetPosition({p.x, agent.height_, p.y});
    if (!agent.updateRotation) return;
    if (nav::LengthSquared(agent.velocity_) < kTurnSpeed * kTurnSpeed) return;
    Quat facing = Quat::LookRotation({agent.velocity_.x, 0, agent.velocity_.y});
    transform.SetRotation(
        RotateTowards(transform.rotation(), facing, std::max(agent.angularSpeed, 0.0f) * deltaTime));
}

}  // namespace dh
