// duelhall in a browser page (WebAssembly): loads the saved settings from the browser's storage,
// then runs the game on the page's canvas, one world step per animation frame. The page
// (web/index.html) passes its address's options as arguments: scene=NAME, seed=N, mute=1,
// bench-enemies=N, scale=X (pixels per CSS pixel).
// For tests and tools the page reaches the running game through duelhall_query(),
// duelhall_controls(), duelhall_frame_times() and duelhall_frame_parts() (JSON text), and sets
// the saved render scale with duelhall_set_render_scale().

#include <emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "platform/assets/asset_error.h"
#include "web_game.h"
#include "web_page.h"

namespace {

std::unique_ptr<dh::web::WebGame> game;
std::string answer;  // the last query's text, alive until the next query

bool Parse(int argc, char** argv, dh::web::GameOptions& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i], v = argv[i + 1];
        try {
            if (a == "--scene")
                o.scene = v;
            else if (a == "--seed")
                o.seed = std::stoull(v);
            else if (a == "--mute")
                o.mute = v != "0";
            else if (a == "--bench-enemies")
                o.benchEnemies = std::stol(v);
            else if (a == "--scale") {
                o.scale = std::stof(v);
                if (!(o.scale > 0)) throw std::invalid_argument("scale");
            } else {
                std::fprintf(stderr, "duelhall: unknown option %s\n", a.c_str());
                return false;
            }
        } catch (const std::exception&) {
            std::fprintf(stderr, "duelhall: bad value for %s\n", a.c_str());
            return false;
        }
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
    if (!Parse(argc, argv, options)) {
        dh::web::ShowFatalError("bad options in the page's address");
        return 2;
    }
    // The world is made only once the saves are in memory, so it reads the player's progress.
    dh::web::MountSaves(dh::web::WebGame::kSaveFolder, [options] { Start(options); });
    return 0;
}
