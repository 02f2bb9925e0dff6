#pragma once
// Saved indices ("CurrentLevel", "PlayerSkin") come from the store, which the menu and the shop
// write; they are brought into the lists they index here, so nothing reads past a list.

namespace dh {

// `stored` moved into [0, count - 1]; 0 when the list is empty.
constexpr int ClampIndex(int stored, int count) {
    if (count <= 0 || stored < 0) return 0;
    return stored < count ? stored : count - 1;
}

}  // namespace dh
