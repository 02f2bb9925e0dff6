// The crowded battle frame for profilers: settles the endless battle, then runs a fixed number of
// frames, so two builds can be compared by instruction counts that do not wander with the
// machine's load. Under callgrind only the measured frames are recorded:
//
//   valgrind --tool=callgrind --instr-atstart=no build/release/bench/battle/profile_battle 1000 60
//
// Prints the CPU time per measured frame (meaningless under valgrind) and a fingerprint of the
// enemies' poses and health at the end, which a change that should not alter play must keep.

#include <cstdio>

#include "count_argument.h"
#include "endless_battle.h"
#include "thread_cpu_time.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

int main(int argc, char** argv) {
    int enemies = 1000, frames = 60;
    if (argc > 3 || (argc > 1 && !dh::bench::ReadCount(argv[1], enemies)) ||
        (argc > 2 && !dh::bench::ReadCount(argv[2], frames))) {
        std::fprintf(stderr, "usage: profile_battle [ENEMIES=1000] [FRAMES=60]\n");
        return 2;
    }
    dh::bench::EndlessBattle battle(static_cast<size_t>(enemies));
    if (!battle.error().empty()) {
        std::fprintf(stderr, "profile_battle: %s\n", battle.error().c_str());
        return 1;
    }
    battle.Settle();
    CALLGRIND_START_INSTRUMENTATION;
    const double start = dh::bench::ThreadCpuSeconds();
    for (int i = 0; i < frames; ++i) battle.Step();
    const double spent = dh::bench::ThreadCpuSeconds() - start;
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("%zu enemies, %d frames: %.1f us per frame, fingerprint %016llx\n", battle.enemyCount(),
                frames, spent * 1e6 / frames, static_cast<unsigned long long>(battle.Fingerprint()));
    return 0;
}
