/*
 * Parses the text messages of the host and passes the results to ads(), the saved settings and the
 * sound switches. The constructor exposes the messages by name, and awake() hands the node to the
 * facade and keeps it across scenes. Work that takes time runs in routines: one counts towards the
 * next full-screen video, one waits to show the rest reminder, and one loads a mini-game. The
 * first two share the public flags of ads() with the screens, which decide when a video or a
 * reminder may appear.
 */
#include "bridge/ad_control_interface.h"

#include <limits>

#include "bridge/ad_control.h"
#include "bridge/mini_game.h"
#include "bridge/picture_download.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/io/crypto.h"
#include "foundation/exchange.h"
#include "foundation/lock_screen.h"
#include "foundation/saved_keys.h"
#include "foundation/user_data.h"
#include "online/main_json.h"

namespace crayons {
namespace {

constexpr int kFullVideoTickSeconds = 10;
// startMiniGame() both starts and stops the loading under this name, which is how a new request
// finds the one before it.
constexpr auto kMiniGameRoutine = "miniGame";

/// The first `Count` fields of a message, if it has that many.
template <std::size_t Count>
std::optional<std::array<std::string, Count>> fieldsOf(const std::string& message) {
    const std::vector<std::string> all = split(message, '|');
    // Must come before the copy, which would otherwise read past the end of a short message. Extra
    // fields are dropped: "1|60|x" read for two fields gives "1" and "60".
    if (all.size() < Count) return std::nullopt;
    std::array<std::string, Count> fields;
    std::copy_n(all.begin(), Count, fields.begin());
    return fields;
}

/// The menu applies the switch, if it is up.
void announceSound(const std::string& name, bool on) { ads().HomeButtonCallBack.raise(name, {.on = on}); }

// Saves before announcing, so a handler that reads the setting back finds the new value. Text that
// is no integer does neither.
void saveSoundSwitch(const char* key, const std::string& name, const std::string& text) {
    const auto value = parseInt(text);
    if (!value) return;
    engine().settings.set(key, *value);
    announceSound(name, text == "1");
}

// Counts in ten-second steps while the video is switched on with a positive interval. A video that
// has come due stays due until the screens allow it and the host has one ready. With an interval
// of 25 it is due at 30; if IsCanShowFullVideo turns true at 47, the host is asked at 50.
Routine RepeatFullVideo() {
    for (int secondsCounted = 0;;) {
        co_await waitSeconds(kFullVideoTickSeconds);
        // Going back to the wait, rather than ending, lets a later onChangeFullVideo() message
        // switch the timer on.
        if (!ads().IsShowFullVideo || ads().RepeatFullVideoCountMax <= 0) continue;
        secondsCounted += kFullVideoTickSeconds;
        if (!ads().IsCanShowFullVideo || secondsCounted < ads().RepeatFullVideoCountMax) continue;
        // A host that fails once must not end the timer.
        guarded([&] {
            // Leaves just the lambda: the count is kept, so the host is asked again at the next
            // tick.
            if (!AndroidControl::IsFullVideoReady()) return;
            // Reset before the call, so that after a failed showing the next attempt waits a full
            // interval.
            secondsCounted = 0;
            AndroidControl::ShowFullVideo();
        });
    }
}

// Claims both flags before its first wait. With IsCanShowRest cleared, another onShowExit() during
// the wait starts no second reminder. The wait lasts until the screen has left portrait.
Routine remindToRest() {
    ads().IsCanShowRest = false;
    // The old value tells a popup that was already up from the claim made here.
    const bool popupWasUp = std::exchange(ads().IsShow, true);
    while (engine().screen.orientation == Orientation::Portrait) co_await nextFrame();

    // The && leaves the flag true only if a popup was up before and no scene change has cleared it
    // during the wait.
    if (ads().PanelRestShowCallBack.empty()) {
        // No prompt will open, so none would put the flags back.
        ads().IsShow = ads().IsShow && popupWasUp;
        ads().IsCanShowRest = true;
    } else {
        // The flags stay claimed here; the prompt that a handler opens has to put them back.
        ads().PanelRestShowCallBack.raise("xiuxi", "");
    }
}

}  // namespace

// The strings are the names the host calls. A member can be renamed freely, but a changed string
// cuts off its message.
ADControlInterface::ADControlInterface() {
    using Self = ADControlInterface;
    expose("onChangeSplashState", &Self::onChangeSplashState);
    expose("onChangeBannerState", &Self::onChangeBannerState);
    expose("onClickBanner", &Self::onClickBanner);
    expose("onChangeNativeState", &Self::onChangeNativeState);
    expose("onChangeVideo", &Self::onChangeVideo);
    expose("onChangeVideoState", &Self::onChangeVideoState);
    expose("onChangeFullVideo", &Self::onChangeFullVideo);
    expose("onChangeIdleTime", &Self::onChangeIdleTime);
    expose("onShowExit", &Self::onShowExit);
    expose("onChangeHomeButton", &Self::onChangeHomeButton);
    expose("onChangeHomeIcon", &Self::onChangeHomeIcon);
    expose("onChangeWX", &Self::onChangeWX);
    expose("startMiniGame", &Self::startMiniGame);
    expose("setEffect", &Self::setEffect);
    expose("setBG", &Self::setBG);
    expose("setVideoMute", &Self::setVideoMute);
    expose("onChangePC_EYE", &Self::onChangePC_EYE);
    expose("onChangePC_SEX", &Self::onChangePC_SEX);
    expose("onChangePC_UPLOAD", &Self::onChangePC_UPLOAD);
    expose("onChangePC_MSG", &Self::onChangePC_MSG);
    expose("onChangePC_PlayGame", &Self::onChangePC_PlayGame);
    for (const char* name :
         {"onChangeFullVideoState", "onCloseBanner", "onChangeWX_ID", "onChangeWX_PATH", "onChangePC_UID"}) {
        expose(name, &Self::ignore);
    }
}

// The node has to outlive scene changes because ads() keeps using it and the host addresses its
// messages to it by name.
void ADControlInterface::awake() {
    ads().init(node());
    node().keepAcrossScenes();
}

void ADControlInterface::start() {
    engine().runInBackground = false;
    UserData::getInstance();
}

void ADControlInterface::startFullVideoAD() { startRoutine(RepeatFullVideo()); }

std::string ADControlInterface::GetMD5HashFromString(const std::string& text) {
    try {
        return md5Hex(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string("GetMD5HashFromFile() fail,error:") + error.what());
    }
}

void ADControlInterface::test(const std::string& address) {
    startRoutine(downloadPicture(address, [](const std::optional<SpriteFrame>& picture) {
        logInfo(picture ? "the test picture decodes" : "the test picture does not decode");
    }));
}

// "portrait" turns the screen first and then counts as "show", so handlers that hear SHOW find the
// new orientation. An unknown word raises nothing.
void ADControlInterface::onChangeSplashState(const std::string& state) {
    if (state == "portrait") engine().screen.orientation = Orientation::Portrait;
    if (state == "show" || state == "portrait") ads().setSplashState(ADSTATE::SHOW);
    if (state == "fail") ads().setSplashState(ADSTATE::FAILED);
    if (state == "close") ads().setSplashState(ADSTATE::CLOSE);
}

void ADControlInterface::onChangeBannerState(const std::string& height) {
    const auto pixels = parseInt(height);
    // The exchange stores the new height and yields the old, so handlers hear of changes only: 0
    // to 120 raises SHOW, and a second 120 ends here. Storing must come first because
    // bannerRealHeight() reads BannerHeight.
    if (!pixels || std::exchange(ads().BannerHeight, *pixels) == *pixels) return;
    switch (*pixels) {
        case 0: return ads().setBannerState(ADSTATE::CLOSE, 0);
        case -1: return ads().setBannerState(ADSTATE::FAILED, -1);
        default: return ads().setBannerState(ADSTATE::SHOW, ads().bannerRealHeight());
    }
}

void ADControlInterface::onClickBanner() { ads().IsTempClose = true; }

void ADControlInterface::onChangeNativeState(const std::string& answer) { ads().setNativeAnswer(answer); }

// Parses the percentage before changing anything, so a bad message leaves all three values as they
// were. "1|30|0|0|0|0" switches videos on with a chance of 30 and no hint.
void ADControlInterface::onChangeVideo(const std::string& settings) {
    const auto fields = fieldsOf<6>(settings);
    const auto percent = fields ? parseInt((*fields)[1]) : std::nullopt;
    if (!percent) return;
    ads().IsShowVideo = (*fields)[0] == "1";
    ads().VideoPercent = *percent;
    ads().IsShowHint = (*fields)[2] == "1";
}

void ADControlInterface::onChangeVideoState(const std::string& state) {
    if (state == "fail") ads().setVideoState(ADSTATE::FAILED);
    if (state == "close") ads().setVideoState(ADSTATE::ABANDON);
    if (state == "reward") ads().setVideoState(ADSTATE::SHOW);
}

void ADControlInterface::onChangeFullVideo(const std::string& settings) {
    const auto fields = fieldsOf<2>(settings);
    if (!fields) return;
    const auto& [enabled, seconds] = *fields;
    if (enabled != "1") return;
    ads().IsShowFullVideo = true;
    // Seconds that do not parse keep the earlier interval. If that is still the initial 0,
    // RepeatFullVideo() goes on waiting without counting.
    ads().RepeatFullVideoCountMax = parseInt(seconds).value_or(ads().RepeatFullVideoCountMax);
}

void ADControlInterface::onChangeIdleTime(const std::string& seconds) {
    // Text that is no integer becomes 0 and is then refused along with zero and negative numbers,
    // so the earlier time stays.
    if (const int value = parseInt(seconds).value_or(0); value > 0) ads().TouchTime = static_cast<float>(value);
}

void ADControlInterface::onShowExit() {
    // The flag is tested first, so the host is not asked while a reminder is pending or not
    // allowed.
    if (ads().IsCanShowRest && ads().IsCanShowExit()) startRoutine(remindToRest());
}

void ADControlInterface::onChangeHomeButton(const std::string& layout) { ads().setHomeButtonStr(layout); }

void ADControlInterface::onChangeHomeIcon(const std::string& icons) { ads().setHomeIconStr(icons); }

void ADControlInterface::onChangeWX(const std::string& settings) {
    const auto fields = fieldsOf<2>(settings);
    if (!fields) return;
    const auto& [enabled, address] = *fields;
    // The switch follows the flag both ways. When it goes off, the stored address is left alone
    // and the list is not started.
    ads().IsShowWX = enabled == "1";
    if (!ads().IsShowWX) return;
    MainJson::getInstance().OnlineJson = address;
    MainJson::getInstance().init();
}

void ADControlInterface::startMiniGame(const std::string& request) {
    const auto fields = fieldsOf<2>(request);
    if (!fields) return;
    const auto& [path, kind] = *fields;
    // A slow game that was asked for earlier must not arrive later and replace this one.
    engine().scheduler.stop(*this, kMiniGameRoutine);
    // A kind other than "buildin", even an empty one, means the host.
    const MiniGameSource source = kind == "buildin" ? MiniGameSource::BuiltIn : MiniGameSource::Host;
    engine().scheduler.start(*this, loadMiniGame(path, source), kMiniGameRoutine);
}

void ADControlInterface::setEffect(const std::string& value) { saveSoundSwitch(keys::kHostEffects, "effect", value); }

void ADControlInterface::setBG(const std::string& value) { saveSoundSwitch(keys::kHostMusic, "bg", value); }

// Remembers both switches before announcing them off, since a handler may change them. The end of
// the video writes them back before announcing them, so handlers find the restored values. With
// effects at 1 and music at 0, effects come back on and music stays off.
void ADControlInterface::setVideoMute(const std::string& flag) {
    if (flag == "1") {
        beforeMute_ = Switches{.effect = Exchange::effectSound, .bg = Exchange::bgSound};
        announceSound("bg", false);
        announceSound("effect", false);
    } else if (flag == "0" && beforeMute_) {
        // Taking the saved pair also empties beforeMute_, so a repeated "0" does nothing.
        const Switches saved = *std::exchange(beforeMute_, std::nullopt);
        Exchange::effectSound = saved.effect;
        Exchange::bgSound = saved.bg;
        announceSound("bg", saved.bg == 1);
        announceSound("effect", saved.effect == 1);
    }
}

void ADControlInterface::onChangePC_EYE(const std::string& mode) {
    const auto tint = parseInt(mode);
    if (!tint) return;
    LockScreen::getInstance().ShowMask(*tint);
    engine().settings.set(keys::kEyeMode, mode);
}

void ADControlInterface::onChangePC_SEX(const std::string& isBoy) {
    const CLONE clone = Exchange::clone;
    // The build's clone outranks the host's flag, which counts only for clones not named here: "0"
    // on G2 still saves "boy", and "1" on G1 saves "girl".
    const bool boy = clone == CLONE::G2 || clone == CLONE::G3 || (clone != CLONE::G1 && isBoy == "1");
    engine().settings.set(keys::kSex, boy ? "boy" : "girl");
}

void ADControlInterface::onChangePC_UPLOAD(const std::string& succeeded) {
    ads().setUploadState(succeeded == "1" ? ADSTATE::SHOW : ADSTATE::FAILED);
}

void ADControlInterface::onChangePC_MSG(const std::string& likes) {
    const auto added = parseInt(likes);
    if (!added) return;
    // Adds in 64 bits because the sum of two ints may not fit in one, then clamps it to what the
    // setting can hold. With 5 saved, "-8" gives -3, which is stored as 0, and GetLocalLikeNum()
    // then raises nothing.
    const std::int64_t sum = std::int64_t{engine().settings.getInt(keys::kLikes, 0)} + *added;
    engine().settings.set(keys::kLikes,
                          static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
    ads().GetLocalLikeNum();
}

void ADControlInterface::onChangePC_PlayGame(const std::string& gameType) { ads().setPlayGame(gameType); }

}  // namespace crayons
