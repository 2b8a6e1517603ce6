#pragma once

#include "screens/popups/popup.h"

namespace crayons {

/// A grid of WeChat ("Wx") mini-games, in the order the host has set. It stays up while the host opens one, holds
/// the timed full-screen video back, and reports "quit".
class PanelWxGames final : public Popup<std::string> {
public:
    PanelWxGames();

    void initDelegate(panelClose cb);

    /// Asks the host to open the mini-program ("XCX") that has this key in the table "mini_programs".
    static void openXCX(const std::string& key);

private:
    void start() override;
    void onDestroy() override;
    void onBackKey() override { onClose(); }
    void onClose();
    static void onButton(const Node& button);
    void layOutButtons();
};

}  // namespace crayons
