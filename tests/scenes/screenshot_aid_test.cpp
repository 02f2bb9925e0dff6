// Z takes a picture in the scenes a player sees, the menu and the battle, at the game's own speed.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/assets/asset_library.h"
#include "platform/camera/screen.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "platform/ui/ui_system.h"
#include "presentation/screenshot_manager.h"
#include "scenes/game_scenes.h"

namespace dh {
namespace {

namespace fs = std::filesystem;

// Writes a small file for each capture, as a window's renderer writes the picture.
class FileRenderer final : public Renderer {
  public:
    // The file holds just the text "png", enough for a test that checks only that it exists. The
    // error string is left untouched because the capture reports success.
    bool CaptureToPng(const std::string& path, std::string&) override {
        std::ofstream(path) << "png";
        return true;
    }
};

TEST(ScreenshotAid, ZSavesAPictureInTheMenuAndTheBattleWithoutSlowingThem) {
    for (const char* scene : {kMenuSceneName, kGameplaySceneName}) {
        SCOPED_TRACE(scene);
        // The process id keeps test processes running side by side out of each other's folder.
        // Both scenes share the name, so it is emptied before each round.
        const fs::path folder = fs::temp_directory_path() / ("duelhall-aid-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        AssetLibrary assets(DUELHALL_SOURCE_DIR "/assets");
        Log log;
        MemoryKeyValueStore prefs;
        World world{{log, prefs, &assets}, 3};
        // Added before the scene opens; the screen takes ownership of the renderer.
        world.AddSystem<Screen>(ScreenMetrics{1280, 720, 96}, std::make_unique<FileRenderer>());
        UiSystem::Of(world).SetScreenSize({1280, 720});
        RegisterGameScenes(world);
        world.OpenFirstScene(scene);
        const SceneObject* aid = world.FindObject("Screenshots");
        // Stops the test here if the object is absent, before the pointer is used.
        ASSERT_NE(aid, nullptr);
        // Redirected before the key is pressed, so the picture lands in the temporary folder.
        aid->GetComponent<ScreenshotManager>()->folder = folder;
        for (int i = 0; i < 3; ++i) world.Step(1.0f / 60);
        EXPECT_NE(world.time().timeScale(), 0.25f) << "the scene keeps its speed";

        // The tap waits in the queue until the next step, which must both read it and write the
        // file.
        InputSystem::Of(world).QueueKeyTap(Key::Z);
        world.Step(1.0f / 60);
        EXPECT_TRUE(fs::exists(folder / "Screenie 0.png"));
        fs::remove_all(folder);
    }
}

}  // namespace
}  // namespace dh
