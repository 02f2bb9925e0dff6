// The contact step for profilers: the crowded arena of the contact benchmark, a lap to fill every
// buffer, then a fixed number of steps, so two builds can be compared by instruction counts that
// do not wander with the machine's load. Under callgrind only the measured steps are recorded:
//
//   valgrind --tool=callgrind --instr-atstart=no build/release/bench/physics/profile_contacts 1000 100 3000
//
// Prints the CPU time per measured step (meaningless under valgrind) and a fingerprint of every
// contact that began (step, the moving volume's object, the other's, in the order they were
// heard), which a change that should not alter the contacts must keep.

#include <cstdio>

#include "../common/count_argument.h"
#include "../common/thread_cpu_time.h"
#include "arena_scene.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace {

// Mixes every contact its object hears into one fingerprint.
class ContactRecorder : public dh::Component {
  public:
    ContactRecorder(uint64_t& hash, const int& step) : hash_(hash), step_(step) {}
    void OnTriggerEnter(dh::SceneObject& other) override {
        const uint32_t fields[] = {uint32_t(step_), gameObject().id().index, other.id().index};
        const auto* bytes = reinterpret_cast<const unsigned char*>(fields);
        for (size_t i = 0; i < sizeof fields; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
    }

  private:
    uint64_t& hash_;
    const int& step_;
};

}  // namespace

int main(int argc, char** argv) {
    int volumes = 1000, moving = 100, steps = 3000;
    if (argc > 4 || (argc > 1 && !dh::bench::ReadCount(argv[1], volumes)) ||
        (argc > 2 && !dh::bench::ReadCount(argv[2], moving)) ||
        (argc > 3 && !dh::bench::ReadCount(argv[3], steps)) || moving > volumes) {
        std::fprintf(stderr, "usage: profile_contacts [VOLUMES=1000] [MOVING=100] [STEPS=3000]\n");
        return 2;
    }
    dh::bench::ArenaScene scene(volumes, moving);
    uint64_t hash = 1469598103934665603ull;
    for (dh::SceneObject* mover : scene.movers) mover->AddComponent<ContactRecorder>(hash, scene.step);
    for (int i = 0; i < 500; ++i) {
        scene.MoveMovers();
        scene.physics.FixedStep(scene.world);
    }
    const long heardBefore = scene.contactsHeard;
    CALLGRIND_START_INSTRUMENTATION;
    const double start = dh::bench::ThreadCpuSeconds();
    for (int i = 0; i < steps; ++i) {
        scene.MoveMovers();
        scene.physics.FixedStep(scene.world);
    }
    const double spent = dh::bench::ThreadCpuSeconds() - start;
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf(
        "%d volumes, %d moving, %d steps: %.2f us per step, %.2f begun per step, fingerprint %016llx\n",
        volumes, moving, steps, spent * 1e6 / steps, double(scene.contactsHeard - heardBefore) / steps,
        static_cast<unsigned long long>(hash));
    return 0;
}
