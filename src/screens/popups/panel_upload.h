#pragma once

#include "bridge/ad_control.h"
#include "screens/popups/popup.h"

namespace crayons {

/// Offers to upload one work to the community page. It reports "success" when a finished upload is confirmed,
/// and "quit" otherwise.
class PanelUpload final : public Popup<std::string> {
public:
    PanelUpload();

    /// `path` is an image file; `gametype` is "color" or "free".
    void initDelegate(const std::string& path, const std::string& gametype, panelClose cb);

    void load(const Fields& fields) override;

private:
    enum class State { Ready, Uploading, Uploaded };

    void start() override;
    void onBackKey() override;
    void onButtonSure();
    void onButtonConfirm() { report("success"); }
    void onButtonClose();
    void onUploadCallBack(ADSTATE answer);
    void enter(State state);

    /// The spinner.
    Ref<Node> loading_;
    Ref<Node> buttonClose_;
    Ref<Node> buttonSure_;
    Ref<Node> buttonConfirm_;

    std::string path_;
    std::string gametype_;
    State state_ = State::Ready;
    /// The facade has been given the listener, which stays for a retry.
    bool isSetDelegate_ = false;
};

}  // namespace crayons
