// The shipped player content: the tuning file with its error messages, the animation graph's
// combo states and events, and the character tree every skin's template builds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_setup.h"
#include "economy/shop_catalogue.h"
#include "platform/anim/animator_graph_asset.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/json_reader.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/sphere_collider.h"
#include "player/kick.h"
#include "player/kick_event_relay.h"
#include "player/shield.h"
#include "player/weapon_collision_handler.h"
#include "player_fixture.h"

namespace dh::testing {
namespace {

// Each case breaks one thing in an otherwise valid tuning text. The text comes from the string, so
// the path handed to Parse serves as the name that the error must report.
TEST(PlayerTuningFile, BadValuesNameTheFileAndTheField) {
    // Valid nested objects, shared by the cases that go wrong at the top level. The cases with a
    // bad nested value spell these objects out again with that one value changed.
    const std::string shape =
        R"("body": {"radius": 0.4, "height": 1.8}, "sword": {"center": [0, 1, 1], "radius": 0.1, "length": 1},
           "shield": {"center": [0, 1, 0.5], "size": [1, 1, 0.2]}, "foot": {"center": [0, 0.5, 0.8], "radius": 0.3},
           "enemySlots": {"count": 4, "radius": 2})";
    // Leaves out staminaCost on purpose, so each case decides whether and how to give it. The
    // trailing comma means another member must follow.
    const std::string feel = R"("walkSpeed": 4, "rotateSpeed": 8, "attackTime": 1, )";
    struct Case {
        std::string json;
        std::string field;
    };
    // In order: a required key missing, a zero cost, an unknown key, a vector with two numbers
    // instead of three, a zero box side and a zero count. Keys are case-sensitive: "walkspeed" is
    // reported although the correct "walkSpeed" is there too. A nested field is named by its
    // dotted path, such as "sword.center".
    const std::vector<Case> cases{
        {"{" + feel + shape + "}", "staminaCost"},
        {R"({"staminaCost": 0, )" + feel + shape + "}", "staminaCost"},
        {R"({"staminaCost": 2, "walkspeed": 4, )" + feel + shape + "}", "walkspeed"},
        {R"({"staminaCost": 2, )" + feel +
             R"("body": {"radius": 0.4, "height": 1.8}, "sword": {"center": [0, 1], "radius": 0.1, "length": 1},
                "shield": {"center": [0, 1, 0.5], "size": [1, 1, 0.2]}, "foot": {"center": [0, 0.5, 0.8], "radius": 0.3},
                "enemySlots": {"count": 4, "radius": 2}})",
         "sword.center"},
        {R"({"staminaCost": 2, )" + feel +
             R"("body": {"radius": 0.4, "height": 1.8}, "sword": {"center": [0, 1, 1], "radius": 0.1, "length": 1},
                "shield": {"center": [0, 1, 0.5], "size": [1, 0, 0.2]}, "foot": {"center": [0, 0.5, 0.8], "radius": 0.3},
                "enemySlots": {"count": 4, "radius": 2}})",
         "shield.size"},
        {R"({"staminaCost": 2, )" + feel +
             R"("body": {"radius": 0.4, "height": 1.8}, "sword": {"center": [0, 1, 1], "radius": 0.1, "length": 1},
                "shield": {"center": [0, 1, 0.5], "size": [1, 1, 0.2]}, "foot": {"center": [0, 0.5, 0.8], "radius": 0.3},
                "enemySlots": {"count": 0, "radius": 2}})",
         "enemySlots.count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            PlayerTuning::FromJson(JsonReader::Parse(c.json, "player/tuning.json"));
            // Reached only when parsing succeeds. It records the failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "expected an AssetError";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.File(), "player/tuning.json");
            EXPECT_EQ(e.Field(), c.field) << e.what();
        }
    }
}

// Throws on an unknown name, because a negative index cast to size_t would read far outside the
// list. The result refers into the layer, so the graph must outlive it.
const AnimatorState& StateOf(const AnimatorLayer& layer, std::string_view name) {
    const int i = layer.FindState(name);
    if (i < 0) throw std::runtime_error("no state " + std::string(name));
    return layer.states[static_cast<size_t>(i)];
}

// Keeps the stored order of the events, so comparing the result checks their sequence as well as
// their names.
std::vector<std::string> Calls(const AnimatorState& state) {
    std::vector<std::string> out;
    for (const AnimationEvent& e : state.events) out.push_back(e.operation);
    return out;
}

// A state holds its callbacks as indices into the graph's list, so the name is resolved to an
// index first. A name the graph lacks gives false.
bool HasCallback(const AnimatorGraph& graph, const AnimatorState& state, std::string_view name) {
    const int i = graph.FindCallback(name);
    return i >= 0 && std::find(state.callbacks.begin(), state.callbacks.end(), i) != state.callbacks.end();
}

TEST(PlayerAnimationGraph, TheComboStepsSwitchTheSwordAndCheckNearTheirEnd) {
    AssetLibrary assets(DUELHALL_SOURCE_DIR "/assets");
    const auto graph = LoadAnimatorGraph(assets, kPlayerAnimatorResource);
    const AnimatorLayer& base = graph->layers().at(0);
    for (const char* name : {"Attack1", "Attack2", "Attack3"}) {
        SCOPED_TRACE(name);
        const AnimatorState& step = StateOf(base, name);
        EXPECT_GE(step.length, 0.5f);
        EXPECT_LE(step.length, 0.8f);
        EXPECT_EQ(Calls(step), (std::vector<std::string>{"EnableCollider", "DisableCollider", "CheckCombo"}));
        // The last event is CheckCombo, as the list above expects. Its time is taken as a share of
        // the step: in a 0.6 s step a check at 0.48 s gives 0.8, which passes. It must come before
        // the end, yet late enough to leave time for booking the next tap.
        const float check = step.events.back().time / step.length;
        EXPECT_GE(check, 0.7f);
        EXPECT_LT(check, 1.0f);
        // The check leaves a booked step that cannot be paid hanging, so each step also needs a
        // callback that can end the combo.
        EXPECT_TRUE(HasCallback(*graph, step, "ResetCombo"));
    }
    // The kick begins by switching off the collider that the attack steps switch on, so a swing
    // cut short by a kick does not stay live.
    EXPECT_EQ(Calls(StateOf(base, "Kick")),
              (std::vector<std::string>{"DisableCollider", "EnableKickCollider", "DisableKickCollider"}));
    // These states can cut into a combo. Entering one clears the Attack integer and the click
    // count at once, so no booked step is left over.
    for (const char* name : {"Kick", "Hit", "ShieldHit", "Death"})
        EXPECT_TRUE(HasCallback(*graph, StateOf(base, name), "ResetVars")) << name;
}

using PlayerTemplateTree = PlayerFixture;

// Builds every skin beside the scene's own player and runs no frame in between, so the checks see
// each character just as Instantiate leaves it.
TEST_F(PlayerTemplateTree, EverySkinBuildsTheFullCharacter) {
    Open();
    const std::vector<SceneTemplate> templates = PlayerTemplates(world);
    // One template per skin, in the same order as the catalogue's characters: the index is used
    // for both below.
    ASSERT_EQ(templates.size(), assets.Get<BattleSetup>(kBattleSetupResource).playerSkins.size());
    const ShopCatalogue& catalogue = ShopCatalogue::Of(world);
    for (size_t skin = 0; skin < templates.size(); ++skin) {
        SCOPED_TRACE(templates[skin].name);
        // The copies stay in the world during the loop, so they stand 5 units apart: skin 0 at x =
        // 20, skin 2 at x = 30.
        SceneObject& root = world.Instantiate(
            templates[skin], Vec3{20.0f + 5.0f * static_cast<float>(skin), 0, 20}, Quat::Identity());
        Player& p = *root.GetComponent<Player>();
        EXPECT_TRUE(root.CompareTag("Player"));
        EXPECT_EQ(root.components().front().get(), &p) << "Player starts first";
        EXPECT_FLOAT_EQ(p.characterData.health, catalogue.characterData.at(skin).health);
        EXPECT_NE(root.GetComponent<WeaponCollisionHandler>(), nullptr);
        EXPECT_NE(root.GetComponent<KickEventRelay>()->kick.Get(), nullptr);
        EXPECT_EQ(root.GetComponent<ComboController>()->anim.Get(), root.GetComponent<Animator>());

        SceneObject& rack = *p.weaponsParent.Get();
        // Stops the test on a mismatch, since the loop uses one index for both the rack's children
        // and the catalogue's weapons.
        ASSERT_EQ(rack.childCount(), catalogue.weaponsData.size());
        for (size_t w = 0; w < rack.childCount(); ++w) {
            SceneObject& sword = *rack.Child(w);
            EXPECT_TRUE(sword.CompareTag("Weapon"));
            EXPECT_EQ(sword.GetComponent<Weapon>()->possesion, Possesion::Player);
            EXPECT_FLOAT_EQ(sword.GetComponent<Weapon>()->weaponData.damageAmount,
                            catalogue.weaponsData[w].damageAmount);
            EXPECT_TRUE(sword.GetComponent<CapsuleCollider>()->isTrigger);
        }
        ASSERT_TRUE(p.shield);
        // The shield sits on its own object but plays its hit reaction on the character's
        // animator, at the root.
        EXPECT_EQ(p.shield->characterAnimator.Get(), root.GetComponent<Animator>());
        SceneObject* foot = root.Find("Foot");
        ASSERT_NE(foot, nullptr);
        EXPECT_TRUE(foot->CompareTag("Foot"));
        EXPECT_TRUE(foot->GetComponent<SphereCollider>()->isTrigger);
        // The foot starts switched off; the kick's animation events turn it on for part of the
        // kick.
        EXPECT_FALSE(foot->GetComponent<SphereCollider>()->enabled());
        // Without this, an empty list would pass the loop below unchecked.
        EXPECT_FALSE(p.enemyPositions.empty());
        for (const EnemyPositions& slot : p.enemyPositions) {
            EXPECT_TRUE(slot.transform);
            EXPECT_FALSE(slot.isOccupied);
        }
    }
}

}  // namespace
}  // namespace dh::testing
