#include "enemies/enemy.h"

#include <algorithm>

#include "battle/event_manager.h"
#include "enemies/enemy_manager.h"
#include "enemies/enemy_states.h"
#include "enemies/state_machine.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/text_label.h"
#include "player/player.h"
#include "player/shield.h"
#include "player/weapon.h"
#include "player/weapon_collision_handler.h"
#include "presentation/damage_number.h"
#include "presentation/game_settings.h"
#include "presentation/hit_feedback.h"
#include "presentation/progress_bar.h"
#include "presentation/slow_motion.h"
#include "presentation/sound_manager.h"

namespace dh {

namespace {
constexpr float kDefenceBoolsSeconds = 1;
constexpr float kDefenceBrokenExtraSeconds = 2;
constexpr float kResetHitSeconds = 1;
// The wall check runs at waist height: a ray along the floor line would graze the walls' bottom
// edges and the body's own lowest point.
constexpr float kWallCheckHeight = 1.0f;
// Nearly stopped: a running enemy in range counts as arrived below this speed.
constexpr float kArrivedSpeed = 0.5f;

}  // namespace

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

const OperationTable* Enemy::Operations() const {
    static const OperationTable table{{"DecreaseTimeScale", Op<&Enemy::DecreaseTimeScale>},
                                      {"IncreaseTimeScale", Op<&Enemy::IncreaseTimeScale>}};
    return &table;
}

// Health is full from creation, not only from the first frame: the roster may hand an enemy a
// blow (a debug kill, a wave spawned mid-frame) before it has started, and starting must not heal
// it again.
void Enemy::Awake() {
    currentHealth_ = maxHealth;
    // At creation, not at start: an enemy made late in a frame (a wave spawned by a delayed call)
    // has its animator stepped before its first start, and that step may already enter a state
    // carrying this callback.
    if (Animator* animator = gameObject().GetComponent<Animator>())
        animator->AddStateCallback(
            "EnemyComboReset",
            {.enter = [](const Animator::StateContext& c) { EnemyComboReset(c.animator); }}, this);
}

void Enemy::Start() {
    // An enemy killed before its first frame already left the roster: it must not answer attacks.
    if (!died_) SubscribeToEvents();
    SceneObject& self = gameObject();
    agent = self.GetComponent<NavMeshAgent>();
    anim = self.GetComponent<Animator>();
    colCharacter = self.GetComponent<CapsuleCollider>();
    wch = self.GetComponent<WeaponCollisionHandler>();
    if (Player* found = world().FindObjectOfType<Player>()) {
        target = ObjectRef(&found->gameObject());
        player = found;
    }
    if (SoundManager* sound = SoundManager::Instance(world()))
        if (AudioSource* source = self.GetComponent<AudioSource>()) sound->enemySource = source;
    BuildStateMachine();
}

void Enemy::BuildStateMachine() {
    stateMachine = std::make_unique<StateMachine>();
    Shield* ownShield = shield.Get();
    const Ref<BoxCollider> shieldCol = ownShield ? ownShield->col : Ref<BoxCollider>{};
    states_ = std::make_unique<EnemyStates>(EnemyStates{
        Idle(*this, agent, target, anim),
        RunToTarget(*this, agent, target, player, anim),
        Attack(*this, agent, weapon, anim),
        Die(*this, anim, colCharacter, shieldCol, healthBar, staminaBar, stateText),
        Defense(colCharacter, shieldCol, anim, wch, world().time()),
        Strafe(agent, anim, world()),
        Hit(*this, anim, agent, target, wch),
    });
    EnemyStates& s = *states_;
    StateMachine& m = *stateMachine;

    // The conditions only read state, so each tests its cheapest terms first: the idle timer
    // before the distance, and the walk over the roster for the attack token last.
    m.AddTransition(s.idle, s.runToTarget, [this, &s] {
        return s.idle.idleTime <= 0 && TargetExists() && !InRangeThisTick() && PlayerEnabled();
    });
    m.AddTransition(s.idle, s.attack, [this, &s] {
        return s.idle.idleTime <= 0 && TargetExists() && PlayerEnabled() && InRangeThisTick() && CanAttack();
    });
    m.AddTransition(s.idle, s.defense, [this] {
        return isPlayerAttacking_ && canDefend_ && InRangeThisTick() && PlayerEnabled();
    });
    m.AddTransition(s.idle, s.strafe, [] { return false; });
    // In range implies a target.
    m.AddTransition(s.runToTarget, s.idle, [this] {
        const NavMeshAgent* a = agent.Get();
        return InRangeThisTick() && (!a || a->velocity().Length() <= kArrivedSpeed);
    });
    m.AddTransition(s.attack, s.idle, [this, &s] {
        return (TargetExists() && !InRangeThisTick()) || s.attack.attackTime <= 0;
    });
    m.AddTransition(s.defense, s.idle, [&s] { return s.defense.defenseTime <= 0; });
    m.AddTransition(s.strafe, s.idle, [&s] { return s.strafe.strafeTime <= 0; });
    m.AddTransition(s.hit, s.idle, [&s] { return s.hit.hitTime <= 0; });
    m.AddTransition(s.strafe, s.defense,
                    [this] { return isPlayerAttacking_ && canDefend_ && PlayerEnabled(); });
    m.AddAnyTransition(s.die, [this] { return currentHealth_ <= 0; });
    m.AddAnyTransition(s.hit, [this] { return isHit; });

    m.SetState(s.idle);
    ShowState();
}

void Enemy::Update() {
    if (!stateMachine) return;
    rangeThisTick_ = kUnknown;
    stateMachine->Tick();
    LookAtTarget();
    ShowState();
}

std::string_view Enemy::stateName() const {
    if (!stateMachine || !states_) return {};
    const IState* current = stateMachine->_currentState;
    const EnemyStates& s = *states_;
    if (current == &s.idle) return "Idle";
    if (current == &s.runToTarget) return "RunToTarget";
    if (current == &s.attack) return "Attack";
    if (current == &s.defense) return "Defense";
    if (current == &s.strafe) return "Strafe";
    if (current == &s.hit) return "Hit";
    if (current == &s.die) return "Die";
    return {};
}

void Enemy::EnemyComboReset(Animator& animator) {
    animator.SetInteger("Attack", 0);
}

Animator* Enemy::animator() const {
    return anim.Get();
}

// The label and the trace change only with the state, so a steady frame writes nothing.
void Enemy::ShowState() {
    const IState* current = stateMachine->_currentState;
    if (current == shownState_) return;
    const std::string_view from = stateName_;
    const std::string_view to = stateName();
    if (TextLabel* label = stateText.Get()) label->SetText(to);
    if (shownState_ && world().trace().enabled())
        world().trace().Emit("state", {{"object", gameObject().name()}, {"from", from}, {"to", to}});
    shownState_ = current;
    stateName_ = to;
}

void Enemy::LookAtTarget() {
    const SceneObject* goal = target.Get();
    const NavMeshAgent* a = agent.Get();
    if (!goal || !a) return;
    Transform& self = transform();
    Vec3 direction = goal->transform().position() - self.position();
    direction.y = 0;
    if (direction.LengthSquared() <= 0) return;
    const float fraction = Clamp01(world().time().deltaTime() * a->angularSpeed);
    self.SetRotation(turn_(self.rotation(), direction, fraction));
}

bool Enemy::TargetExists() const {
    return target.Get() != nullptr;
}

bool Enemy::PlayerEnabled() const {
    const Player* p = player.Get();
    return p && p->enabled();
}

bool Enemy::IsInAttackRange() const {
    return IsInAttackRange(agent.Get());
}

// Several transitions of one state ask; nothing moves while the machine looks for one.
bool Enemy::InRangeThisTick() const {
    if (rangeThisTick_ == kUnknown) rangeThisTick_ = IsInAttackRange() ? kYes : kNo;
    return rangeThisTick_ == kYes;
}

bool Enemy::IsInAttackRange(const NavMeshAgent* a) const {
    const SceneObject* goal = target.Get();
    if (!goal) return false;
    const float reach = (a ? a->stoppingDistance : 0.0f) + kAttackReach;
    return Distance(goal->transform().position(), transform().position()) <= reach;
}

// The attack token: nobody in the roster is attacking.
bool Enemy::CanAttack() const {
    EnemyManager* roster = EnemyManager::Instance(world());
    return !roster || (!roster->holdAttacks && !roster->FindAttacker());
}

void Enemy::SubscribeToEvents() {
    if (EventManager* hub = EventManager::Instance(world()))
        hub->OnPlayerAttack.AddListener(this, &Enemy::SetDefenseBools);
}

void Enemy::TakeDamage(float amount) {
    if (died_) return;
    isHit = true;
    // The killing blow has a sound of its own: the source is busy with one sound at a time.
    const bool killing = currentHealth_ - amount <= 0;
    if (SoundManager* sound = SoundManager::Instance(world()))
        sound->PlayEnemySound(killing ? "Killing Blow" : "Sword Stab");
    PulseForHit(world(), false);
    ShowHealthDeductionUI(amount, killing);
    currentHealth_ -= amount;
    if (ProgressBar* bar = healthBar.Get()) bar->UpdateBar(currentHealth_, maxHealth);
    if (currentHealth_ <= 0) {
        // Once per enemy, however many blows land before the next tick takes it to Die.
        died_ = true;
        EventManager* hub = EventManager::Instance(world());
        if (hub) hub->OnEnemyDied.Invoke();
        if (hub) hub->OnPlayerAttack.RemoveListener(this, &Enemy::SetDefenseBools);
        // May end the wave and spawn the next one before it returns.
        if (EnemyManager* roster = EnemyManager::Instance(world())) roster->RemoveEnemyFromList(enemyIndex);
        return;
    }
    CheckForWalls();
    if (Animator* animator = anim.Get()) animator->SetTrigger("Hit");
}

void Enemy::ShowHealthDeductionUI(float amount, bool killing) {
    SceneObject* parent = canvas.Get();
    SceneObject* place = healthDeductionUIPos.Get();
    if (!healthDeductionUI || !parent || !place) return;
    SceneObject& shown =
        world().Instantiate(healthDeductionUI, place->transform().position(), Quat::Identity(), parent);
    if (DamageNumber* number = shown.GetComponent<DamageNumber>()) number->Show(amount, killing);
}

void Enemy::CheckForWalls() {
    Animator* animator = anim.Get();
    // With root motion already off the ray could only switch it off again; in a crowd, blades
    // meet shields every frame and each ray is a pass over every volume.
    if (!animator || !animator->applyRootMotion()) return;
    RaycastHit hit;
    const Vec3 origin = transform().position() + Vec3::Up() * kWallCheckHeight;
    if (PhysicsWorld::Of(world()).Raycast(origin, -transform().forward(), kWallCheckDistance, hit))
        animator->SetApplyRootMotion(false);
}

// The player's foot: a recoil without damage. A dead body does not react.
void Enemy::OnTriggerEnter(SceneObject& other) {
    if (died_ || !other.CompareTag("Foot")) return;
    // Behind a raised shield the shield answers the foot, with its own sound.
    const Shield* guard = shield.Get();
    const BoxCollider* guardVolume = guard ? guard->col.Get() : nullptr;
    if (!guardVolume || !guardVolume->enabled())
        if (SoundManager* sound = SoundManager::Instance(world())) sound->PlayEnemySound("Kick Hit");
    if (HitFeedback* feel = HitFeedback::Instance(world())) feel->KickLanded();
    CheckForWalls();
    if (Animator* animator = anim.Get()) animator->SetTrigger("Hit");
    isHit = true;
    StartRoutine(ResetHit());
}

void Enemy::SetDefenseBools() {
    isPlayerAttacking_ = true;
    if (defenseBroken) return;
    Random& random = world().random();
    canDefend_ = static_cast<double>(random.Value()) > kDefendAbove;
    if (canDefend_)
        canDodge_ = false;
    else
        canDodge_ = static_cast<double>(random.Value()) > kDodgeAbove;
    StartRoutine(ResetDefenseBools());
}

Routine Enemy::ResetDefenseBools() {
    co_await WaitForSeconds{kDefenceBoolsSeconds};
    canDefend_ = false;
    isHit = false;
    isPlayerAttacking_ = false;
    co_await WaitForSeconds{kDefenceBrokenExtraSeconds};
    defenseBroken = false;
}

Routine Enemy::ResetHit() {
    co_await WaitForSeconds{kResetHitSeconds};
    isHit = false;
}

void Enemy::DecreaseTimeScale() {
    StartRoutine(DecreaseTimeScaleRoutine());
}

void Enemy::IncreaseTimeScale() {
    StartRoutine(IncreaseTimeScaleRoutine());
}

// The shared slow motion: the pull asked for last takes over (see slow_motion.h).
Routine Enemy::DecreaseTimeScaleRoutine() {
    return SlowMotion::SlowDown(world());
}

Routine Enemy::IncreaseTimeScaleRoutine() {
    return SlowMotion::Return(world());
}

}  // namespace dh
