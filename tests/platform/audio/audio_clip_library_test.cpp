/*
 * Checks that a clip library keeps clips under unique names, hands the same clip back by name, and
 * refuses taken names and unusable lengths. Each test fills its own library.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "platform/audio/audio_clip_library.h"

namespace dh {
namespace {

TEST(AudioClipLibrary, HandsOutTheSameClipByName) {
    AudioClipLibrary library;
    // The reference is used again after the second Add, so growing the library must not move or
    // drop earlier clips.
    const AudioClip& click = library.Add("Click", 0.1f);
    library.Add("Sword Stab", 0.4f);
    EXPECT_EQ(library.size(), 2u);
    EXPECT_EQ(library.Find("Click"), click);
    EXPECT_FLOAT_EQ(library.Find("Sword Stab").duration(), 0.4f);
    EXPECT_NE(library.Find("Click"), AudioClip::Make("Click", 0.1f)) << "equal means the same clip";
    // A miss throws nothing: it gives an empty clip that tests false and can still be asked for
    // its name and duration.
    AudioClip missing = library.Find("Missing");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.name(), "");
    EXPECT_EQ(missing.duration(), 0.0f);
}

TEST(AudioClipLibrary, RejectsTakenNamesAndBadLengths) {
    AudioClipLibrary library;
    library.Add("Click", 0.1f);
    EXPECT_THROW(library.Add("Click", 0.2f), std::invalid_argument);
    // The refused Add must leave the first clip's length untouched.
    EXPECT_FLOAT_EQ(library.Find("Click").duration(), 0.1f);
    EXPECT_THROW(library.Add("Negative", -1), std::invalid_argument);
    EXPECT_THROW(library.Add("Endless", std::numeric_limits<float>::infinity()), std::invalid_argument);
    EXPECT_THROW(library.Add("Nan", std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_FALSE(library.Contains("Negative"));
    EXPECT_NO_THROW(library.Add("Silent", 0));
}

}  // namespace
}  // namespace dh
