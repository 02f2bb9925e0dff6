#pragma once
// A scene loading in the background. Progress climbs to 0.9 while loading; the scene takes over
// at the end of a frame once loaded and activation is allowed, and progress becomes 1.

namespace dh {

class SceneLoadOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;
    int buildIndex() const { return buildIndex_; }

  private:
    friend class World;
    int buildIndex_ = 0;
    float progress_ = 0;
    bool loaded_ = false;
    bool done_ = false;
    bool cancelled_ = false;
};

}  // namespace dh
