/*
 * Keeps a list of fighters and turns it into shapes each frame. AddShapes drives it: it adds the
 * meshes when the queue changes, rereads the settings now and then, has Refresh rebuild the list
 * when that has gone stale, then calls Draw on each entry. Draw works out the pose from the
 * animation state and, when a fighter enters a reaction, calls Struck, which leaves time stamps on
 * the struck fighter and its attacker. Later draws compare those stamps with the current time, so
 * no effect needs a timer of its own.
 */
#include "presentation/figure/fighter_figures.h"

#include <algorithm>
#include <cmath>

#include "battle/battle_setup.h"
#include "economy/item_type.h"
#include "enemies/enemy.h"
#include "enemies/enemy_kind.h"
#include "platform/anim/animator.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/asset_library.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/key_value_store.h"
#include "platform/render/mesh_renderer.h"
#include "player/player.h"
#include "presentation/game_settings.h"
#include "presentation/player_mesh.h"

namespace dh {

namespace {

bool IsFighter(const SceneObject& o) {
    return o.GetComponent<Enemy>() || o.GetComponent<Player>();
}

// The index of `o` among its parent's children (the shop's display characters are in skin order).
int ChildIndex(const SceneObject& o) {
    const SceneObject* parent = o.parent();
    // An object without a parent counts as index 0, and so takes the first skin.
    if (!parent) return 0;
    for (size_t i = 0; i < parent->childCount(); ++i)
        if (parent->Child(i) == &o) return static_cast<int>(i);
    return 0;
}

// The states that being hit puts a fighter in. Draw starts a blow's effects only on passing from
// outside this set into it.
bool IsReaction(FigureAction a) {
    return a == FigureAction::Flinch || a == FigureAction::Kicked || a == FigureAction::GuardHit ||
           a == FigureAction::Fall;
}

// The stand-in's colour: the player's body, or an enemy's "Body" child.
Color StandInColour(const SceneObject& root, Color fallback) {
    // The object's own renderer wins; otherwise only direct children are searched, not deeper
    // ones.
    if (const MeshRenderer* r = root.GetComponent<MeshRenderer>()) return r->material.color();
    for (const SceneObject* child : root.children())
        if (child->name() == "Body")
            if (const MeshRenderer* r = child->GetComponent<MeshRenderer>()) return r->material.color();
    return fallback;
}

}  // namespace

// The search runs upwards from the renderer, so parts nested below a fighter are replaced too,
// while an animator on some other kind of object does not hide its renderers.
bool FighterFigures::DrawsInstead(const MeshRenderer& renderer) {
    const Animator* animator = renderer.gameObject().GetComponentInParent<Animator>();
    return (animator && IsFighter(animator->gameObject())) ||
           renderer.gameObject().GetComponentInParent<PlayerMesh>();
}

void FighterFigures::ReadFeel(World& world) {
    if (!feelRead_) {
        // Set before the attempt, so a missing asset is reported once and not on every later read.
        // The reduced-motion setting below is read again on each call.
        feelRead_ = true;
        try {
            feel_ = world.assets().Get<FigureFeel>(kFigureFeelResource);
        } catch (const AssetError& e) {
            // Drawing goes on without the effects rather than stopping the game.
            world.log().Error(e.what());
            feel_ = off_;
        }
    }
    reduced_ = ReducedMotion(world.prefs());
}

void FighterFigures::Refresh(World& world) {
    // AddShapes compares later frames with these two values to decide when the list must be built
    // again.
    seenObjects_ = world.objectCount();
    seenScene_ = world.activeSceneBuildIndex();
    // The old entries move aside to be matched below. Swapping lets both vectors keep their
    // storage from one rebuild to the next.
    previous_.swap(fighters_);
    fighters_.clear();
    const EnemyKindList* kinds = nullptr;
    try {
        kinds = &world.assets().Get<EnemyKindList>(kEnemyKindsResource);
    } catch (const AssetError&) {
        kinds = nullptr;  // the battle reports it; figures fall back to their stand-in's colour
    }
    for (Animator* animator : world.FindObjectsOfType<Animator>()) {
        const SceneObject& o = animator->gameObject();
        Fighter f;
        f.animator = Ref<Animator>(animator);
        f.root = ObjectRef(&o);
        if (const Player* player = o.GetComponent<Player>()) {
            f.player = true;
            f.weapons = player->weaponsParent;
            f.look = PlayerLook(world.prefs().GetInt(kChosenSkinKey, 0), StandInColour(o, Color::White()), 0);
        } else if (o.GetComponent<Enemy>()) {
            const EnemyKind* kind = kinds ? kinds->Find(o.name()) : nullptr;
            f.look = kind ? EnemyLook(kind->name, kind->bodyColor, kind->bodyHeight)
                          : EnemyLook(o.name(), StandInColour(o, Color::White()), 1.8f);
        } else {
            // Animators on anything but a player or an enemy get no figure.
            continue;
        }
        // Shifts the clock given to the pose: the third fighter in the list gets 2 * 0.73 = 1.46.
        f.phase = static_cast<float>(fighters_.size()) * 0.73f;
        // A fighter seen before keeps what is happening to it.
        for (const Fighter& old : previous_)
            if (old.animator == f.animator) {
                // The old entry replaces the new one whole, so the look and phase from the first
                // sighting stay along with the running effects.
                f = old;
                break;
            }
        fighters_.push_back(f);
    }
    // The shop's display character on show, in its skin's colours from the battle's skin list.
    const BattleSetup* setup = nullptr;
    try {
        setup = &world.assets().Get<BattleSetup>(kBattleSetupResource);
    } catch (const AssetError&) {
        setup = nullptr;
    }
    for (PlayerMesh* display : world.FindObjectsOfType<PlayerMesh>()) {
        const SceneObject& o = display->gameObject();
        Fighter f;
        f.root = ObjectRef(&o);
        f.player = f.display = true;
        f.weapons = display->weaponsParent;
        const int skin = ChildIndex(o);
        // A missing list or an index past its end gives white: with three skins, index 3 is
        // already outside.
        const Color colour = setup && static_cast<size_t>(skin) < setup->playerSkins.size()
                                 ? setup->playerSkins[static_cast<size_t>(skin)].color.ToColor()
                                 : Color::White();
        f.look = PlayerLook(skin, colour, 0);
        fighters_.push_back(f);
    }
    previous_.clear();
}

// Runs while the struck fighter's stored state is still the old one. Nothing is drawn here; each
// effect that is switched on just records when it ends or began, and Draw does the rest.
void FighterFigures::Struck(Fighter& struck, FigureAction action, Vec3 position, float now) {
    const FigureFeel& fx = feel();
    const bool blocked = action == FigureAction::GuardHit;
    // The attacker: the nearest fighter of the other side that is mid-swing or kick.
    Fighter* attacker = nullptr;
    // This is a squared distance, so only attackers less than 4 units away count. If none is
    // found, `from` stays at the struck fighter's own position, which the knock-back below has to
    // handle.
    float best = 16;
    Vec3 from = position;
    for (Fighter& other : fighters_) {
        if (&other == &struck || other.player == struck.player) continue;
        const Animator* a = other.animator.Get();
        if (!a) continue;
        const FigureAction act = ActionOf(a->CurrentStateName(0));
        if (!IsStrike(act) && act != FigureAction::Kick) continue;
        const Vec3 p = a->transform().position();
        const float d = (p - position).LengthSquared();
        if (d < best) {
            best = d;
            attacker = &other;
            from = p;
        }
    }
    if (fx.hitStop) {
        for (Fighter* f : {&struck, attacker}) {
            // There may be no attacker, and a fighter that has not been drawn yet has no pose to
            // hold.
            if (!f || !f->drawnOnce) continue;
            f->held = f->drawn;
            f->holdUntil = now + fx.hitStopSeconds;
            // The blend starts where the hold ends. With a stop of 0.1 s and a blend of 0.2 s, a
            // blow at 5.0 holds the pose until 5.1 and blends until 5.3.
            f->blendUntil = f->holdUntil + fx.blendBackSeconds;
        }
    }
    if (fx.flash && !blocked) struck.flashUntil = now + fx.flashSeconds;
    if (fx.shieldFlash && blocked) struck.shieldFlashUntil = now + fx.shieldFlashSeconds;
    if (fx.knockBack) {
        Vec3 away = position - from;
        away.y = 0;
        // With no attacker, or one on the same spot, there is no direction to normalise, so the
        // fighter goes backwards along its own heading instead.
        if (away.LengthSquared() < 1e-6f) {
            const Animator* a = struck.animator.Get();
            away = a ? a->transform().rotation() * Vec3{0, 0, -1} : Vec3{0, 0, -1};
        }
        // A blocked blow pushes half as far, because Draw multiplies the distance by this vector's
        // length.
        struck.knockDirection = away.Normalized() * (blocked ? 0.5f : 1.0f);
        struck.knockAt = now;
    }
}

void FighterFigures::Draw(Fighter& f, DrawQueue& queue, float now) {
    const Animator* animator = f.animator.Get();
    const SceneObject* root = f.root.Get();
    // Only a display character may lack an animator. A fighter that has lost its own is not drawn.
    if (!root || !root->activeInHierarchy() || (!animator && !f.display)) return;
    const FigureFeel& fx = feel();
    // A display character has no animator: it stands ready.
    const std::string_view state = animator ? animator->CurrentStateName(0) : std::string_view("Idle");
    const float t = animator ? animator->NormalizedTime(0) : 0;
    const FigureAction action = ActionOf(state);
    const Transform& tr = root->transform();
    Vec3 position = tr.position();
    const Quat facing = tr.rotation();

    // `f.state` still holds the last drawn state here, so it must be replaced only after the test.
    // Going from one reaction straight to another starts no new effects, and neither does a figure
    // first seen in the middle of one. Clearing the trail keeps two swings from being joined by
    // one ribbon.
    if (state != f.state) {
        if (IsReaction(action) && !IsReaction(ActionOf(f.state)) && f.drawnOnce)
            Struck(f, action, position, now);
        f.state = state;
        f.trailCount = 0;
    }
    if (f.player) {
        // The weapon shown is the one the player chose: the active child of the holder.
        if (const SceneObject* holder = f.weapons.Get())
            for (size_t i = 0; i < holder->childCount(); ++i)
                if (holder->Child(i)->activeSelf()) f.look.weapon = ShopWeapon(static_cast<int>(i));
    }

    FigurePose pose = PoseFor(state, t, now + f.phase);
    // The held pose wins until `holdUntil`; then the weight of the live pose climbs from 0 to 1.
    // With a hold ending at 5.1 and a blend ending at 5.3, the weight at 5.2 is 0.5. The lower
    // limit avoids a division by zero.
    if (now < f.holdUntil)
        pose = f.held;
    else if (now < f.blendUntil)
        pose = BlendPoses(f.held, pose, (now - f.holdUntil) / std::max(f.blendUntil - f.holdUntil, 1e-4f));
    // The pose as shown is kept, not the live one, so a blow landing during a blend freezes what
    // is on screen without a jump.
    f.drawn = pose;
    f.drawnOnce = true;

    if (f.knockAt >= 0 && fx.knockBack) {
        // `u` is the share of the knock-back gone by. The push peaks at u = 0.2 and then returns:
        // at u = 0.6, `out` is 0.5 and the smoothing gives 0.25 * 2 = 0.5, half the distance. Only
        // the local position moves, so the fighter's transform is untouched.
        const float u = (now - f.knockAt) / fx.knockBackSeconds;
        if (u >= 1)
            f.knockAt = -1;
        else {
            // Out fast, back slowly.
            const float out = u < 0.2f ? u / 0.2f : 1 - (u - 0.2f) / 0.8f;
            position = position + f.knockDirection * (fx.knockBackDistance * out * out * (3 - 2 * out));
        }
    }
    FigureTint tint;
    // The body flash stays full until it ends, while the shield's fades evenly to nothing.
    if (now < f.flashUntil) tint.flash = 1;
    if (now < f.shieldFlashUntil)
        tint.shieldFlash = (f.shieldFlashUntil - now) / std::max(fx.shieldFlashSeconds, 1e-4f);

    FigureAnchors anchors;
    DrawFigure(queue, meshes_, f.look, pose, position, facing, tint, &anchors);

    // A soft shadow under the body; a fallen body's lies along it.
    const float k = f.look.height / 1.8f;
    Vec3 shadow = position;
    // The shift backwards grows from t = 0.06 and is complete at t = 0.31, where (0.31 - 0.06) * 4
    // = 1.
    if (action == FigureAction::Fall)
        shadow = shadow + facing * Vec3{0, 0, -0.75f * k * std::clamp((t - 0.06f) * 4, 0.0f, 1.0f)};
    shadow.y += 0.02f;
    queue.Shadow(shadow, 0.62f * k * std::max(f.look.width, 0.9f), 0.5f);

    // The blade's trail through the live part of a swing.
    if (!fx.swingTrail) return;
    const StrikeWindow window = StrikeWindowOf(state);
    // The strike window is widened at both ends: one from 0.30 to 0.50 records samples from 0.22
    // to 0.55.
    const bool swinging = IsStrike(action) && t >= window.from - 0.08f && t <= window.to + 0.05f;
    if (swinging) {
        // When the arrays are full the oldest sample drops out at the front. Samples must stay in
        // order of time, as the cut by age below stops at the first one young enough.
        if (f.trailCount == kTrailSamples) {
            std::move(f.trailBase.begin() + 1, f.trailBase.end(), f.trailBase.begin());
            std::move(f.trailTip.begin() + 1, f.trailTip.end(), f.trailTip.begin());
            std::move(f.trailTime.begin() + 1, f.trailTime.end(), f.trailTime.begin());
            --f.trailCount;
        }
        f.trailBase[f.trailCount] = anchors.bladeBase;
        f.trailTip[f.trailCount] = anchors.bladeTip;
        f.trailTime[f.trailCount] = now;
        ++f.trailCount;
    }
    // This runs after the swing as well, so the trail shortens from its old end once recording
    // stops. Expired samples are skipped, not removed.
    int first = 0;
    while (first < f.trailCount && now - f.trailTime[first] > fx.trailSeconds) ++first;
    const int n = f.trailCount - first;
    // A ribbon needs at least two samples to span any area.
    if (n >= 2) {
        for (int i = 0; i < n; ++i) {
            ribbonA_[i] = f.trailBase[first + i];
            ribbonB_[i] = f.trailTip[first + i];
        }
        const Color colour = meshes_.weapons[static_cast<size_t>(f.look.weapon)].marks
                                 ? meshes_.weapons[static_cast<size_t>(f.look.weapon)].markColour
                                 : Color::FromBytes(235, 240, 255, 255);
        queue.Ribbon(ribbonA_.data(), ribbonB_.data(), n, colour, fx.trailAlpha);
    }
}

// Takes the first active player that has an animator, which leaves out display characters. The
// list is the one AddShapes last built, so there is no focus before that. The position is the
// transform's own, so the view does not follow a knock-back.
bool FighterFigures::ViewFocus(World& /*world*/, Vec3& feet, float& height) {
    for (const Fighter& f : fighters_) {
        const Animator* a = f.animator.Get();
        if (!f.player || !a || !a->gameObject().activeInHierarchy()) continue;
        feet = a->transform().position();
        height = f.look.height;
        return true;
    }
    return false;
}

void FighterFigures::AddShapes(World& world, DrawQueue& queue) {
    // The meshes are added to one particular queue, so another queue needs them added afresh
    // before anything is drawn with them.
    if (meshesQueue_ != &queue) {
        meshes_ = {};
        meshes_.AddTo(queue);
        meshesQueue_ = &queue;
    }
    const float now = static_cast<float>(world.time().unscaledTime());
    // The settings are read at most about twice a second, not every frame.
    if (!feelRead_ || now >= nextPrefsRead_) {
        ReadFeel(world);
        nextPrefsRead_ = now + 0.5f;
    }
    bool stale = world.objectCount() != seenObjects_ || world.activeSceneBuildIndex() != seenScene_;
    // A fighter gone, or the shop showing another display character (the one shown is drawn).
    for (const Fighter& f : fighters_) {
        const SceneObject* root = f.root.Get();
        stale = stale || !root || (f.display ? !root->activeInHierarchy() : !f.animator.Get());
    }
    // The rebuild must come before the drawing, so that this frame already uses the new list.
    if (stale) Refresh(world);
    for (Fighter& f : fighters_) Draw(f, queue, now);
}

}  // namespace dh
