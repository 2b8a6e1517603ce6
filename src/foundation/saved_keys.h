#pragma once

#include <string>
#include <string_view>

/// The keys of the saved settings. Every switch is an integer: 1 is on, anything else off.
namespace crayons::keys {

/// The host's own sound switches, which count until the first menu.
inline constexpr auto kHostEffects = "yibEffect";
inline constexpr auto kHostMusic = "yibBG";
/// The menu's sound switches.
inline constexpr auto kMusic = "bgSound";
inline constexpr auto kEffects = "effectSound";
/// Text: the tint mode as an integer.
inline constexpr auto kEyeMode = "eye_mode";
/// Text: "boy" or "girl"; absent until chosen.
inline constexpr auto kSex = "new_sex";
/// Text: see WorkList.
inline constexpr auto kColouredWorks = "canvasDoneList";
inline constexpr auto kFreeWorks = "freeDoneList";
/// Text: the line art that free drawing was left with.
inline constexpr auto kFreePicture = "freeDrawCanvasNum";
inline constexpr auto kFreePart = "freeDrawCanvasItem";
/// Float: where the picture gallery was scrolled to.
inline constexpr auto kGalleryScroll = "ck_scroll";
/// Integer: new likes on the community page.
inline constexpr auto kLikes = "community_likenum";
/// Text: the scene that a mini-game was started from.
inline constexpr auto kHomeScene = "homeName";
inline constexpr auto kMusicSound = "musicSound";

/// Integer: the score of a part of a picture ("Canvas" and its number).
std::string partScore(const std::string& canvasName, int part);
/// Integer: 1 once the picture before this one has been completed.
std::string pictureReached(int picture);

/// Whether the app itself uses this key. Texts from outside must never be used as one of these.
bool isReserved(std::string_view key);

}  // namespace crayons::keys
