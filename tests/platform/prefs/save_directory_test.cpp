/*
 * Runs a table of XDG and home values through SaveDirectoryFor and compares each resulting folder
 * with the expected path, with null standing for an unset value.
 */
#include "platform/prefs/save_directory.h"

#include <gtest/gtest.h>

namespace dh {
namespace {

TEST(SaveDirectory, PrefersAbsoluteXdgDataHomeThenHomeThenCurrentFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/data", "/home/ana", "/data/duelhall"},
        {nullptr, "/home/ana", "/home/ana/.local/share/duelhall"},
        {"", "/home/ana", "/home/ana/.local/share/duelhall"},
        {"relative/data", "/home/ana", "/home/ana/.local/share/duelhall"},
        {nullptr, "", "."},
        {nullptr, nullptr, "."},
    };
    for (const Case& c : cases) {
        // A null pointer cannot go into a std::string, so unset values get a readable text first.
        SCOPED_TRACE(std::string("xdg=") + (c.xdg ? c.xdg : "(unset)") +
                     " home=" + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(SaveDirectoryFor(c.xdg, c.home), std::filesystem::path(c.expected));
    }
}

}  // namespace
}  // namespace dh
