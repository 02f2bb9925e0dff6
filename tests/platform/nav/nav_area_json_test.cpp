/*
 * Checks how a walkable area is read from JSON, both straight from text and as a file fetched
 * through the asset library. Good input is judged by the shapes that come out, including the
 * changes made on the way, such as the turned outline and the halved box sizes. Bad input must
 * throw an AssetError whose whole text matches, so rewording a message or changing which check
 * comes first breaks these tests. The last test needs real files and makes its own directory for
 * them; the others touch no disk.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/assets/asset_error.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/json_reader.h"
#include "platform/nav/nav_area.h"

namespace dh {
namespace {

// Only a label for the parser: nothing is opened under this name, but it has to open every error
// message.
constexpr const char* kFile = "arenas/pit.json";

NavArea Load(std::string_view text) {
    return NavArea::FromJson(JsonReader::Parse(text, kFile));
}

TEST(NavAreaJson, ReadsOutlineWallsAndObstacles) {
    NavArea area = Load(R"({
        "floor": 1.5,
        "outline": [[-10, -10], [-10, 10], [10, 10], [10, -10]],
        "walls": [{"from": [-2, 3], "to": [2, 3]}],
        "obstacles": [{"circle": [4, 0], "radius": 1.25}, {"box": [-4, 0], "size": [2, 4], "yaw": 90}]
    })");
    EXPECT_FLOAT_EQ(area.floorY(), 1.5f);
    ASSERT_EQ(area.outline().size(), 4u);
    // The outline is stored in the other direction, so the point given last comes first.
    EXPECT_EQ(area.outline().front(), (Vec2{10, -10})) << "clockwise outline turned round";
    EXPECT_TRUE(area.convex());
    ASSERT_EQ(area.walls().size(), 1u);
    ASSERT_EQ(area.circles().size(), 1u);
    EXPECT_FLOAT_EQ(area.circles()[0].radius, 1.25f);
    ASSERT_EQ(area.boxes().size(), 1u);
    const NavBox& box = area.boxes()[0];
    // The file gives full width and depth, the box keeps halves: [2, 4] becomes (1, 2). The yaw
    // does not swap them, since the turn is held in the axes alone.
    EXPECT_EQ(box.half, (Vec2{1, 2}));
    // A quarter turn takes the box's own x to -z, like an object's right under that yaw.
    EXPECT_NEAR(box.axisX.x, 0, 1e-6f);
    EXPECT_NEAR(box.axisX.y, -1, 1e-6f);
    EXPECT_TRUE(area.Contains({0, 0}));
    EXPECT_FALSE(area.Contains({11, 0}));
}

TEST(NavAreaJson, MalformedAreaNamesFileAndField) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Some inputs have more than one fault, and the message shows which is told first: "outlines"
    // is reported as unknown although the outline is also missing. In the crossing case edge 0
    // runs from (0, 0) to (1, 1) and edge 2 from (1, 0) to (0, 1), so they meet at (0.5, 0.5). The
    // fields allowed in an obstacle depend on its kind: a yaw fits a box but is unknown for a
    // circle.
    const Case cases[] = {
        {R"({})", "arenas/pit.json: outline: expected an array (missing)"},
        {R"({"outline": [[0, 0], [1, 0]]})",
         "arenas/pit.json: outline: expected at least 3 [x, z] points (found 2)"},
        {R"({"outline": [[0, 0], [1, 0], 7]})",
         "arenas/pit.json: outline[2]: expected [x, z] (an array of 2 numbers) (found 7)"},
        {R"({"outline": [[0, 0], [1, 0, 2], [0, 1]]})",
         "arenas/pit.json: outline[1]: expected [x, z] (an array of 2 numbers) (found an array of 3 "
         "elements)"},
        {R"({"outline": [[0, 0], [1, "a"], [0, 1]]})",
         R"(arenas/pit.json: outline[1][1]: expected a number (found "a"))"},
        {R"({"outline": [[0, 0], [1, 1], [1, 0], [0, 1]]})",
         "arenas/pit.json: outline: expected a simple polygon (edges 0 and 2 cross)"},
        {R"({"outline": [[0, 0], [1, 0], [2, 0]]})",
         "arenas/pit.json: outline: expected a polygon with an area"},
        {R"({"outline": [[0, 0], [1, 0], [1, 0], [0, 1]]})",
         "arenas/pit.json: outline: expected distinct neighbouring points (points 1 and 2 coincide)"},
        {R"({"outlines": []})",
         "arenas/pit.json: outlines: unknown field (expected one of: floor, outline, walls, obstacles)"},
        {R"({"outline": [[0, 0], [4, 0], [0, 4]], "obstacles": [{"circle": [1, 1], "radius": -1}]})",
         "arenas/pit.json: obstacles[0].radius: expected a number > 0 (found -1)"},
        {R"({"outline": [[0, 0], [4, 0], [0, 4]], "obstacles": [{"box": [1, 1], "size": [1, 0]}]})",
         "arenas/pit.json: obstacles[0].size: expected [width, depth], both > 0 (found an array of 2 "
         "elements)"},
        {R"({"outline": [[0, 0], [4, 0], [0, 4]], "obstacles": [{"circle": [1, 1], "radius": 1, "yaw": 3}]})",
         "arenas/pit.json: obstacles[0].yaw: unknown field (expected one of: circle, radius)"},
        {R"({"outline": [[0, 0], [4, 0], [0, 4]], "obstacles": [{"cone": [1, 1]}]})",
         "arenas/pit.json: obstacles[0]: expected an obstacle: {\"circle\": [x, z], \"radius\": r} or "
         "{\"box\": [x, z], \"size\": [w, d], \"yaw\": degrees}"},
        {R"({"outline": [[0, 0], [4, 0], [0, 4]], "walls": [{"from": [1, 1]}]})",
         "arenas/pit.json: walls[0].to: expected [x, z] (an array of 2 numbers) (missing)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            Load(c.json);
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST(NavAreaJson, LoadsAsADataAsset) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's files.
    fs::path root = fs::path(::testing::TempDir()) / ("duelhall-nav-" + std::to_string(::getpid()));
    // Has to come before the writes, as opening an output stream does not create directories.
    fs::create_directories(root / "arenas");
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the library reads it.
    std::ofstream(root / "arenas/pit.json") << R"({"outline": [[0, 0], [4, 0], [4, 4]]})";
    std::ofstream(root / "arenas/bad.json") << R"({"outline": [[0, 0], [4, 0]]})";
    AssetLibrary assets(root);
    // Assets are asked for without the extension, while the error below names the file with it.
    EXPECT_EQ(assets.Get<NavArea>("arenas/pit").outline().size(), 3u);
    EXPECT_THROW(
        {
            try {
                assets.Get<NavArea>("arenas/bad");
            } catch (const AssetError& error) {
                EXPECT_STREQ(error.what(),
                             "arenas/bad.json: outline: expected at least 3 [x, z] points (found 2)");
                // Thrown on so that EXPECT_THROW sees it: the inner block checks the text, the
                // outer one the type.
                throw;
            }
        },
        AssetError);
    // The checks above do not end the test when they fail, so the directory is removed then too.
    fs::remove_all(root);
}

}  // namespace
}  // namespace dh
