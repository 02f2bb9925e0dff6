// duelhall in a browser page (WebAssembly): loads the saved settings from the browser's storage,
// then runs the game on the page's canvas, one world step per animation frame. The page
// (web/index.html) passes its address's options as arguments: scene=NAME, seed=N, mute=1,
// bench-enemies=N.
// For tests and tools the page reaches the running game through duelhall_query(),
// duelhall_controls() and duelhall_frame_times() (JSON text).

#include <emscripten.h>

#include <charconv>
#include <cstdio>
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
        } else {
            error = "unknown option " + name;
        }
        if (!error.empty()) return false;
    }
    return true;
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
    answer = "[";
    if (game)
        for (const double ms : game->frameTimes().Recent()) {
            if (answer.size() > 1) answer += ',';
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", ms);
            answer += text;
        }
    answer += ']';
    return answer.c_str();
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
