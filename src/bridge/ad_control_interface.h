#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace crayons {

/// Receives the host's messages, on the persistent host callback object. Each message is an operation of that name
/// that takes one text: a flag is "1" for yes, and fields are joined by '|'. A text with too few fields, or without an
/// integer where one belongs, changes nothing. "PC" is the parents centre.
///
/// The host can call whatever this component exposes, so it exposes nothing but the messages.
class ADControlInterface final : public Component {
public:
    ADControlInterface();

    /// "show", "fail", "close" or "portrait".
    void onChangeSplashState(const std::string& state);

    /// Asks for a full-screen video whenever one is due and allowed, for the rest of the run.
    void startFullVideoAD();

    static std::string GetMD5HashFromString(const std::string& text);
    /// A diagnostic: logs whether the picture at this address arrives and decodes.
    void test(const std::string& address);

private:
    struct Switches {
        int effect;
        int bg;
    };

    void awake() override;
    void start() override;

    /// Its height in screen pixels; 0 when closed, -1 after a failure.
    void onChangeBannerState(const std::string& height);
    void onClickBanner();
    void onChangeNativeState(const std::string& answer);
    /// enabled | percent | hint | three unused fields
    void onChangeVideo(const std::string& settings);
    /// "show", "fail", "close" or "reward".
    void onChangeVideoState(const std::string& state);
    /// enabled | seconds between videos
    void onChangeFullVideo(const std::string& settings);
    void onChangeIdleTime(const std::string& seconds);
    /// The rest reminder is due.
    void onShowExit();

    void onChangeHomeButton(const std::string& layout);
    void onChangeHomeIcon(const std::string& icons);
    /// enabled | address of the online list
    void onChangeWX(const std::string& settings);
    /// path | kind, which is "buildin" for a bundle shipped with the app
    void startMiniGame(const std::string& request);

    void setEffect(const std::string& value);
    void setBG(const std::string& value);
    /// "1" as a video begins, "0" as it ends.
    void setVideoMute(const std::string& flag);

    void onChangePC_EYE(const std::string& mode);
    void onChangePC_SEX(const std::string& isBoy);
    void onChangePC_UPLOAD(const std::string& succeeded);
    /// The number of new likes.
    void onChangePC_MSG(const std::string& likes);
    void onChangePC_PlayGame(const std::string& gameType);

    /// For the messages that the host may send and this app has no use for.
    void ignore() {}

    /// The sound switches as they were before a video, for as long as it mutes them.
    std::optional<Switches> beforeMute_;
};

}  // namespace crayons
