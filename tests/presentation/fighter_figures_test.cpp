// The battle's fighters drawn as figures from the real Gameplay scene: one figure (with its
// shadow) per fighter in place of its stand-in shapes, and the felt side of a blow, which the
// saved reduced-motion setting switches off.

#include <gtest/gtest.h>

#include <string>

#include "enemies/enemy.h"
#include "figure_recorder.h"
#include "platform/anim/animator.h"
#include "platform/assets/asset_error.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/json_reader.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/render/mesh_renderer.h"
#include "player/player.h"
#include "presentation/figure/fighter_figures.h"
#include "presentation/player_mesh.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

using test::RecordingQueue;

// Opens the real battle and draws its fighters into a recording queue that the tests count. The
// world moves only when stepped, and the queue changes only on Draw, so a test steps first and
// then draws.
class FighterFiguresInBattle : public testing::Test {
  protected:
    // A failed assertion here returns from Open alone, not from the test that called it.
    void Open() {
        RegisterGameScenes(world);
        world.OpenFirstScene(kGameplaySceneName);
        // Long enough for the first wave to be in the arena.
        for (int i = 0; i < 180 && world.FindObjectsOfType<Enemy>().empty(); ++i) world.Step(1.0f / 60);
        ASSERT_FALSE(world.FindObjectsOfType<Enemy>().empty());
        // One more frame, so an enemy found right after the step that brought it has also been
        // through a step of its own.
        world.Step(1.0f / 60);
    }
    // Needs Open to have found an enemy, as the list's front is taken unchecked.
    Animator& FirstEnemy() {
        return *world.FindObjectsOfType<Enemy>().front()->gameObject().GetComponent<Animator>();
    }
    // Shapes drawn white and unlit: a struck body's flash.
    size_t Flashing() const {
        size_t n = 0;
        for (const ShapeDraw& s : queue.shapes) n += s.glow >= 1 && s.colour == Color::White();
        return n;
    }
    // Counts any glow at all, including shapes that glow at rest, so it means something only
    // beside a count taken before the blow.
    size_t Glowing() const {
        size_t n = 0;
        for (const ShapeDraw& s : queue.shapes) n += s.glow > 0;
        return n;
    }
    void Draw() {
        // Without this the shapes of earlier draws would be counted again.
        queue.Clear();
        figures.AddShapes(world, queue);
    }

    Log log;
    MemoryKeyValueStore prefs;
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    World world{{log, prefs, &assets}, 1};
    // The same instance serves all draws of a test, so a draw made before a blow can supply the
    // pose that is held after it.
    FighterFigures figures;
    RecordingQueue queue;
};

TEST_F(FighterFiguresInBattle, EachFighterIsOneFigureWithAShadowInPlaceOfItsStandIns) {
    Open();
    Draw();
    // The one added is the player: with one enemy, two shadows and at least 40 shapes are
    // expected.
    const size_t fighters = world.FindObjectsOfType<Enemy>().size() + 1;
    EXPECT_EQ(queue.shadows.size(), fighters);
    EXPECT_GE(queue.shapes.size(), fighters * 20);
    const Player* player = world.FindObjectsOfType<Player>().front();
    ASSERT_NE(player->gameObject().GetComponent<MeshRenderer>(), nullptr);
    EXPECT_TRUE(figures.DrawsInstead(*player->gameObject().GetComponent<MeshRenderer>()));
    size_t arenaShapes = 0;
    // A renderer with no Animator on itself or above it belongs to no fighter, and must still be
    // drawn as it is.
    for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>())
        if (!r->gameObject().GetComponentInParent<Animator>()) {
            EXPECT_FALSE(figures.DrawsInstead(*r)) << r->gameObject().name();
            ++arenaShapes;
        }
    // Keeps the loop from passing by having found nothing to check.
    EXPECT_GT(arenaShapes, 0u);
}

struct FeelCase {
    const char* name;
    int reducedMotion;  // the saved setting; -1 for none
    bool felt;
};
// GoogleTest finds this by the argument's namespace and prints the name in place of the struct's
// raw bytes.
void PrintTo(const FeelCase& c, std::ostream* out) {
    *out << c.name;
}

class FighterFiguresFeel : public FighterFiguresInBattle, public testing::WithParamInterface<FeelCase> {};

// A blow landed: the struck body flashes white and its drawn pose holds for a moment; a blow on a
// shield flashes the shield; a swing leaves a trail. Reduced motion turns all of it off.
TEST_P(FighterFiguresFeel, BlowsAreFeltUnlessMotionIsReduced) {
    // Saved before the scene opens, so the battle starts with the setting in place; -1 leaves the
    // store without the key.
    if (GetParam().reducedMotion >= 0) prefs.SetInt("ReducedMotion", GetParam().reducedMotion);
    Open();
    Draw();
    ASSERT_EQ(Flashing(), 0u);
    const size_t glowingBefore = Glowing();

    // No damage is dealt: playing the state on the animator is all the figures get to react to.
    FirstEnemy().Play("Hit");
    world.Step(1.0f / 60);
    Draw();
    // Comparing two truth values checks both directions: more than 10 white shapes when the blow
    // is felt, 10 at most when it is not.
    EXPECT_EQ(Flashing() > 10, GetParam().felt) << Flashing() << " white shapes";

    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
    Draw();
    EXPECT_EQ(Flashing(), 0u) << "the flash is over";
    FirstEnemy().Play("ShieldHit");
    world.Step(1.0f / 60);
    Draw();
    EXPECT_EQ(Glowing() > glowingBefore, GetParam().felt) << "the shield flashes";
    EXPECT_EQ(Flashing(), 0u) << "a blocked blow does not flash the body";

    Animator& player = *world.FindObjectsOfType<Player>().front()->gameObject().GetComponent<Animator>();
    // Starts part-way into the swing, at 0.2, instead of at its beginning.
    player.Play("Attack1", 0, 0.2f);
    size_t ribbons = 0;
    for (int i = 0; i < 12; ++i) {
        world.Step(1.0f / 60);
        Draw();
        // Summed over the 12 frames because each Draw clears the queue, and the trail need not
        // show in all of them.
        ribbons += queue.ribbons.size();
    }
    EXPECT_EQ(ribbons > 0, GetParam().felt) << "the swing's trail";
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Settings, FighterFiguresFeel,
                         testing::Values(FeelCase{"no_setting", -1, true}, FeelCase{"reduced_off", 0, true},
                                         FeelCase{"reduced_on", 1, false}),
                         [](const testing::TestParamInfo<FeelCase>& p) { return std::string(p.param.name); });

// The pose hold: right after the blow the struck enemy's drawn pose is the one from before it,
// then it eases into the flinch.
TEST_F(FighterFiguresInBattle, AStruckFigureHoldsItsPoseThenBlendsBack) {
    Open();
    Draw();
    Animator& enemy = FirstEnemy();
    const Vec3 at = enemy.transform().position();
    // Gathers the enemy's shapes by distance from where it stood before the blow. It returns
    // copies, since the next Draw clears the queue, and the centre stays fixed while the body is
    // knocked back.
    auto enemyShapes = [&] {
        std::vector<ShapeDraw> mine;
        for (const ShapeDraw& s : queue.shapes)
            if ((s.position - at).Length() < 2.5f && (s.position - at).Length() > 0) mine.push_back(s);
        return mine;
    };
    // Draws the pose from just before the blow, which is the one to be held.
    world.Step(1.0f / 60);
    Draw();
    enemy.Play("Death", 0, 0.5f);  // lying already: the live pose differs from the held one at once
    world.Step(1.0f / 60);
    Draw();
    const std::vector<ShapeDraw> held = enemyShapes();
    world.Step(1.0f / 60);
    Draw();
    const std::vector<ShapeDraw> stillHeld = enemyShapes();
    // The loop below reads all three lists with one index, so they must be equally long and in the
    // same order of parts.
    ASSERT_EQ(held.size(), stillHeld.size());
    ASSERT_FALSE(held.empty());
    // A further 0.2 s, past the shipped hold, which the asset test below keeps to 0.08 s at most.
    for (int i = 0; i < 12; ++i) world.Step(1.0f / 60);
    Draw();
    const std::vector<ShapeDraw> after = enemyShapes();
    ASSERT_EQ(held.size(), after.size());
    float heldMoved = 0, laterMoved = 0;
    // If the first part and a hand both slide 0.1 the same way, the offset between them is
    // unchanged and the hand counts as not having moved.
    for (size_t i = 0; i < held.size(); ++i) {
        // The knock-back moves the whole body: compare each part with the body's root part.
        heldMoved = std::max(heldMoved, ((stillHeld[i].position - stillHeld[0].position) -
                                         (held[i].position - held[0].position))
                                            .Length());
        laterMoved = std::max(
            laterMoved,
            ((after[i].position - after[0].position) - (held[i].position - held[0].position)).Length());
    }
    EXPECT_LT(heldMoved, 1e-4f) << "the pose holds";
    EXPECT_GT(laterMoved, 0.05f) << "then takes up the live pose";
}

// Holds plain pointers, so the text behind them must outlive the tests; kBad provides that by
// living at namespace scope.
struct BadFeel {
    const char* name;
    const char* json;
    const char* field;  // named in the error
};
void PrintTo(const BadFeel& c, std::ostream* out) {
    *out << c.name;
}

class FigureFeelData : public testing::TestWithParam<BadFeel> {};

TEST_P(FigureFeelData, BadDataNamesTheFileAndField) {
    try {
        // The result is dropped, as only the throw matters; getting past this line is the failure.
        FigureFeel::FromJson(JsonReader::Parse(GetParam().json, "figures/hit_feel.json"));
        FAIL() << "accepted";
    } catch (const AssetError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("figures/hit_feel.json"), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().field), std::string::npos) << what;
    }
}

// Valid as it stands, with the shield flash alone switched off, which the asset test reads back.
// The bad cases are cut from this exact text, so a change of spacing or number here must be made
// in kBad too.
constexpr const char* kGood =
    R"({"hitStop": {"enabled": true, "seconds": 0.065, "blendBackSeconds": 0.08},
        "flash": {"enabled": true, "seconds": 0.04},
        "knockBack": {"enabled": true, "distance": 0.2, "seconds": 0.22},
        "shieldFlash": {"enabled": false, "seconds": 0.12},
        "swingTrail": {"enabled": true, "seconds": 0.12, "alpha": 0.55}})";

// Replaces the first match only, in a copy. Text that is not found makes replace throw, and as
// kBad is filled before main, that would end the program before any test runs.
std::string With(std::string_view from, std::string_view to) {
    std::string s = kGood;
    s.replace(s.find(from), from.size(), to);
    return s;
}

// In the order of the cases below, which pick them by index: a hold of 2 seconds, a missing
// switch, an extra field, and text where a number belongs.
const std::string kBad[] = {
    With(R"("seconds": 0.065)", R"("seconds": 2)"),
    With(R"("flash": {"enabled": true, "seconds": 0.04})", R"("flash": {"seconds": 0.04})"),
    With(R"("alpha": 0.55)", R"("alpha": 0.55, "colour": 1)"),
    With(R"("distance": 0.2)", R"("distance": "far")"),
};

INSTANTIATE_TEST_SUITE_P(Cases, FigureFeelData,
                         testing::Values(BadFeel{"hold_too_long", kBad[0].c_str(), "hitStop.seconds"},
                                         BadFeel{"switch_missing", kBad[1].c_str(), "flash.enabled"},
                                         BadFeel{"unknown_field", kBad[2].c_str(), "colour"},
                                         BadFeel{"not_a_number", kBad[3].c_str(), "knockBack.distance"}),
                         [](const testing::TestParamInfo<BadFeel>& p) { return std::string(p.param.name); });

// Checks that the shipped file has all five effects on and a hold between 0.05 and 0.08 s, then
// that a switch set to false is read as off.
TEST(FigureFeelAsset, TheShippedTuningReadsAndEachEffectCanBeOff) {
    AssetLibrary assets(DUELHALL_SOURCE_DIR "/assets");
    const FigureFeel& f = assets.Get<FigureFeel>(kFigureFeelResource);
    EXPECT_TRUE(f.hitStop && f.flash && f.knockBack && f.shieldFlash && f.swingTrail);
    EXPECT_GE(f.hitStopSeconds, 0.05f);
    EXPECT_LE(f.hitStopSeconds, 0.08f);
    EXPECT_FALSE(FigureFeel::FromJson(JsonReader::Parse(kGood, "x.json")).shieldFlash);
}

}  // namespace
}  // namespace dh

namespace dh {
namespace {

// The shop's display character stands as its skin's figure holding the weapon on show.
TEST(FighterFiguresShopDisplay, TheShownCharacterHoldsTheShownWeapon) {
    Log log;
    MemoryKeyValueStore prefs;
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    World world{{log, prefs, &assets}, 1};
    SceneObject& display = world.CreateObject("Shop Display");
    SceneObject& model = world.CreateObject("Display Knight", &display);
    SceneObject& weapons = world.CreateObject("Weapons", &model);
    // The order gives the indices used below: the Rune Blade is 2 and the Dragon Fang 3.
    for (const char* name : {"Iron Sword", "Broadsword", "Rune Blade", "Dragon Fang"})
        world.CreateObject(name, &weapons);
    PlayerMesh& mesh = model.AddComponent<PlayerMesh>();
    // Set before the first step, so the mesh has its weapons from its first frame.
    mesh.weaponsParent = ObjectRef(&weapons);
    world.Step(1.0f / 60);

    FighterFigures figures;
    RecordingQueue queue;
    // Shows one weapon, draws, and counts the fully glowing shapes in that weapon's mark colour.
    // The queue keeps this draw afterwards, so the checks after a call speak of the weapon last
    // shown.
    auto marks = [&](int weapon) {
        mesh.ShowOnlyWeapon(weapon);
        queue.Clear();
        figures.AddShapes(world, queue);
        const Color mark = BuildWeaponParts(ShopWeapon(weapon)).markColour;
        size_t n = 0;
        for (const ShapeDraw& s : queue.shapes) n += s.glow >= 1 && s.colour == mark;
        return n;
    };
    EXPECT_GT(marks(3), 0u) << "the Dragon Fang's teeth";
    EXPECT_GE(queue.shapes.size(), 20u);
    EXPECT_EQ(queue.shadows.size(), 1u);
    EXPECT_GT(marks(2), 0u) << "the Rune Blade's runes";
    model.SetActive(false);
    // Cleared and drawn by hand, since calling marks would choose a weapon again on the hidden
    // model.
    queue.Clear();
    figures.AddShapes(world, queue);
    EXPECT_TRUE(queue.shapes.empty()) << "a character not on show is not drawn";
}

}  // namespace
}  // namespace dh
