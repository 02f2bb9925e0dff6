/*
 * Checks how named JSON files become shared objects, using real files in a temporary folder. Each
 * test writes its files with Write, builds a library on the root and loads through Json or Get;
 * ErrorOf turns a thrown AssetError into text so that whole messages can be compared. Caching is
 * observed from outside, by comparing addresses, changing a loaded object and counting parses in
 * Wave. That counter is shared by the tests, so SetUp must reset it along with the folder.
 */
#include "platform/assets/asset_library.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/assets/asset_error.h"

namespace dh {
namespace {

namespace fs = std::filesystem;

struct Wave {
    int count = 0;
    static inline int loads = 0;
    static Wave FromJson(const JsonReader& r) {
        // Counted before the field is validated, so a load that throws on a bad count still adds
        // one. A missing file adds nothing, because parsing is not reached.
        ++loads;
        return {r.IntAtLeast("count", 1)};
    }
};

// A second type for the same files. Its only field is optional, so it loads from a wave file that
// has no name and yields "unnamed".
struct WaveName {
    std::string name;
    static WaveName FromJson(const JsonReader& r) { return {r.StringOr("name", "unnamed")}; }
};

// A fresh asset folder per test, inside a scratch parent so "escaping" files have somewhere to be.
class AssetLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        scratch_ = fs::temp_directory_path() / ("dh_assets_" + std::string(info->name()));
        // The folder name depends only on the test name, so a run that ended before TearDown would
        // leave files behind for the next one.
        fs::remove_all(scratch_);
        root_ = scratch_ / "assets";
        fs::create_directories(root_);
        Wave::loads = 0;
    }
    void TearDown() override { fs::remove_all(scratch_); }

    void Write(const fs::path& relative, const std::string& text) {
        fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the library reads it. An existing file is replaced.
        std::ofstream(path) << text;
    }

    // Returns an empty string when nothing was thrown, which fails a comparison with an expected
    // message. Exceptions of other types pass through and fail the test.
    static std::string ErrorOf(const std::function<void()>& load) {
        try {
            load();
        } catch (const AssetError& error) {
            return error.what();
        }
        return "";
    }

    fs::path scratch_;
    fs::path root_;
};

TEST_F(AssetLibraryTest, GetHandsOutTheSameLiveObject) {
    Write("waves/first.json", R"({"count": 3})");
    AssetLibrary library(root_);

    Wave& wave = library.Get<Wave>("waves/first");
    EXPECT_EQ(wave.count, 3);
    // Get hands out a mutable reference, so this change must show through later calls. A reload
    // would bring back 3.
    wave.count = 7;

    Wave& again = library.Get<Wave>("waves/first");
    EXPECT_EQ(&again, &wave);
    EXPECT_EQ(again.count, 7);
    EXPECT_EQ(Wave::loads, 1);
    // Another type over the same file is its own object.
    EXPECT_EQ(library.Get<WaveName>("waves/first").name, "unnamed");
    EXPECT_EQ(library.Get<Wave>("waves/first").count, 7);
}

TEST_F(AssetLibraryTest, JsonIsParsedOnce) {
    Write("QXSDK/QX SDK Setting.json", R"({"adUnit": "banner-1"})");
    AssetLibrary library(root_);

    const JsonReader& settings = library.Json("QXSDK/QX SDK Setting");
    EXPECT_EQ(settings.File(), "QXSDK/QX SDK Setting.json");
    // Changing the file afterwards does not matter: the first parse is kept.
    Write("QXSDK/QX SDK Setting.json", R"({"adUnit": "other"})");
    EXPECT_EQ(&library.Json("QXSDK/QX SDK Setting"), &settings);
    EXPECT_EQ(library.Json("QXSDK/QX SDK Setting").String("adUnit"), "banner-1");
}

TEST_F(AssetLibraryTest, ErrorsNameTheFileRelativeToTheRoot) {
    Write("QXSDK/QX SDK Setting.json", R"({"adUnit": 5})");
    Write("levels/broken.json", "{\"count\": }");
    AssetLibrary library(root_);

    // The file itself is valid JSON, so the error comes from reading the field, and the reader
    // must still know which file it belongs to.
    EXPECT_EQ(ErrorOf([&] { library.Json("QXSDK/QX SDK Setting").String("adUnit"); }),
              "QXSDK/QX SDK Setting.json: adUnit: expected a string (found 5)");
    EXPECT_EQ(ErrorOf([&] { library.Json("levels/broken"); }),
              "levels/broken.json: 1:11: not valid JSON (syntax error while parsing value - unexpected '}'; "
              "expected '[', '{', or a literal)");
    EXPECT_EQ(ErrorOf([&] { library.Json("levels/missing"); }),
              "levels/missing.json: (file): not found in the assets folder '" + root_.string() + "'");
    // A folder that carries the .json ending, so the path exists but cannot be read as data.
    fs::create_directories(root_ / "levels/folder.json");
    EXPECT_EQ(ErrorOf([&] { library.Json("levels/folder"); }),
              "levels/folder.json: (file): is a folder, not a data file");
}

TEST_F(AssetLibraryTest, FailedLoadsAreNotRemembered) {
    AssetLibrary library(root_);
    EXPECT_EQ(ErrorOf([&] { library.Get<Wave>("waves/late"); }),
              "waves/late.json: (file): not found in the assets folder '" + root_.string() + "'");
    // The file appears after the failed attempt, and the same library must find it.
    Write("waves/late.json", R"({"count": 2})");
    EXPECT_EQ(library.Get<Wave>("waves/late").count, 2);

    Write("waves/empty.json", R"({"count": 0})");
    const std::string message = "waves/empty.json: count: expected an integer >= 1 (found 0)";
    EXPECT_EQ(ErrorOf([&] { library.Get<Wave>("waves/empty"); }), message);
    // The second attempt must parse and fail again with the same text, not return an object left
    // over from the first.
    EXPECT_EQ(ErrorOf([&] { library.Get<Wave>("waves/empty"); }), message);
    EXPECT_EQ(Wave::loads, 3);  // late once, empty twice
}

TEST_F(AssetLibraryTest, NamesMayNotLeaveTheRoot) {
    // This file really exists just outside the root, so the refusal of "../secret" comes from the
    // name rule and not from a missing file.
    std::ofstream(scratch_ / "secret.json") << "{}";
    Write("a/b.json", "{}");
    AssetLibrary library(root_);
    EXPECT_TRUE(library.Exists("a/b"));
    EXPECT_FALSE(library.Exists("a/c"));

    const std::string rule =
        ": (resource name): expected a relative resource name inside the asset folder, "
        "like \"levels/chapter1\"";
    // Several of these would resolve to the existing a/b.json if handed to the file system,
    // including the absolute path into the root. They are refused for their form, so one file
    // cannot be cached under several names.
    const std::string names[] = {"../secret", "a/../../secret", "/etc/passwd", (root_ / "a/b").string(),
                                 "a//b",      "./a/b",          "a/b/",        "a\\b",
                                 ""};
    for (const std::string& name : names) {
        EXPECT_EQ(ErrorOf([&] { library.Json(name); }), name + rule) << name;
        // Exists throws on a malformed name; false is kept for well-formed names without a file.
        EXPECT_EQ(ErrorOf([&] { library.Exists(name); }), name + rule) << name;
        EXPECT_EQ(ErrorOf([&] { library.Get<Wave>(name); }), name + rule) << name;
    }
}

}  // namespace
}  // namespace dh
