#pragma once
// The built-in icon set, drawn from shapes (picture.h): the names an Image's `sprite` takes to
// show one. Most are white so an image's colour tints them; the coin, the lock and the slash of
// "music off" keep their own colours (an image colour of white shows them as drawn).

namespace dh {

class PictureLibrary;

namespace icons {

inline constexpr const char* kCoin = "icons/coin";
inline constexpr const char* kMusicOn = "icons/music_on";
inline constexpr const char* kMusicOff = "icons/music_off";
inline constexpr const char* kLock = "icons/lock";
inline constexpr const char* kClose = "icons/close";
inline constexpr const char* kPause = "icons/pause";
inline constexpr const char* kPlay = "icons/play";
inline constexpr const char* kShop = "icons/shop";
inline constexpr const char* kInfo = "icons/info";
inline constexpr const char* kVideo = "icons/video";
inline constexpr const char* kCheck = "icons/check";
inline constexpr const char* kGear = "icons/gear";
inline constexpr const char* kSword = "icons/sword";
inline constexpr const char* kShield = "icons/shield";
inline constexpr const char* kKick = "icons/kick";
inline constexpr const char* kTrophy = "icons/trophy";
inline constexpr const char* kHeart = "icons/heart";
inline constexpr const char* kBolt = "icons/bolt";
inline constexpr const char* kRetry = "icons/retry";
inline constexpr const char* kHome = "icons/home";
inline constexpr const char* kNext = "icons/next";
inline constexpr const char* kStar = "icons/star";
inline constexpr const char* kSkull = "icons/skull";
inline constexpr const char* kQuit = "icons/quit";

inline constexpr const char* kAll[] = {kCoin,  kMusicOn, kMusicOff, kLock, kClose, kPause,  kPlay,  kShop,
                                       kInfo,  kVideo,   kCheck,    kGear, kSword, kShield, kKick,  kTrophy,
                                       kHeart, kBolt,    kRetry,    kHome, kNext,  kStar,   kSkull, kQuit};

}  // namespace icons

// Adds every icon of the set.
void AddBuiltInIcons(PictureLibrary& library);

}  // namespace dh
