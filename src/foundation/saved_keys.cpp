/*
 * Builds the setting keys that depend on a picture, and recognises every key the app keeps for
 * itself. Builders and check share the same prefixes.
 */
#include "foundation/saved_keys.h"

#include <algorithm>

#include "foundation/exchange.h"

namespace crayons::keys {
namespace {

const std::string kScorePrefix = "ck_";
const std::string kReachedPrefix = std::string(Exchange::MapName) + "Canvas";

}  // namespace

// Part 2 of "Canvas8" gives "ck_Canvas8_item2".
std::string partScore(const std::string& canvasName, int part) {
    return kScorePrefix + canvasName + "_item" + std::to_string(part);
}

std::string pictureReached(int picture) { return kReachedPrefix + std::to_string(picture); }

bool isReserved(std::string_view key) {
    // A new fixed key must be added here too; the built ones are caught by their prefixes below.
    constexpr std::array kFixed{kHostEffects,   kHostMusic,     kMusic,     kEffects,     kEyeMode,
                                kSex,           kColouredWorks, kFreeWorks, kFreePicture, kFreePart,
                                kGalleryScroll, kLikes,         kHomeScene, kMusicSound};
    return std::ranges::find(kFixed, key) != kFixed.end() || key.starts_with(kScorePrefix + "Canvas") ||
           key.starts_with(kReachedPrefix);
}

}  // namespace crayons::keys
