/*
 * Packs coverage masks into a fixed grid of cells and records where each one landed. Build resets
 * everything, then sends the disc and the pictures' layers in turn through Place, which hands out
 * slots, and copies the rasterized masks into the pixel buffer. Find looks up a name and returns a
 * view into the shared cell list, which the next Build invalidates.
 */
#include "platform/gl/picture_atlas.h"

#include "platform/ui/picture_library.h"

namespace dh::gl {

bool PictureAtlas::Place(int& slot, int atlasHeight, AtlasCell& cell, int& x, int& y) const {
    constexpr int kColumns = kWidth / kPitch;
    const int column = slot % kColumns, row = slot / kColumns;
    // With a pitch of 68 the region holds 15 columns and 7 rows, 105 cells; slot 105 would need
    // 544 rows and is refused, leaving `slot` unchanged.
    if ((row + 1) * kPitch > kRows) return false;
    ++slot;
    x = column * kPitch + 2;
    y = row * kPitch + 2;  // rows of the region, from its top
    const float w = static_cast<float>(kWidth), h = static_cast<float>(atlasHeight);
    cell.u0 = static_cast<float>(x) / w;
    cell.u1 = static_cast<float>(x + kCell) / w;
    // Masks are stored upside down (their bottom row last), as glyphs are.
    cell.v0 = static_cast<float>(kTop + y + kCell) / h;
    cell.v1 = static_cast<float>(kTop + y) / h;
    return true;
}

void PictureAtlas::Build(const PictureLibrary& library, int atlasHeight) {
    pixels_.assign(static_cast<size_t>(kWidth) * kRows, 0);
    cells_.clear();
    index_.clear();
    complete_ = true;
    std::vector<unsigned char> mask(static_cast<size_t>(kCell) * kCell);
    int slot = 0;
    auto bake = [&](const PictureLayer& layer, AtlasCell& cell) {
        int x = 0, y = 0;
        if (!Place(slot, atlasHeight, cell, x, y)) return false;
        RasterizeLayer(layer, kCell, mask, kCell);
        for (int row = 0; row < kCell; ++row)
            for (int col = 0; col < kCell; ++col)
                pixels_[static_cast<size_t>(y + kCell - 1 - row) * kWidth + static_cast<size_t>(x + col)] =
                    mask[static_cast<size_t>(row) * kCell + static_cast<size_t>(col)];
        cell.colour = layer.color;
        return true;
    };
    PictureLayer disc;
    disc.shapes.push_back(shape::Circle({0.5f, 0.5f}, 0.5f));
    bake(disc, disc_);
    for (const auto& [name, picture] : library.pictures()) {
        const size_t first = cells_.size();
        bool all = true;
        for (const PictureLayer& layer : picture.layers) {
            AtlasCell cell;
            if (!bake(layer, cell)) {
                all = false;
                break;
            }
            cells_.push_back(cell);
        }
        // A picture is kept whole or not at all: its earlier cells are dropped again, though the
        // slots they took stay used.
        if (!all) {
            complete_ = false;
            cells_.resize(first);
            continue;
        }
        // Stored as an offset and count because cells_ may still reallocate as later pictures are
        // added.
        index_.emplace(name, std::pair{first, cells_.size() - first});
    }
}

std::span<const AtlasCell> PictureAtlas::Find(std::string_view name) const {
    if (name.empty()) return {};
    const auto it = index_.find(name);
    if (it == index_.end()) return {};
    return std::span<const AtlasCell>(cells_).subspan(it->second.first, it->second.second);
}

}  // namespace dh::gl
