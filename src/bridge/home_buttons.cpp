/*
 * Turns the host's JSON about extra menu buttons into named values for the menu. A layout message
 * changes the stored state, which sendValue() replays whenever a listener is added or removed. An
 * icon message starts downloads; each picture is stored for later replays and also raised on
 * arrival.
 */
#include "bridge/home_buttons.h"

#include "bridge/android_control.h"
#include "bridge/json_text.h"
#include "bridge/picture_download.h"
#include "engine/engine.h"

namespace crayons {
namespace {

constexpr Vec2 kTopCentre{0.5f, 1};

// Slots count from 0 and names from 1: slot 0 is "lefttop1", and its picture address comes under
// "lefttop1Sprite".
std::string leftTopName(int slot) { return "lefttop" + std::to_string(slot + 1); }

}  // namespace

void HomeButtons::Listeners::add(const Object& owner, homeButton handler) {
    handlers_.add(owner, std::move(handler));
    // Comes after the add, so that the new handler hears the replay too; the earlier ones hear it
    // again.
    buttons_.sendValue();
}

void HomeButtons::Listeners::remove(const Object& owner) {
    handlers_.remove(owner);
    buttons_.sendValue();
}

std::optional<HomeButtons::HomeButtonClass> HomeButtons::HomeButtonClass::parse(const std::string& json) {
    const nlohmann::json object = parseLeniently(json);
    if (!object.is_object()) return std::nullopt;

    HomeButtonClass layout;
    for (int slot = 0; slot < kLeftTopButtons; ++slot) {
        readText(object, leftTopName(slot), layout.lefttop[slot]);
        readText(object, leftTopName(slot) + "Sprite", layout.lefttopSprite[slot]);
    }
    readText(object, "lefttops", layout.lefttops);
    readText(object, "xcxs_seq", layout.xcxs_seq);
    return layout;
}

void HomeButtons::GetHomeIconStr() const {
    // Flags "0", "1", "0", "0" go out as four separate arguments; four without a "1" are not sent.
    if (!HBC_ || HBC_->lefttops == "1" || std::ranges::count(HBC_->lefttop, "1") == 0) return;
    std::apply(AndroidControl::InitHomeButton, HBC_->lefttop);
}

void HomeButtons::sendValue() const {
    HomeButtonCallBack.raise("xcxs", {.on = xcxs_, .order = xcxs_ ? xcx_seq : ""});
    for (int slot = 0; slot < kLeftTopButtons; ++slot) {
        const auto icon = IconSprites_.find(leftTopName(slot));
        const bool shown = !xcxs_ && icon != IconSprites_.end();
        HomeButtonCallBack.raise(leftTopName(slot), {.icon = shown ? std::optional(icon->second) : std::nullopt});
    }
    HomeButtonCallBack.raise("rightTop", {.on = true});
}

void HomeButtons::setHomeButtonStr(const std::string& json) {
    if (json.empty()) return;
    HBC_ = HomeButtonClass::parse(json);
    if (!HBC_) return;
    if (HBC_->lefttops == "1") xcxs_ = true;
    // A layout without this member puts the default order back, since each parse starts from the
    // defaults.
    xcx_seq = HBC_->xcxs_seq;
    GetHomeIconStr();
}

void HomeButtons::setHomeIconStr(const std::string& json) {
    const auto icons = HomeButtonClass::parse(json);
    for (int slot = 0; icons && slot < kLeftTopButtons; ++slot) {
        if (!icons->lefttopSprite[slot].empty()) downloadIcon(leftTopName(slot), icons->lefttopSprite[slot]);
    }
}

void HomeButtons::downloadIcon(const std::string& button, const std::string& address) {
    // The pair is entered before the download starts, so repeating a message while it runs starts
    // no second one.
    if (!iconDownloads_.known.emplace(button, address).second) return;
    // Copies both strings, because it runs in a later frame, when the caller's references may be
    // gone.
    const auto arrived = [this, button, address](std::optional<SpriteFrame> icon) {
        if (!icon) {
            iconDownloads_.known.erase({button, address});
            return;
        }
        icon->pivot = kTopCentre;
        // Stored first, because the raise below moves the picture out of `icon`.
        IconSprites_[button] = *icon;
        HomeButtonCallBack.raise(button, {.icon = std::move(icon)});
    };
    engine().scheduler.start(iconDownloads_, downloadPicture(address, arrived));
}

}  // namespace crayons
