#pragma once
// The interface's pictures baked into the lower half of the shared atlas (the font has the upper
// half): every layer of every picture of a PictureLibrary as a coverage mask in a cell of its own,
// and a disc that rounded corners are cut from. Pure CPU code, so it is tested without a GL
// context; the batch uploads `pixels()` at row `kTop`.

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.h"

namespace dh {
class PictureLibrary;
}

namespace dh::gl {

struct AtlasCell {
    Color colour = Color::White();         // the layer's own colour
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // v0 at the cell's bottom edge on screen
};

class PictureAtlas {
  public:
    static constexpr int kWidth = 1024;
    static constexpr int kTop = 512;   // first atlas row of the region
    static constexpr int kRows = 504;  // keeps clear of the atlas's solid patch in its last rows
    static constexpr int kCell = 64;   // pixels of one mask
    static constexpr int kPitch = kCell + 4;

    // Lays out the disc and every layer of `library` into a region of an atlas `atlasHeight` rows
    // high. Layers that do not fit are left out, and `complete()` turns false.
    void Build(const PictureLibrary& library, int atlasHeight);

    std::span<const unsigned char> pixels() const { return pixels_; }
    // The layers of a picture, back to front; empty when it was not baked.
    std::span<const AtlasCell> Find(std::string_view name) const;
    // A filled disc over the whole cell, for rounded corners.
    const AtlasCell& disc() const { return disc_; }
    bool complete() const { return complete_; }

  private:
    bool Place(int& slot, int atlasHeight, AtlasCell& cell, int& x, int& y) const;

    std::vector<unsigned char> pixels_;
    std::vector<AtlasCell> cells_;
    // name -> [first, count) in cells_
    std::map<std::string, std::pair<size_t, size_t>, std::less<>> index_;
    AtlasCell disc_;
    bool complete_ = true;
};

}  // namespace dh::gl
