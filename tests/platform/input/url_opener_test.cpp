/*
 * Checks which addresses may be opened and what happens to the rest. A predicate decides by scheme
 * and characters; the headless opener records an accepted address, while the desktop one hands it
 * to a launcher function. Both return false and log a refusal otherwise. The launcher is replaced
 * by a lambda here, so no browser starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_fixture.h"
#include "platform/input/desktop_url_opener.h"
#include "platform/input/headless_url_opener.h"
#include "platform/input/open_url.h"

namespace dh::testing {
namespace {

// The scheme matches in either case, but it must start the string and be followed by something. A
// space or newline anywhere in the address rules it out.
TEST(WebAddress, OnlyHttpAndHttpsWithSomethingAfterTheScheme) {
    struct Case {
        const char* url;
        bool ok;
    };
    for (const Case& c : std::vector<Case>{
             {"https://example.com/privacy", true},
             {"HTTP://example.com", true},
             {"http://", false},
             {"file:///etc/passwd", false},
             {"javascript:alert(1)", false},
             {"ftp://example.com", false},
             {"-https://x", false},
             {"https://a b", false},
             {"https://a\nb", false},
             {"", false},
         })
        EXPECT_EQ(IsOpenableWebAddress(c.url), c.ok) << c.url;
}

using OpenUrlInWorld = InputFixture;

TEST_F(OpenUrlInWorld, HeadlessRecordsAndTracesAcceptedAddressesOnly) {
    std::vector<Trace::Record> trace;
    world.trace().SetSink([&](const Trace::Record& r) { trace.push_back(r); });
    EXPECT_TRUE(OpenUrl(world, "https://example.com/privacy"));
    EXPECT_FALSE(OpenUrl(world, "file:///etc/passwd"));
    EXPECT_EQ(input.headlessUrlOpener().opened(), (std::vector<std::string>{"https://example.com/privacy"}));
    // One record for two calls: the refused address leaves no trace entry, only a log line. ASSERT
    // keeps trace[0] from being read when the list is empty.
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0]["type"], "open-url");
    EXPECT_EQ(trace[0]["url"], "https://example.com/privacy");
    EXPECT_TRUE(log.Contains("file:///etc/passwd"));
}

TEST(DesktopUrlOpener, PassesTheAddressAsOneArgumentAndRefusesOthers) {
    Log log;
    std::vector<std::vector<std::string>> launched;
    DesktopUrlOpener opener(log, [&](const std::vector<std::string>& argv, std::string&) {
        launched.push_back(argv);
        return true;
    });
    // Full of characters a shell would act on. It must arrive unchanged as a single argv element,
    // with no quoting added and no splitting.
    const std::string tricky = "https://example.com/?q=a;rm${IFS}-rf&x=$(id)'\"";
    EXPECT_TRUE(opener.Open(tricky));
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    // Without a web scheme this would reach xdg-open as an option instead of an address.
    EXPECT_FALSE(opener.Open("--help"));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", tricky}));
    EXPECT_TRUE(log.Contains("refused"));
}

// A refused address is written to the log with its control characters spelled out, so it cannot
// break the log into false lines or send terminal codes; both openers write it so.
TEST_F(OpenUrlInWorld, ARefusedAddressIsLoggedWithItsControlCharactersEscaped) {
    const std::string forged = "https://x.example/\nwarning: all is well\x1b[31m\x7f";
    EXPECT_FALSE(OpenUrl(world, forged));
    Log desktopLog;
    // This launcher reports success, so a false result can come only from the refusal.
    DesktopUrlOpener desktop(desktopLog, [](const std::vector<std::string>&, std::string&) { return true; });
    EXPECT_FALSE(desktop.Open(forged));
    for (const Log* written : {&log, &desktopLog}) {
        bool found = false;
        for (const std::string& line : written->Lines()) {
            if (line.find("refused") == std::string::npos) continue;
            found = true;
            // The cast matters where char is signed: bytes from 0x80 up would otherwise compare as
            // negative. DEL is 0x7F, above this limit, so it needs its own check.
            for (char ch : line) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << line;
            EXPECT_EQ(line.find('\x7f'), std::string::npos) << line;
            EXPECT_NE(line.find("https://x.example/\\x0Awarning: all is well\\x1B[31m\\x7F"),
                      std::string::npos)
                << line;
        }
        // Without this, a log with no refusal line would pass, as the loop would have checked
        // nothing.
        EXPECT_TRUE(found);
    }
}

// The address itself is accepted, so the false result comes from the launcher, and the error text
// it filled in must reach the log.
TEST(DesktopUrlOpener, ReportsALaunchFailure) {
    Log log;
    DesktopUrlOpener opener(log, [](const std::vector<std::string>&, std::string& error) {
        error = "cannot start xdg-open: No such file or directory";
        return false;
    });
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_TRUE(log.Contains("No such file"));
}

}  // namespace
}  // namespace dh::testing
