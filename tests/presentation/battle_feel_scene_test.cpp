// The battle's feel in the real battle scene: what a landed, blocked or taken blow shows, what
// reduced motion leaves out, that none of it moves the camera the game reads or draws from the
// world's random source, and that a crowd's over-head plates keep clear of each other.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "battle/level_manager.h"
#include "enemies/enemy.h"
#include "enemies/enemy_manager.h"
#include "platform/assets/asset_library.h"
#include "platform/camera/camera.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/render/effect_layer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_system.h"
#include "player/player.h"
#include "player/shield.h"
#include "player/weapon.h"
#include "presentation/damage_number.h"
#include "presentation/game_ui_manager.h"
#include "presentation/hit_feedback.h"
#include "presentation/overhead_layout.h"
#include "presentation/overhead_plate.h"
#include "presentation/progress_bar.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

constexpr float kDt = 1.0f / 60;

class BattleFeelScene : public ::testing::Test {
  protected:
    Log log;
    MemoryKeyValueStore prefs;
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    World world{{log, prefs, &assets}, 1};

    void Open(Vec2 screen = {1280, 720}) {
        RegisterGameScenes(world);
        UiSystem::Of(world).SetScreenSize(screen);
        world.OpenFirstScene(kGameplaySceneName);
        Seconds(0.1f);
        ASSERT_NE(feedback(), nullptr);
        ASSERT_NE(player(), nullptr);
        ASSERT_FALSE(EnemyManager::Instance(world)->enemies.empty());
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(std::lround(s / kDt)); ++i) world.Step(kDt);
    }
    HitFeedback* feedback() { return HitFeedback::Instance(world); }
    Player* player() { return world.FindObjectOfType<Player>(); }
    Enemy& enemy(size_t i = 0) { return *EnemyManager::Instance(world)->enemies.at(i).Get(); }
    // Three more of the first enemy, then all four one behind another 3 m ahead of the player,
    // 0.8 m apart and slightly staggered; `farthestFirst` puts the roster's first at the back.
    void LineUpFourEnemies(bool farthestFirst) {
        EnemyManager& roster = *EnemyManager::Instance(world);
        Wave more;
        more.enemyTemplates.assign(3, LevelManager::Instance(world)->levels[0].waves[0].enemyTemplates.at(0));
        roster.SpawnEnemies(more);
        ASSERT_EQ(roster.enemies.size(), 4u);
        const Vec3 here = player()->transform().position();
        for (size_t i = 0; i < 4; ++i) {
            const size_t rank = farthestFirst ? 3 - i : i;
            enemy(i).transform().SetPosition(
                here + Vec3{0.2f * static_cast<float>(i % 2), 0, 3 + 0.8f * static_cast<float>(rank)});
        }
    }
    SceneObject& blade() { return player()->weapon->gameObject(); }
    const Camera& camera() { return *Camera::main(world); }
    Vec3 mountOffset() { return feedback()->shakeMount.Get()->transform().localPosition(); }
    size_t sparks() { return EffectLayer::Of(world).sparks().size(); }
    RectTransform& healthBar() {
        return *GameUIManager::Instance(world)->healthBar->gameObject().GetComponent<RectTransform>();
    }
};

TEST_F(BattleFeelScene, ALandedBlowSparksAndShakesTheDrawnViewWhileTheCameraHoldsItsPose) {
    Open();
    const BattleFeel& feel = feedback()->feel;
    ASSERT_EQ(camera().viewPoint.Get(), feedback()->shakeMount.Get())
        << "the picture is drawn from the mount";
    Random untouched = world.random();

    feedback()->BlowLanded(blade(), enemy().gameObject(), false);
    EXPECT_EQ(sparks(), static_cast<size_t>(feel.sparks.landed.count));
    world.Step(kDt);
    EXPECT_GT(mountOffset().Length(), 0) << "shaking";
    EXPECT_LE(mountOffset().Length(), feel.cameraShake.light.amplitude * 1.26f);
    // The camera object is where the rig put it: the follow camera's own pose.
    const Transform& rig = camera().transform();
    EXPECT_EQ(camera().viewTransform().rotation(), rig.rotation()) << "a shake moves, it does not turn";
    EXPECT_NE(camera().viewTransform().position(), rig.position());

    Seconds(0.35f);
    EXPECT_EQ(sparks(), 0u) << "sparks live at most 0.3 s";
    EXPECT_EQ(mountOffset(), Vec3::Zero()) << "the shake has ended exactly at rest";
    EXPECT_EQ(world.random().NextU32(), untouched.NextU32()) << "the game's random source did not move";
}

TEST_F(BattleFeelScene, TakingABlowPulsesTheEdgeAndShakesTheBarThenRestoresIt) {
    Open();
    const Vec2 rest = healthBar().anchoredPosition;
    feedback()->PlayerHurt(enemy().weapon->gameObject(), player()->gameObject());
    Seconds(0.1f);
    EXPECT_GT(feedback()->edgeStrength(), 0.1f);
    EXPECT_GT(EffectLayer::Of(world).edgeStrength, 0.1f);
    EXPECT_NE(healthBar().anchoredPosition, rest);
    EXPECT_GT(feedback()->shakeLeft(), 0);
    Seconds(0.5f);
    EXPECT_EQ(EffectLayer::Of(world).edgeStrength, 0);
    EXPECT_EQ(healthBar().anchoredPosition, rest);
    EXPECT_EQ(mountOffset(), Vec3::Zero());
}

TEST_F(BattleFeelScene, LeavingTheBattleMidPulseLeavesNoEdgeOrRingOnTheNextScreen) {
    Open();
    feedback()->PlayerHurt(enemy().weapon->gameObject(), player()->gameObject());
    enemy().isAttacking = true;
    Seconds(0.05f);
    ASSERT_GT(EffectLayer::Of(world).edgeStrength, 0);
    ASSERT_FALSE(EffectLayer::Of(world).rings().empty());
    world.LoadScene(kMenuSceneName);
    Seconds(0.1f);
    EXPECT_EQ(EffectLayer::Of(world).edgeStrength, 0);
    EXPECT_TRUE(EffectLayer::Of(world).rings().empty());
}

TEST_F(BattleFeelScene, ReducedMotionKeepsSparksAndDropsEveryShakeAndFlash) {
    prefs.SetInt(std::string(BattleFeel::kReducedMotionSetting), 1);
    Open();
    const Vec2 rest = healthBar().anchoredPosition;
    feedback()->PlayerHurt(enemy().weapon->gameObject(), player()->gameObject());
    feedback()->BlowBlocked(blade(), enemy().shield->gameObject());
    feedback()->KickLanded();
    EXPECT_GT(sparks(), 0u);
    for (int i = 0; i < 6; ++i) {
        world.Step(kDt);
        EXPECT_EQ(mountOffset(), Vec3::Zero());
        EXPECT_EQ(EffectLayer::Of(world).edgeStrength, 0);
        EXPECT_EQ(healthBar().anchoredPosition, rest);
    }
}

TEST_F(BattleFeelScene, DamageNumbersRiseFadeAndStayAsIndicators) {
    Open();
    Enemy& e = enemy();
    SceneObject& canvas = *e.canvas.Get();
    const size_t before = canvas.childCount();
    e.TakeDamage(1.5f);
    ASSERT_EQ(canvas.childCount(), before + 1);
    SceneObject& indicator = *canvas.Child(before);
    const TextLabel& label = *indicator.Child(0)->GetComponent<TextLabel>();  // the face over its shadow
    const RectTransform& rect = *indicator.GetComponent<RectTransform>();
    EXPECT_EQ(label.text, "-1.5");
    const float startY = rect.anchoredPosition.y;
    Seconds(0.4f);
    EXPECT_GT(rect.anchoredPosition.y, startY + 10) << "rises";
    EXPECT_GT(label.color.a, 0);
    Seconds(0.6f);
    EXPECT_EQ(label.color.a, 0) << "faded";
    EXPECT_EQ(indicator.GetComponent<TextLabel>()->color.a, 0) << "and its shadow";
    EXPECT_TRUE(indicator.GetComponent<DamageNumber>()->finished());
    EXPECT_EQ(canvas.childCount(), before + 1) << "the indicator itself stays";

    // The killing blow's number is larger and of its own colour.
    e.TakeDamage(e.currentHealth());
    const TextLabel& last = *canvas.Child(canvas.childCount() - 1)->Child(0)->GetComponent<TextLabel>();
    EXPECT_GT(last.fontSize, label.fontSize);
    EXPECT_EQ(last.color, feedback()->feel.damageNumbers.killColour);
}

// Every plate is clear of all nearer ones, or faded.
void ExpectNoPlateCoversANearerOne(const OverheadLayout& layout) {
    const auto& placed = layout.placed();
    for (size_t a = 0; a < placed.size(); ++a)
        for (size_t b = a + 1; b < placed.size(); ++b) {
            const Rect& ra = placed[a].rect;
            const Rect& rb = placed[b].rect;
            const bool overlap = ra.xMin() < rb.xMax() && rb.xMin() < ra.xMax() && ra.yMin() < rb.yMax() &&
                                 rb.yMin() < ra.yMax();
            EXPECT_FALSE(overlap && !placed[b].faded) << a << " and " << b << " overlap unfaded";
        }
}

// Four enemies standing one behind another in front of the camera, on a phone held upright.
TEST_F(BattleFeelScene, ACrowdsPlatesNeverCoverEachOtherAndTheAttackerIsMarked) {
    Open({390, 844});
    ASSERT_NO_FATAL_FAILURE(LineUpFourEnemies(false));
    for (size_t i = 0; i < 4; ++i) enemy(i).isAttacking = i == 2;
    world.Step(kDt);

    const OverheadLayout& layout = *world.FindObjectOfType<OverheadLayout>();
    ASSERT_EQ(layout.placed().size(), 4u);
    ExpectNoPlateCoversANearerOne(layout);
    int faded = 0;
    for (const OverheadLayout::Placed& p : layout.placed()) faded += p.faded;
    EXPECT_LE(faded, 1) << "lifting, not fading, keeps most of a line of four apart";
    int attackerOrder = 0, highestOther = -1000;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(enemy(i).staminaBar->gameObject().activeSelf()) << "the never-filled bar is hidden";
        const int order = enemy(i).canvas.Get()->GetComponent<Canvas>()->sortingOrder;
        EXPECT_LT(order, 0) << "under the battle screen";
        if (enemy(i).isAttacking)
            attackerOrder = order;
        else
            highestOther = std::max(highestOther, order);
    }
    EXPECT_GT(attackerOrder, highestOther) << "the attacker's warning draws over every other plate";
    ASSERT_EQ(EffectLayer::Of(world).rings().size(), 1u);
    EXPECT_NEAR(EffectLayer::Of(world).rings()[0].centre.z, enemy(2).transform().position().z, 0.01f);

    for (size_t i = 0; i < 4; ++i) enemy(i).isAttacking = false;
    world.Step(kDt);
    EXPECT_TRUE(EffectLayer::Of(world).rings().empty()) << "no ring while nobody may attack";
}

// A pack of enemies whose plates are tested against dozens of nearer ones, in blocks and one by
// one: however many came before, a plate is kept off every one of them or faded.
TEST_F(BattleFeelScene, APacksPlatesStayClearOfEveryNearerOne) {
    Open();
    EnemyManager& roster = *EnemyManager::Instance(world);
    Wave more;
    more.enemyTemplates.assign(29, LevelManager::Instance(world)->levels[0].waves[0].enemyTemplates.at(0));
    roster.SpawnEnemies(more);
    ASSERT_EQ(roster.enemies.size(), 30u);
    const Vec3 here = player()->transform().position();
    for (size_t i = 0; i < 30; ++i)
        enemy(i).transform().SetPosition(
            here + Vec3{1.0f * static_cast<float>(i % 6) - 2.5f, 0, 3 + 1.5f * static_cast<float>(i / 6)});
    world.Step(kDt);

    const OverheadLayout& layout = *world.FindObjectOfType<OverheadLayout>();
    ASSERT_GT(layout.placed().size(), 16u);
    ExpectNoPlateCoversANearerOne(layout);
    int faded = 0;
    for (const OverheadLayout::Placed& p : layout.placed()) faded += p.faded;
    EXPECT_LT(faded, static_cast<int>(layout.placed().size())) << "a pack is not faded whole";
}

// A plate is where its rectangle says on every frame, however its enemy moves or turns, whether or
// not the frame placed it again: the place it keeps is stored against its enemy's body.
TEST_F(BattleFeelScene, EveryPlateStaysOverTheRectangleItWasPlacedAtAsEnemiesMoveAndTurn) {
    Open();
    // The roster's first is the farthest: the layout's order is not the roster's.
    ASSERT_NO_FATAL_FAILURE(LineUpFourEnemies(true));
    // Stopped game time: nobody moves or turns but as the test says, so most frames keep most plates.
    world.time().SetTimeScale(0);
    const Vec2 screen = UiSystem::Of(world).screenSize();
    const OverheadLayout& layout = *world.FindObjectOfType<OverheadLayout>();
    int stacked = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // A turn on the spot, which does not change where the feet are seen, and a step aside.
        if (frame % 10 == 5) {
            Transform& far = enemy(0).transform();
            far.SetRotation(Quat::Euler(0, 35.0f * static_cast<float>(frame), 0) * far.rotation());
        }
        if (frame % 10 == 8) enemy(2).transform().Translate({0.05f, 0, 0});
        world.Step(kDt);
        const Transform& eye = camera().transform();
        const float tanHalf = std::tan(camera().viewFieldOfView() * 0.5f * kDegToRad);
        ASSERT_FALSE(layout.placed().empty());
        for (const OverheadLayout::Placed& p : layout.placed()) {
            const Vec3 local = eye.rotation().Inverse() * (p.plate->transform().position() - eye.position());
            const float x = (local.x / (local.z * tanHalf * screen.x / screen.y) * 0.5f + 0.5f) * screen.x;
            const float y = (local.y / (local.z * tanHalf) * 0.5f + 0.5f) * screen.y;
            // The plate's origin is the middle of its rectangle across, 9 of its 116 units up.
            EXPECT_NEAR(x, p.rect.center().x, 0.5f) << "frame " << frame;
            EXPECT_NEAR(y, p.rect.y + 9 * p.rect.width / 116, 0.5f) << "frame " << frame;
            const Vec3 lifted =
                p.plate->transform().position() - p.plate->gameObject().parent()->transform().position();
            stacked += std::abs(lifted.x) + std::abs(lifted.z) > 0.01f;
        }
    }
    EXPECT_GT(stacked, 0) << "some plates were moved off nearer ones, so a turn moves what is kept";
}

}  // namespace
}  // namespace dh
