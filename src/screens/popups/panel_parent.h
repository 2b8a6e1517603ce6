#pragma once

#include "screens/popups/popup.h"

namespace crayons {

/// The parent gate: six tiles, and a written question that asks for all those of one category. It reports "sure"
/// as soon as exactly those are marked, or "quit".
class PanelParent final : public Popup<std::string> {
public:
    PanelParent();

    void initDelegate(panelClose cb);

private:
    void onBackKey() override { onButtonClose(); }
    void onButtonClose();
    /// Clears the marks and deals again.
    void onButtonReflesh();
    void onButtonBG(Node& tile);

    /// Deals a question and its tiles.
    void loadItem();
    /// Whether the marks answer the question.
    bool calc() const;
    std::vector<Node*> tiles() const;

    /// The category asked for: what the names of its sprites begin with.
    std::string Head_;
};

}  // namespace crayons
