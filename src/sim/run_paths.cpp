/*
 * Gathers the paths the options give, refuses a folder where the run will write, then compares
 * each pair and reports the first two that lead to one file. Options left empty take no part, so
 * they never clash.
 */
#include "sim/run_paths.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace dh::sim {

namespace {

namespace fs = std::filesystem;

struct NamedPath {
    const char* option;
    fs::path path;
};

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

}  // namespace

std::optional<std::string> CheckRunPaths(const SimOptions& options) {
    std::vector<NamedPath> named;
    if (!options.traceFile.empty()) named.push_back({"--trace", options.traceFile});
    if (!options.scriptFile.empty()) named.push_back({"--script", options.scriptFile});
    if (!options.prefsFile.empty()) named.push_back({"--prefs", options.prefsFile});
    if (!options.assetsDir.empty()) named.push_back({"--assets", options.assetsDir});

    for (const NamedPath& n : named) {
        // string_view compares the text of the option, where two const char* would compare
        // addresses. --script and --assets are not tested, as they are inputs.
        const bool written = std::string_view(n.option) == "--trace" || std::string_view(n.option) == "--prefs";
        if (written && IsFolder(n.path))
            return std::string(n.option) + " " + n.path.string() + " is a folder; it needs a file";
    }
    for (size_t i = 0; i < named.size(); ++i)
        for (size_t j = i + 1; j < named.size(); ++j)
            if (SameFile(named[i].path, named[j].path))
                return std::string(named[i].option) + " " + named[i].path.string() + " and " + named[j].option +
                       " " + named[j].path.string() + " name the same file";
    return std::nullopt;
}

}  // namespace dh::sim
