// duelhall in a browser page (WebAssembly): loads the saved settings from the browser's storage,
// then runs the game on the page's canvas, one world step per animation frame. The page
// (web/index.html) passes its address's options as arguments: scene=NAME, seed=N, mute=1,
// bench-enemies=N, scale=X (pixels per CSS pixel).
// For tests and tools the page reaches the running game through duelhall_query(),
// duelhall_controls(), duelhall_frame_times() and duelhall_frame_parts() (JSON text), and sets
// the saved render scale with duelhall_set_render_scale().

#include <emscripten.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "desktop_crowd.h"
#include "platform/assets/asset_error.h"
#include "web_game.h"
#include "web_page.h"

namespace {

std::unique_ptr<dh::web::WebGame> game;
std::string answer;  // the last query's text, alive until the next query

template <class Int>
bool ParseWhole(const std::string& text, Int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// The address's options; a bad one is named in `error`, as the page shows it.
bool Parse(int argc, char** argv, dh::web::GameOptions& o, std::string& error) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        const std::string name = a.substr(2);
        if (a == "--scene") {
            o.scene = v;
        } else if (a == "--seed") {
            if (!ParseWhole(v, o.seed)) error = "seed needs a non-negative integer, not \"" + v + "\"";
        } else if (a == "--mute") {
            o.mute = v != "0";
        } else if (a == "--bench-enemies") {
            if (!ParseWhole(v, o.benchEnemies) || o.benchEnemies < 1 || o.benchEnemies > dh::kMaxBenchEnemies)
                error = "bench-enemies needs a whole number from 1 to " +
                        std::to_string(dh::kMaxBenchEnemies) + ", not \"" + v + "\"";
        } else if (a == "--scale") {
            // Pixels per CSS pixel; the game holds it to the range it draws at.
            char* end = nullptr;
            o.scale = std::strtof(v.c_str(), &end);
            if (v.empty() || end != v.c_str() + v.size() || !(o.scale > 0))
                error = "scale needs a number of pixels per CSS pixel above 0, not \"" + v + "\"";
        } else {
            error = "unknown option " + name;
        }
        if (!error.empty()) return false;
    }
    return true;
}

// A JSON array of the times, oldest first, after what `answer` holds.
void AppendTimes(const dh::web::FrameTimes* times) {
    answer += '[';
    bool first = true;
    if (times)
        for (const double ms : times->Recent()) {
            if (!first) answer += ',';
            first = false;
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", ms);
            answer += text;
        }
    answer += ']';
}

void Stop(const char* what) {
    emscripten_cancel_main_loop();
    dh::web::ShowFatalError(what);
}

void Frame() {
    try {
        game->Frame();
    } catch (const std::exception& e) {
        Stop(e.what());
    }
}

void Start(const dh::web::GameOptions& options) {
    try {
        game = std::make_unique<dh::web::WebGame>(options);
    } catch (const std::exception& e) {
        dh::web::ShowFatalError(e.what());
        return;
    }
    emscripten_set_main_loop(Frame, 0, 0);  // on requestAnimationFrame
}

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE const char* duelhall_query() {
    answer = game ? game->QueryJson() : "null";
    return answer.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* duelhall_controls() {
    answer = game ? game->ControlsJson() : "null";
    return answer.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* duelhall_frame_times() {
    answer.clear();
    AppendTimes(game ? &game->frameTimes() : nullptr);
    return answer.c_str();
}
// {"frame": [...], "update": [...], "render": [...]}: the same frames, oldest first.
EMSCRIPTEN_KEEPALIVE const char* duelhall_frame_parts() {
    answer = "{\"frame\":";
    AppendTimes(game ? &game->frameTimes() : nullptr);
    answer += ",\"update\":";
    AppendTimes(game ? &game->updateTimes() : nullptr);
    answer += ",\"render\":";
    AppendTimes(game ? &game->renderTimes() : nullptr);
    answer += '}';
    return answer.c_str();
}
// Percent of a CSS pixel; 0: automatic.
EMSCRIPTEN_KEEPALIVE void duelhall_set_render_scale(int percent) {
    if (game) game->SetRenderScalePercent(percent);
}
}

int main(int argc, char** argv) {
    dh::web::GameOptions options;
    std::string error;
    if (!Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "duelhall: %s\n", error.c_str());
        dh::web::ShowFatalError(("bad option in the page's address: " + error).c_str());
        return 2;
    }
    // The world is made only once the saves are in memory, so it reads the player's progress.
    dh::web::MountSaves(dh::web::WebGame::kSaveFolder, [options] { Start(options); });
    return 0;
}
