/*
 * Checks the Screen in its two setups: the one a headless world supplies, which has usable metrics
 * but cannot capture, and one built around a renderer that does the capturing. The first must
 * explain its failure in the error text, and the second must pass the path through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/camera/screen.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/prefs/memory_key_value_store.h"

namespace dh {
namespace {

TEST(Screen, HeadlessHasDefaultMetricsAndCannotCapture) {
    Log log;
    MemoryKeyValueStore prefs;
    World world{{log, prefs}, 1};
    Screen& screen = Screen::Of(world);
    EXPECT_EQ(&Screen::Of(world), &screen);
    EXPECT_EQ(screen.dpi(), 160.0f);
    EXPECT_GT(screen.width(), 0);
    EXPECT_GT(screen.height(), 0);

    std::string error;
    // Failure is reported by the return value, with the requested path and the reason in the error
    // text.
    EXPECT_FALSE(screen.CaptureToPng("Screenie 0.png", error));
    EXPECT_NE(error.find("Screenie 0.png"), std::string::npos) << error;
    EXPECT_NE(error.find("no screen"), std::string::npos) << error;

    screen.SetMetrics({800, 600, 131.25f});
    EXPECT_EQ(screen.dpi(), 131.25f);
    EXPECT_EQ(screen.width(), 800);
}

TEST(Screen, CapturesThroughTheRendererItWasGiven) {
    struct Recording : Renderer {
        // The Screen takes ownership of the renderer, so the path is written to a string that the
        // test keeps. That string is declared before the Screen and outlives it.
        std::string* saved;
        explicit Recording(std::string* s) : saved(s) {}
        bool CaptureToPng(const std::string& path, std::string&) override {
            *saved = path;
            return true;
        }
    };
    std::string saved;
    Screen screen({1920, 1080, 400}, std::make_unique<Recording>(&saved));
    std::string error;
    EXPECT_TRUE(screen.CaptureToPng("shot.png", error));
    EXPECT_EQ(saved, "shot.png");
    EXPECT_EQ(error, "");
}

}  // namespace
}  // namespace dh
