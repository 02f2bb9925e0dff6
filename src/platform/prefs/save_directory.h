#pragma once
// Where the desktop build keeps saved settings and other per-user files.

#include <filesystem>

namespace dh {

// $XDG_DATA_HOME/duelhall, else $HOME/.local/share/duelhall, else the current directory.
std::filesystem::path DefaultSaveDirectory();

// The same rule on given variable values (null when unset), so it can be checked without touching
// the environment.
std::filesystem::path SaveDirectoryFor(const char* xdgDataHome, const char* home);

}  // namespace dh
