#pragma once
// Where the window was and how big, kept between runs in a small text file ("x y width height").

#include <filesystem>
#include <optional>

namespace dh {

struct WindowGeometry {
    int x = 0, y = 0, width = 1280, height = 720;
    friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

// Empty when the file is missing or does not hold four numbers with a usable size.
std::optional<WindowGeometry> LoadWindowGeometry(const std::filesystem::path& file);
// False when the file cannot be written (the next run opens at the default size).
bool SaveWindowGeometry(const std::filesystem::path& file, const WindowGeometry& geometry);

}  // namespace dh
