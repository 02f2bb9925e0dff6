#pragma once
// What --version prints: the project version and the commit the program was built from.

namespace dh {

// "0.1.0 (commit 0123456789ab)"; "-dirty" after the commit when the tree had changes.
const char* BuildVersion();

}  // namespace dh
