/*
 * Follows the /proc/self/exe link and goes up two folders, so /opt/x/bin/game looks under
 * /opt/x/share/duelhall; an unreadable link or a missing entry gives the fallback.
 */
#include "install_layout.h"

#include <filesystem>
#include <system_error>

namespace dh {

std::string InstalledDataPath(const std::string& relative, const std::string& fallback) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return fallback;
    const std::filesystem::path installed =
        self.parent_path().parent_path() / "share" / "duelhall" / relative;
    return std::filesystem::exists(installed, ec) ? installed.string() : fallback;
}

}  // namespace dh
