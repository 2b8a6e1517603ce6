#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/engine.h"
#include "foundation/key_monitor.h"

// The one protocol of all popups. The opener calls openPopup() and then the popup's initDelegate() with a callback.
// The popup holds the back key from its start, reports one result, and never destroys itself: the callback calls
// closePopup(), or leaves the screen and lets the scene load take the popup along.

namespace crayons {

/// What becomes of the host's banner when a popup closes. The painting screens show it; menus never do.
enum class Banner { StaysHidden, Returns };

/// Hides the banner, holds back the rest reminder and marks a popup as up.
void beginModal();
/// Undoes beginModal().
void endModal(Banner banner);

template <class P>
P& openPopup(const ObjectTemplate& source) {
    beginModal();
    return instantiate(source).get<P>();
}
void closePopup(Component& popup, Banner banner);

/// Takes the back key when it starts, and gives it back to whoever had it.
class PopupBase : public BackKeyReceiver {
protected:
    void start() override;

    /// Gives back only what it took, and takes nothing afterwards.
    void giveBackKey();
    /// Sets its scale so that it looks as large under the colouring screen's camera as under the others.
    void fitScale(float scale) const;
    /// The scale of the prompts that a child answers.
    static constexpr float kPromptScale = 1.1f;

private:
    enum class Hold { NotYet, Holding, Over };

    Ref<Node> previousReceiver_;
    Hold hold_ = Hold::NotYet;
};

/// A popup whose result is these texts.
template <class... Texts>
class Popup : public PopupBase {
public:
    using panelClose = std::function<void(const Texts&...)>;

protected:
    /// Gives the back key back and tells the opener. Only the first result is reported.
    void report(const Texts&... result) {
        giveBackKey();
        tellOpener(result...);
    }
    void tellOpener(const Texts&... result) {
        if (const panelClose callback = std::exchange(PanelCloseCallBack, nullptr)) callback(result...);
    }

    panelClose PanelCloseCallBack;
};

}  // namespace crayons
