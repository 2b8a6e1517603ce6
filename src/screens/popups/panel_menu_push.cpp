/*
 * Puts two pictures on two buttons and opens the tapped one. init() has to run before a tap,
 * because it stores each picture's number as its button's name, where the tap handlers read it.
 */
#include "screens/popups/panel_menu_push.h"

#include "engine/render/sprite_animator.h"
#include "engine/scene/fields.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "foundation/lock_screen.h"
#include "screens/popups/panel_loading.h"

namespace crayons {
namespace {

void showPicture(Node& button, const std::string& pictureName) {
    // "Canvas21" becomes "21", which names both the animation to play and the button.
    const std::string number = pictureName.substr(kPicturePrefix.size());
    button.get<SpriteAnimator>().play(number);
    button.name = number;
}

}  // namespace

PanelMenuPush::PanelMenuPush() {
    expose("onClose", &PanelMenuPush::onClose);
    expose("onButton1", &PanelMenuPush::onButton1);
    expose("onButton2", &PanelMenuPush::onButton2);
}

void PanelMenuPush::init(const std::vector<std::string>& pictures) {
    // With fewer than two names at() throws; names after the second are ignored.
    showPicture(*button1_, pictures.at(0));
    showPicture(*button2_, pictures.at(1));
}

void PanelMenuPush::load(const Fields& fields) {
    fields.need("button1", button1_);
    fields.need("button2", button2_);
    fields.need("panelLoadingInstantiate", panelLoadingInstantiate_);
}

void PanelMenuPush::onClose() {
    audio().playButton();
    // The back key is given back while the panel still exists, before its node is destroyed.
    giveBackKey();
    node().destroy();
}

void PanelMenuPush::openPicture(const std::string& number) {
    ActivityControl::Statistics("open_scene", "scene" + number);
    Exchange::CanvasName = kPicturePrefix + number;
    audio().setEffectCanvas({});
    LockScreen::getInstance().unlockAll();
    audio().playButton();
    loadPictureScene(panelLoadingInstantiate_, number);
}

}  // namespace crayons
