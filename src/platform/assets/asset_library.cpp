#include "platform/assets/asset_library.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/assets/asset_error.h"
#include "platform/assets/resource_name.h"

namespace dh {
namespace {

// The file name used in errors: relative to the root, as designers see it in the asset folder.
std::string FileName(std::string_view resourceName) {
    if (!IsValidResourceName(resourceName)) {
        throw AssetError(std::string(resourceName), "(resource name)",
                         "expected " + std::string(kResourceNameRule));
    }
    return std::string(resourceName) + ".json";
}

}  // namespace

AssetLibrary::AssetLibrary(std::filesystem::path root) : root_(std::move(root)) {}

bool AssetLibrary::Exists(std::string_view resourceName) const {
    std::error_code error;
    // With the error_code overload a file system failure counts as "does not exist" instead of
    // throwing.
    return std::filesystem::is_regular_file(root_ / FileName(resourceName), error);
}

const JsonReader& AssetLibrary::Json(std::string_view resourceName) {
    if (auto it = json_.find(resourceName); it != json_.end()) return it->second;

    std::string file = FileName(resourceName);
    std::filesystem::path path = root_ / file;
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Named with the folder it was looked for in: a wrong --assets (an empty or missing folder)
    // shows at once.
    if (status.type() == std::filesystem::file_type::not_found)
        throw AssetError(file, "(file)", "not found in the assets folder '" + root_.string() + "'");
    if (status.type() == std::filesystem::file_type::directory)
        throw AssetError(file, "(file)", "is a folder, not a data file");
    std::ifstream in;
    if (!error) in.open(path, std::ios::binary);
    if (!in.is_open())
        throw AssetError(file, "(file)", "could not be read from the assets folder '" + root_.string() + "'");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw AssetError(file, "(file)", "could not be read");

    JsonReader reader = JsonReader::Parse(text, file);
    return json_.emplace(std::string(resourceName), std::move(reader)).first->second;
}

}  // namespace dh
