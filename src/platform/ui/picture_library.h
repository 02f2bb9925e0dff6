#pragma once
// The pictures an Image can name by its `sprite`: the built-in icon set (icons.h) and whatever
// the game adds (the shop's item pictures). Per world, like its assets; a renderer bakes them
// into its atlas and bakes again when `version()` changes. An Image whose sprite is not here
// draws a plain rounded rectangle of its colour.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/world_system.h"
#include "platform/ui/picture.h"

namespace dh {

class World;

class PictureLibrary : public WorldSystem {
  public:
    // The world's library, made with the built-in icons on first use.
    static PictureLibrary& Of(World& world);

    PictureLibrary();

    // Adds or replaces a picture.
    void Add(std::string name, Picture picture);
    const Picture* Find(std::string_view name) const;
    const std::map<std::string, Picture, std::less<>>& pictures() const { return pictures_; }
    // Changes whenever a picture is added or replaced.
    uint32_t version() const { return version_; }

  private:
    std::map<std::string, Picture, std::less<>> pictures_;
    uint32_t version_ = 0;
};

}  // namespace dh
