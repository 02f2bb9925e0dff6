#include "platform/physics/uniform_grid.h"

#include <algorithm>
#include <limits>

namespace dh {

namespace {
// A volume over more cells than this is "large" and skips the grid.
constexpr int64_t kMaxCellsPerBox = 32;
// Keeps cell numbers (and their products) far from overflow however spread out the scene is.
constexpr float kMaxCell = float(1 << 20);

uint32_t Hash(int32_t x, int32_t z) {
    return (uint32_t(x) * 73856093u) ^ (uint32_t(z) * 19349663u);
}
}  // namespace

void UniformGrid::Reserve(size_t boxes) {
    entries_.reserve(4 * boxes);
    sorted_.reserve(4 * boxes);
    bucketStart_.reserve(8 * boxes + 1);
    cursor_.reserve(8 * boxes);
    large_.reserve(boxes);
    largeRank_.reserve(boxes);
}

int32_t UniformGrid::CellOf(float offset) const {
    return int32_t(Clamp(offset / cell_, 0, kMaxCell));
}

void UniformGrid::Build(const std::vector<Aabb>& boxes, const std::vector<BroadPhaseRole>& roles) {
    const size_t n = boxes.size();
    entries_.clear();
    large_.clear();
    largeRank_.assign(n, 0);

    // Cells twice the mean footprint of the volumes, from the lowest corner of all of them.
    double extentSum = 0;
    size_t active = 0;
    float minX = std::numeric_limits<float>::infinity(), minZ = minX, maxX = -minX, maxZ = -minX;
    for (size_t i = 0; i < n; ++i) {
        if (roles[i] == BroadPhaseRole::Out) continue;
        const Aabb& b = boxes[i];
        extentSum += std::fmax(b.max.x - b.min.x, b.max.z - b.min.z);
        minX = std::fmin(minX, b.min.x);
        minZ = std::fmin(minZ, b.min.z);
        maxX = std::fmax(maxX, b.max.x);
        maxZ = std::fmax(maxZ, b.max.z);
        ++active;
    }
    if (active == 0) {
        bucketStart_.assign(2, 0);
        return;
    }
    cell_ = std::fmax(float(2 * extentSum / double(active)), 1e-3f);
    originX_ = minX;
    originZ_ = minZ;
    // A compact scene (an arena) gets one bucket per cell, row by row; a sparse one hashes its
    // cells into a table sized to the number of boxes.
    const int64_t columns = int64_t(CellX(maxX)) + 1, cells = columns * (int64_t(CellZ(maxZ)) + 1);
    const bool dense = cells <= int64_t(8 * active + 64);

    for (size_t i = 0; i < n; ++i) {
        if (roles[i] == BroadPhaseRole::Out) continue;
        const Aabb& b = boxes[i];
        int32_t x0 = CellX(b.min.x), x1 = CellX(b.max.x), z0 = CellZ(b.min.z), z1 = CellZ(b.max.z);
        if (int64_t(x1 - x0 + 1) * int64_t(z1 - z0 + 1) > kMaxCellsPerBox) {
            large_.push_back(uint32_t(i));
            largeRank_[i] = uint32_t(large_.size());
            continue;
        }
        for (int32_t x = x0; x <= x1; ++x)
            for (int32_t z = z0; z <= z1; ++z) {
                uint32_t bucket = dense ? uint32_t(int64_t(z) * columns + x) : Hash(x, z);
                entries_.push_back({x, z, bucket, uint32_t(i)});
            }
    }

    // Counting sort of the cell entries into buckets; entries keep box order within a bucket.
    size_t buckets = 16;
    if (dense) {
        buckets = size_t(cells);
    } else {
        while (buckets < 2 * entries_.size()) buckets *= 2;
        for (CellEntry& e : entries_) e.bucket &= uint32_t(buckets - 1);
    }
    bucketStart_.assign(buckets + 1, 0);
    for (const CellEntry& e : entries_) ++bucketStart_[e.bucket + 1];
    for (size_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
    cursor_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    sorted_.resize(entries_.size());
    for (const CellEntry& e : entries_) sorted_[cursor_[e.bucket]++] = e;
}

}  // namespace dh
