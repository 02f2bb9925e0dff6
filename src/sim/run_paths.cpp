#include "sim/run_paths.h"

#include <system_error>

namespace dh::sim {

namespace {

namespace fs = std::filesystem;

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Both exist: the file system decides (hard links, symbolic links, bind mounts).
    if (fs::equivalent(a, b, ec)) return true;
    // equivalent() also returns false on an error, so only two paths that both exist may be called
    // different at this point.
    if (fs::exists(a, ec) && fs::exists(b, ec)) return false;
    // One does not exist yet (a new trace or save file): compare where the names lead.
    std::error_code ea, eb;
    const fs::path ca = fs::weakly_canonical(fs::absolute(a, ea), ea);
    const fs::path cb = fs::weakly_canonical(fs::absolute(b, eb), eb);
    // A path that can't be resolved counts as different. When both resolve, "new/../run.json" and
    // "run.json" come out equal even before the file exists.
    return !ea && !eb && ca == cb;
}

bool IsFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

std::string Named(const NamedPath& n) {
    // "--capture-at 60:" runs into its file name, as it was typed.
    return n.option + (n.option.empty() || n.option.back() == ':' ? "" : " ") + n.path.string();
}

}  // namespace

std::optional<std::string> CheckRunPaths(const std::vector<NamedPath>& named) {
    for (const NamedPath& n : named) {
        if (!n.written) continue;
        if (n.path.empty() || IsFolder(n.path)) return Named(n) + " is a folder; it needs a file";
        fs::path folder = n.path.parent_path();
        if (folder.empty()) folder = ".";
        // Folders are not made for a file the command line names: a mistyped path would leave
        // new folders anywhere, up to the file system's root.
        std::error_code ec;
        if (!n.folderMayBeMade && fs::symlink_status(folder, ec).type() == fs::file_type::not_found)
            return Named(n) + ": there is no folder " + folder.string();
    }
    for (size_t i = 0; i < named.size(); ++i)
        for (size_t j = i + 1; j < named.size(); ++j)
            if (SameFile(named[i].path, named[j].path))
                return Named(named[i]) + " and " + Named(named[j]) + " name the same file";
    return std::nullopt;
}

std::optional<std::string> CheckRunPaths(const SimOptions& options) {
    std::vector<NamedPath> named;
    if (!options.traceFile.empty()) named.push_back({"--trace", options.traceFile, true});
    if (!options.scriptFile.empty()) named.push_back({"--script", options.scriptFile});
    if (!options.prefsFile.empty()) named.push_back({"--prefs", options.prefsFile, true});
    if (!options.assetsDir.empty()) named.push_back({"--assets", options.assetsDir});
    return CheckRunPaths(named);
}

}  // namespace dh::sim
