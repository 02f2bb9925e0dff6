// The settings screen as the game builds it: every change is saved under its key and applied at
// once (sound volumes, the battle's stick and thumb buttons), and survives a restart; saved
// values out of range read as the nearest end; hits pulse the vibrator only while it is wanted.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "platform/assets/asset_library.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "platform/input/haptics.h"
#include "platform/log/log.h"
#include "platform/prefs/file_key_value_store.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_system.h"
#include "presentation/game_settings.h"
#include "presentation/settings_panel.h"
#include "presentation/sound_manager.h"
#include "scenes/control_names.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

// Plays the settings screen in the game's real scenes and follows a change from its control to the
// store and on to the sound, stick and buttons it affects. Game starts a whole world around a
// store the test supplies, and its helpers turn control names into scene paths, tap them and step
// frames. Building a second Game on the same file stands for a restart. The last two tests need no
// screen: they load and save GameSettings on a bare store, and count vibrator pulses.
constexpr float kFrame = 1.0f / 60.0f;

// A running game and all it depends on. Members are destroyed in reverse order, so the world goes
// first, while the store, log and assets it was given still exist; keep it declared last.
struct Game {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    std::unique_ptr<KeyValueStore> prefs;
    std::unique_ptr<World> world;

    // Takes over the store, writes the two keys and only then makes the world, so the opening
    // scene finds them. The screen size is also set before the scene opens; its width of 1280 puts
    // the middle at 640, which the left-handed checks rely on. The closing half second lets the
    // scene settle.
    Game(std::unique_ptr<KeyValueStore> store, const char* scene) : prefs(std::move(store)) {
        prefs->SetInt("START_POLICY_SHOWN", 1);
        prefs->SetInt("CheckFirstTime", 1);  // no tutorial over the battle
        world = std::make_unique<World>(World::Services{log, *prefs, &assets}, 3);
        UiSystem::Of(*world).SetScreenSize({1280, 720});
        RegisterGameScenes(*world);
        world->OpenFirstScene(scene);
        RunFor(0.5f);
    }
    void RunFor(float seconds) {
        // Adding a half before the cast rounds to the nearest frame: 0.1 s gives 6 steps.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world->Step(kFrame);
    }
    void Tap(std::string_view control) {
        const std::string_view path = ControlPath(control);
        // An unknown name stops here, before anything is tapped. A fatal assertion leaves only
        // this helper, so the calling test carries on, and the helper has to return void.
        ASSERT_FALSE(path.empty()) << control;
        TapControl(*world, path);
        RunFor(0.1f);
    }
    // The name must lead to an object in the open scene that carries a T, since the result is
    // dereferenced without a check.
    template <class T>
    T& Control(std::string_view name) {
        return *world->FindObject(ControlPath(name))->GetComponent<T>();
    }
    // Unlike Tap() and Control(), this takes a scene path, so callers with a control name pass it
    // through ControlPath() first.
    Rect ScreenRect(std::string_view path) {
        return world->FindObject(path)->GetComponent<RectTransform>()->ScreenRect();
    }
};

TEST(SettingsScreen, ChangesAreSavedAppliedAtOnceAndKeptAcrossARestart) {
    // The process id keeps test runs going on at the same time from sharing a file.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("duelhall_settings_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "settings.json";
    {
        // The enclosing block ends the first game, store included, before the second one opens the
        // file. The log is declared ahead of the game so that it outlives the store that was given
        // it.
        Log fileLog;
        Game game(std::make_unique<FileKeyValueStore>(file, fileLog), kMenuSceneName);
        game.Tap("settings");
        ASSERT_TRUE(game.world->FindObjectOfType<SettingsPanel>()->isOpen());
        // None of these numbers is a default, and each tap below flips a switch from its default,
        // so what the second run reads can only have come from the file.
        game.Control<Slider>("setting:music-volume").SetValue(30);
        game.Control<Slider>("setting:effects-volume").SetValue(55);
        game.Control<Slider>("setting:stick-size").SetValue(130);
        game.Tap("setting:vibration");
        game.Tap("setting:reduced-motion");
        // Applied as they change: the music's source and every effect play at the new volumes.
        SoundManager& sound = *SoundManager::Instance(*game.world);
        // The slider is a percentage of the source's base volume, so 30 plays at 0.30 of it.
        EXPECT_NEAR(sound.mainSource->volume(), sound.musicBaseVolume * 0.30f, 1e-5);
        EXPECT_NEAR(sound.effectsVolume(), 0.55f, 1e-5);
        game.Tap("settings-close");
        EXPECT_FALSE(game.world->FindObjectOfType<SettingsPanel>()->isOpen());
    }
    Log fileLog;
    Game again(std::make_unique<FileKeyValueStore>(file, fileLog), kMenuSceneName);
    const GameSettings saved = GameSettings::Load(*again.prefs);
    EXPECT_EQ(saved.musicVolume, 30);
    EXPECT_EQ(saved.effectsVolume, 55);
    EXPECT_EQ(saved.stickSize, 130);
    EXPECT_FALSE(saved.vibration);
    EXPECT_TRUE(saved.reducedMotion);
    // Never touched in the first run, so it must still read as off.
    EXPECT_FALSE(saved.leftHanded);
    EXPECT_TRUE(ReducedMotion(*again.prefs));
    // The new run plays at the saved volumes, and the screen opens showing them.
    EXPECT_NEAR(SoundManager::Instance(*again.world)->effectsVolume(), 0.55f, 1e-5);
    again.Tap("settings");
    EXPECT_EQ(again.Control<Slider>("setting:music-volume").value(), 30);
    EXPECT_EQ(again.Control<Slider>("setting:stick-size").value(), 130);
    EXPECT_FALSE(again.Control<Toggle>("setting:vibration").isOn());
    EXPECT_TRUE(again.Control<Toggle>("setting:reduced-motion").isOn());
    EXPECT_FALSE(again.Control<Toggle>("setting:left-handed").isOn());
    // With an error code remove_all reports a failure instead of throwing, so a failed clean-up
    // does not fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

TEST(SettingsScreen, ADragIsAppliedAsItGoesAndSavedOnceTheFingerLifts) {
    auto store = std::make_unique<MemoryKeyValueStore>();
    // Taken before the pointer is moved into the game. The move hands over ownership but leaves
    // the store where it is, so the reference stays good while the game lives.
    MemoryKeyValueStore& prefs = *store;
    int writes = 0;
    // Counts writes to the music volume only; the comparison adds 1 or 0. The counter is declared
    // before the game, so it outlives the store that calls this.
    prefs.SetObserver(
        [&](std::string_view key, std::optional<int32_t>) { writes += key == kMusicVolumeKey; });
    Game game(std::move(store), kMenuSceneName);
    game.Tap("settings");
    const std::string slider(ControlPath("setting:music-volume"));
    // From the middle of the track to its left end, in ten steps.
    const Rect track = game.ScreenRect(slider);
    // Moves a whole track width from the middle, twice the way to the left end, so the value stops
    // at its minimum. The finger stays down until ReleaseControl(), which is given the same 3.
    DragControl(*game.world, slider, {-track.width, 0}, 10, kFrame, 3);
    SoundManager& sound = *SoundManager::Instance(*game.world);
    EXPECT_NEAR(sound.mainSource->volume(), 0, 1e-5) << "applied while the finger is still down";
    // Ten steps have changed the volume, yet nothing is stored; the release then makes exactly one
    // write.
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(prefs.HasKey(kMusicVolumeKey));
    ReleaseControl(*game.world, slider, 3);
    game.RunFor(0.1f);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(prefs.GetInt(kMusicVolumeKey), 0);
}

TEST(SettingsScreen, FromThePausePanelTheStickAndButtonsChangeAtOnce) {
    Game game(std::make_unique<MemoryKeyValueStore>(), kGameplaySceneName);
    const char* stickArea = "Joystick Canvas/Joystick";
    const char* stickBase = "Joystick Canvas/Joystick/Background";
    // Measured at the default stick size of 100, so a size of 140 should give 1.4 times this
    // width.
    const Rect baseBefore = game.ScreenRect(stickBase);
    game.Tap("pause");
    game.Tap("settings");
    ASSERT_TRUE(game.world->FindObjectOfType<SettingsPanel>()->isOpen());

    game.Tap("setting:left-handed");
    EXPECT_EQ(game.prefs->GetInt(kLeftHandedKey), 1);
    EXPECT_GE(game.ScreenRect(stickArea).xMin(), 640) << "the stick takes the right side";
    EXPECT_GE(game.ScreenRect(stickBase).xMin(), 640);
    for (const char* button : {"attack", "kick", "defence"})
        EXPECT_LE(game.ScreenRect(ControlPath(button)).xMax(), 640) << button << " moves to the left";

    game.Control<Slider>("setting:stick-size").SetValue(140);
    game.Control<Slider>("setting:stick-opacity").SetValue(100);
    EXPECT_NEAR(game.ScreenRect(stickBase).width, baseBefore.width * 1.4f, 0.5f);
    // Held by reference, so its colour shows the later change, while fullAlpha below is a copy
    // taken at full opacity. Half the opacity must then give half that alpha.
    const Image& base = *game.world->FindObject(stickBase)->GetComponent<Image>();
    const float fullAlpha = base.color.a;
    game.Control<Slider>("setting:stick-opacity").SetValue(50);
    EXPECT_NEAR(base.color.a, fullAlpha / 2, 1e-4);

    // Back to right-handed: everything returns to its side.
    game.Tap("setting:left-handed");
    EXPECT_LE(game.ScreenRect(stickArea).xMax(), 640);
    for (const char* button : {"attack", "kick", "defence"})
        EXPECT_GE(game.ScreenRect(ControlPath(button)).xMin(), 640) << button;
    // The settings were opened from the pause panel, so they are closed first to get back to its
    // resume button, which sets time running again.
    game.Tap("settings-close");
    game.Tap("resume");
    EXPECT_EQ(game.world->time().timeScale(), 1);
}

// The render scale's slider: its left end is the automatic choice (saved as 0), the rest percent.
TEST(SettingsScreen, TheRenderScaleSliderEndsInAutomatic) {
    auto store = std::make_unique<MemoryKeyValueStore>();
    MemoryKeyValueStore& prefs = *store;
    Game game(std::move(store), kMenuSceneName);
    game.Tap("settings");
    Slider& slider = game.Control<Slider>("setting:render-scale");
    SettingsPanel& panel = *game.world->FindObjectOfType<SettingsPanel>();
    // The slider reaches below the smallest real percentage, and that lowest position stands for
    // automatic.
    EXPECT_LT(slider.value(), GameSettings::kMinRenderScale) << "a fresh game shows the automatic end";
    EXPECT_EQ(panel.renderScale.caption.Get()->text, "Render scale: Auto");
    slider.SetValue(150);
    game.RunFor(0.1f);
    EXPECT_EQ(prefs.GetInt(kRenderScaleKey), 150);
    EXPECT_EQ(panel.renderScale.caption.Get()->text, "Render scale: 150 %");
    slider.SetValue(slider.minValue());
    game.RunFor(0.1f);
    // The fallback of -1 shows that a 0 was really stored and the key not merely left out.
    EXPECT_EQ(prefs.GetInt(kRenderScaleKey, -1), 0);
    EXPECT_EQ(panel.renderScale.caption.Get()->text, "Render scale: Auto");
}

TEST(GameSettings, AbsentKeysReadAsDefaultsAndOddValuesAsTheNearestEnd) {
    MemoryKeyValueStore prefs;
    const GameSettings fresh = GameSettings::Load(prefs);
    EXPECT_EQ(fresh.musicVolume, 100);
    EXPECT_EQ(fresh.effectsVolume, 100);
    EXPECT_TRUE(fresh.vibration);
    EXPECT_EQ(fresh.stickSize, 100);
    EXPECT_EQ(fresh.stickOpacity, 60);
    EXPECT_FALSE(fresh.leftHanded);
    EXPECT_FALSE(fresh.reducedMotion);
    EXPECT_EQ(fresh.renderScale, 0);  // automatic

    struct Case {
        const char* key;
        int32_t stored, read;
    };
    // Volumes and sizes are clamped, so 250 reads as 100. Switches read any of the non-zero values
    // tried, 7 and -1, as on. The render scale has two low ends: -3 becomes 0, automatic, while 10
    // is raised to the smallest percentage.
    for (const Case& c :
         {Case{kMusicVolumeKey, -5, 0}, Case{kMusicVolumeKey, 250, 100}, Case{kEffectsVolumeKey, 101, 100},
          Case{kStickSizeKey, 10, GameSettings::kMinStickSize},
          Case{kStickSizeKey, 1000, GameSettings::kMaxStickSize},
          Case{kStickOpacityKey, 0, GameSettings::kMinStickOpacity}, Case{kVibrationKey, 7, 1},
          Case{kLeftHandedKey, -1, 1}, Case{kRenderScaleKey, -3, 0},
          Case{kRenderScaleKey, 10, GameSettings::kMinRenderScale}, Case{kRenderScaleKey, 150, 150},
          Case{kRenderScaleKey, 900, GameSettings::kMaxRenderScale}}) {
        MemoryKeyValueStore odd;
        odd.SetInt(c.key, c.stored);
        const GameSettings s = GameSettings::Load(odd);
        // A std::string makes the comparisons below compare text, not pointers.
        const std::string key = c.key;
        // Picks the field that belongs to the key, with switches turning into 1 or 0. A key not
        // named here falls through to leftHanded, so a case for another key needs its own branch.
        const int32_t read = key == kMusicVolumeKey     ? s.musicVolume
                             : key == kEffectsVolumeKey ? s.effectsVolume
                             : key == kStickSizeKey     ? s.stickSize
                             : key == kStickOpacityKey  ? s.stickOpacity
                             : key == kVibrationKey     ? s.vibration
                             : key == kRenderScaleKey   ? s.renderScale
                                                        : s.leftHanded;
        EXPECT_EQ(read, c.read) << c.key << " = " << c.stored;
        // Saving writes it back within its range.
        s.Save(odd);
        EXPECT_EQ(odd.GetInt(c.key), c.read) << c.key;
    }
}

TEST(GameSettings, HitsPulseTheVibratorOnlyWhileVibrationIsOn) {
    AssetLibrary assets{DUELHALL_SOURCE_DIR "/assets"};
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs, &assets}, 3};
    PulseForHit(world, true);  // absent: on
    PulseForHit(world, false);
    EXPECT_EQ(Haptics::Of(world).pulses(), 2);
    // Changed in the store alone, with no panel involved: the next hit must already obey it. The
    // count is a running total, so it stays at 2 here and reaches 3 once vibration is back on.
    prefs.SetInt(kVibrationKey, 0);
    PulseForHit(world, true);
    EXPECT_EQ(Haptics::Of(world).pulses(), 2);
    prefs.SetInt(kVibrationKey, 1);
    PulseForHit(world, false);
    EXPECT_EQ(Haptics::Of(world).pulses(), 3);
}

}  // namespace
}  // namespace dh
