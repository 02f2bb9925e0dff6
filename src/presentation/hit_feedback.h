#pragma once
// What a blow feels like, drawn and never simulated: sparks where a blade lands or meets a shield,
// a light camera shake on a landed or blocked blow and a kick, and when the player is hurt a heavier
// shake, a red pulse at the screen's edge and a shake of the player's health bar. The game calls
// in where blows land; everything else happens here, on unscaled time, so slow motion and pauses
// do not stretch a hit's feel, and from its own random source, so the world's stays untouched.
//
// The shake moves `shakeMount`, a child of the main camera that the picture is drawn from: the
// camera object itself, which the player's controls and the camera rig read, never moves. With the
// saved setting "ReducedMotion" at 1 there is no shake of any kind and no edge pulse.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/single_instance.h"
#include "platform/math/vec.h"
#include "presentation/battle_feel.h"

namespace dh {

class RectTransform;
class SceneObject;

class HitFeedback : public Component, public SingleInstance<HitFeedback> {
  public:
    BattleFeel feel;       // from battle/feel.json, set by the builder
    ObjectRef shakeMount;  // a child of the main camera

    void Awake() override;
    void Start() override;
    void Update() override;
    // The effect layer outlives the scene: a pulse cut short must not stay on the next screen.
    void OnDestroy() override;

    // A player's blade landed on an enemy's body; `killing`: the blow that left it no health.
    void BlowLanded(const SceneObject& blade, const SceneObject& body, bool killing);
    // An enemy's blade landed on the player's body.
    void PlayerHurt(const SceneObject& blade, const SceneObject& body);
    // A blade met a raised shield.
    void BlowBlocked(const SceneObject& blade, const SceneObject& shield);
    // The player's foot met an enemy.
    void KickLanded();

    bool ReducedMotion() const;
    // Left of the running effects, for tests and tools: 0 when none runs.
    float shakeLeft() const { return shakeSeconds_ - shakeAge_; }
    float edgeStrength() const { return edgeStrength_; }

  private:
    void Sparks(const SparkBurstFeel& burst, Vec3 at, Vec3 away);
    void Shake(const ShakeFeel& shake);
    float Unit();  // 0..1 from the own source

    uint32_t noise_ = 0x2545f491u;
    float shakeAge_ = 0, shakeSeconds_ = 0, shakeAmplitude_ = 0, shakeFrequency_ = 0, shakePhase_ = 0;
    float edgeAge_ = 0, edgeStrength_ = 0;
    bool edgeOn_ = false;
    float barAge_ = 0;
    bool barShaking_ = false;
    Vec2 barRest_;
    Ref<RectTransform> bar_;
};

}  // namespace dh
