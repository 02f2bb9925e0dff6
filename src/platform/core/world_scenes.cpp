// The world's scenes: registering builders, loading one at the end of the frame or in the background,
// and making it the active scene.

#include "platform/core/world.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace dh {

void World::RegisterScene(std::string name, SceneBuilder build) {
    scenes_.push_back({std::move(name), std::move(build)});
}

// The index is the order of registration, used elsewhere as the build number. Of two scenes with
// the same name the first registered is found; an unknown name gives -1, which LoadScene turns
// into an exception.
int World::sceneBuildIndex(std::string_view name) const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) return static_cast<int>(i);
    return -1;
}

void World::LoadScene(std::string_view name) {
    int index = sceneBuildIndex(name);
    if (index < 0) throw std::out_of_range("no scene named \"" + std::string(name) + "\"");
    // Only notes the request; the change itself waits for ApplySceneChange. A second request
    // before then replaces the first.
    pendingScene_ = index;
}

void World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size()))
        throw std::out_of_range("no scene with build number " + std::to_string(buildIndex));
    pendingScene_ = buildIndex;
}

void World::OpenFirstScene(std::string_view name) {
    MakeCurrent();
    LoadScene(name);
    ApplySceneChange();
    RethrowDeferredError();
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size()))
        throw std::out_of_range("no scene with build number " + std::to_string(buildIndex));
    auto op = std::make_shared<SceneLoadOperation>();
    op->buildIndex_ = buildIndex;
    backgroundLoads_.push_back(op);
    return op;
}

void World::AdvanceBackgroundLoads() {
    for (auto& op : backgroundLoads_) {
        if (op->loaded_) continue;
        // Unscaled time, so a time scale of 0 does not stall a load. With 3 s to load and a 0.1 s
        // frame the step is 0.03, about 30 frames to reach 0.9.
        float step =
            backgroundLoadSeconds_ > 0 ? 0.9f * time_.unscaledDeltaTime() / backgroundLoadSeconds_ : 0.9f;
        op->progress_ = std::min(0.9f, op->progress_ + step);
        if (op->progress_ >= 0.9f) {
            op->loaded_ = true;
            trace_.Emit("scene",
                        {{"name", scenes_[static_cast<size_t>(op->buildIndex_)].name}, {"event", "loaded"}});
        }
    }
    // The first loaded operation whose activation is allowed takes over.
    for (auto& op : backgroundLoads_) {
        if (op->loaded_ && op->allowSceneActivation && pendingScene_ < 0) {
            op->progress_ = 1.0f;
            op->done_ = true;
            // The builder may start another background load and so reallocate the list: op is
            // marked done beforehand and the loop is left straight after.
            ActivateScene(op->buildIndex_);
            break;
        }
    }
    std::erase_if(backgroundLoads_, [](const auto& op) { return op->done_; });
}

void World::ApplySceneChange() {
    if (pendingScene_ < 0) return;
    int index = pendingScene_;
    // Cleared before activation, so that a LoadScene call made by the new scene's builder is kept
    // for the next change.
    pendingScene_ = -1;
    trace_.Emit("scene", {{"name", scenes_[static_cast<size_t>(index)].name}, {"event", "loaded"}});
    ActivateScene(index);
}

void World::ActivateScene(int buildIndex) {
    // Testing roots is enough: MarkDestroyed takes their children along.
    for (auto& o : objects_)
        if (o->alive_ && !o->keep_ && !o->parent_) MarkDestroyed(*o);
    FlushDestroyed();
    // Raised before the builder runs, because CreateObject stamps each new root with the current
    // number.
    ++sceneSerial_;
    const SceneInfo& scene = scenes_[static_cast<size_t>(buildIndex)];
    activeScene_ = scene.name;
    activeBuildIndex_ = buildIndex;
    {
        CreationBatch batch(*this);
        if (scene.build) scene.build(*this);
        batch.Close();
    }
    RethrowDeferredError();
    trace_.Emit("scene", {{"name", scene.name}, {"event", "activated"}});
}

}  // namespace dh
