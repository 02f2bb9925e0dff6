/*
 * Tests the two screenshot helpers: one saves numbered pictures on Z, the other fires a random
 * pose trigger on A. Captures go to a renderer that writes a few letters to a real file, in a
 * temporary folder owned by the fixture, so numbering and overwriting are checked on disk. Key
 * presses are queued and take effect in the world step that follows. The pose test instead reads
 * the triggers from an animator with a tiny graph.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/anim/animator.h"
#include "platform/anim/animator_graph.h"
#include "platform/camera/screen.h"
#include "platform/core/world.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"
#include "presentation/screenshot_anim_controller.h"
#include "presentation/screenshot_manager.h"

namespace dh {
namespace {

namespace fs = std::filesystem;
constexpr float kDt = 1.0f / 60.0f;

// Writes a small file for each capture, as a window's renderer writes the picture.
class FileRenderer final : public Renderer {
  public:
    bool CaptureToPng(const std::string& path, std::string&) override {
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before success is reported.
        std::ofstream(path) << "new";
        return true;
    }
};

// The second, default-made iterator marks the end of the stream. A file that cannot be opened
// reads as an empty string.
std::string Contents(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Screenshots : ::testing::Test {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    // The process id keeps test programs that run side by side out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("duelhall-screenshots-" + std::to_string(::getpid()));

    Screenshots() {
        // Removes what an earlier run with the same process id may have left, since old files
        // would shift the numbering.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~Screenshots() override { fs::remove_all(folder); }

    ScreenshotManager& AddManager() {
        ScreenshotManager& manager = world.CreateObject("Screenshots").AddComponent<ScreenshotManager>();
        // Set before the manager's first step, so that it starts with the test's folder.
        manager.folder = folder;
        world.Step(kDt);
        return manager;
    }
    void Press(Key key) {
        InputSystem::Of(world).QueueKeyTap(key);
        world.Step(kDt);
    }
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(Screenshots, ZSavesNumberedFilesAfterTheOnesAlreadyThere) {
    world.AddSystem<Screen>(ScreenMetrics{}, std::make_unique<FileRenderer>());
    // Takes number 0 before the manager starts, so the first capture must become number 1 and
    // leave this file untouched.
    std::ofstream(folder / "Screenie 0.png") << "old";
    ScreenshotManager& manager = AddManager();
    EXPECT_FLOAT_EQ(world.time().timeScale(), 0.25f);

    world.Step(kDt);
    Press(Key::A);
    // The A key belongs to the pose helper and must not save a picture.
    EXPECT_EQ(Files(), std::set<std::string>{"Screenie 0.png"});

    Press(Key::Z);
    Press(Key::Z);
    EXPECT_EQ(Files(), (std::set<std::string>{"Screenie 0.png", "Screenie 1.png", "Screenie 2.png"}));
    EXPECT_EQ(Contents(folder / "Screenie 0.png"), "old");
    // The index is the next number to use: it began at 1, and two captures moved it to 3.
    EXPECT_EQ(manager.index, 3);
}

TEST_F(Screenshots, WithoutAScreenTheCaptureFailsAndSaysWhy) {
    ScreenshotManager& manager = AddManager();
    Press(Key::Z);
    EXPECT_TRUE(Files().empty());
    // A failed capture does not use up its number, so the next try would aim at the same file
    // name, the one the log mentions.
    EXPECT_EQ(manager.index, 0);
    EXPECT_TRUE(log.Contains("Screenie 0.png"));
}

TEST_F(Screenshots, AFiresOneOfTheFourPoseTriggersAtRandom) {
    // The only state has no transitions, so nothing in the graph consumes a trigger and a fired
    // one can still be read after the step.
    auto graph = std::make_shared<const AnimatorGraph>(AnimatorGraph::Parse(R"({
      "parameters": {"Anim1": "trigger", "Anim2": "trigger", "Anim3": "trigger", "Anim4": "trigger"},
      "layers": [{"name": "Base", "defaultState": "Idle", "states": {"Idle": {"length": 1, "loop": true}}}]
    })",
                                                                            "anim/poses.json"));
    SceneObject& model = world.CreateObject("Model");
    Animator& animator = model.AddComponent<Animator>(graph);
    model.AddComponent<ScreenshotAnimController>();
    const char* triggers[] = {"Anim1", "Anim2", "Anim3", "Anim4"};
    auto setTriggers = [&] {
        std::vector<std::string> set;
        for (const char* t : triggers)
            if (animator.GetBool(t)) set.push_back(t);
        return set;
    };

    // Without a key press no pose may be triggered, however many frames pass.
    for (int i = 0; i < 5; ++i) world.Step(kDt);
    EXPECT_TRUE(setTriggers().empty());

    std::set<std::string> seen;
    // At equal odds, the chance that 40 presses leave out one of the four triggers is about 4
    // times 0.75 to the 40th power, or 0.004 percent, so a chance failure is very rare.
    for (int press = 0; press < 40; ++press) {
        Press(Key::A);
        const std::vector<std::string> set = setTriggers();
        ASSERT_EQ(set.size(), 1u);
        seen.insert(set[0]);
        // Reset by hand because the graph does not do it; otherwise the next press could find two
        // triggers set.
        animator.ResetTrigger(set[0]);
    }
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace dh
