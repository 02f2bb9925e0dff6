#pragma once
// A screenshot aid: the scene runs at quarter speed from its start (unless `slowMotion` is off, as
// in the played scenes, where Z should take a picture without changing the game), and pressing Z
// saves what the screen shows as "Screenie <index>.png" in `folder`. Numbers whose file already exists (from
// an earlier run) are skipped, so no picture is ever overwritten. A capture that fails (no screen) saves
// nothing, says why in the log, and leaves the number free.

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/component.h"

namespace dh {

class ScreenshotManager : public Component {
  public:
    std::int32_t index = 0;        // number of the next file
    std::filesystem::path folder;  // empty: the working directory
    bool slowMotion = true;        // quarter speed from the start

    static std::string FileName(std::int32_t number);

    void Start() override;
    void Update() override;

  private:
    void TakeScreenshot();
};

}  // namespace dh
