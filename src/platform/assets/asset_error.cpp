/*
 * Builds the what() text first, because the base is initialised before the strings are moved into
 * members.
 */
#include "platform/assets/asset_error.h"

#include <utility>

namespace dh {

AssetError::AssetError(std::string file, std::string field, std::string expected)
    : std::runtime_error(file + ": " + field + ": " + expected),
      file_(std::move(file)),
      field_(std::move(field)),
      expected_(std::move(expected)) {}

}  // namespace dh
