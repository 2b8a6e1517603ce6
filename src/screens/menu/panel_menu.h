#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bridge/home_buttons.h"
#include "engine/io/assets.h"
#include "engine/render/sprite.h"
#include "foundation/key_monitor.h"
#include "online/main_json.h"
#include "online/tile.h"
#include "screens/menu/menu_stage.h"

namespace crayons {

/// The main menu of every clone. It leads to the picture gallery, free drawing and the works gallery, switches the
/// sound, keeps the host's pages behind the parent gate, and carries the extra buttons that the host asks for.
class PanelMenu final : public BackKeyReceiver {
public:
    PanelMenu();

    /// A handler for MainJson::Callback: puts a random entry of the online list on the promo tile.
    void onJsonCallBack(MainJson::State state);

    void load(const Fields& fields) override;

private:
    /// What follows once it is known whether the child is a boy.
    using SexAction = std::function<void(bool isBoy)>;

    // panel_menu.cpp: arriving and leaving.
    void start() override;
    void UIAlignment() const;
    void init();
    void onStart();
    void onFreeLine();
    void onRep();
    void removeHandlers();
    void onBackKey() override;
    void onQuit();
    /// One of the menu's own two panels is up.
    bool isShowSex() const { return panelSex_->active() || panelButtonLeft_->active(); }

    // panel_menu_sound.cpp: the three switches.
    void initSound();
    void onSound();
    void onButtonBg();
    void onButtonEffect();
    void showSoundSwitches() const;

    // panel_menu_pages.cpp: the boy-or-girl question and the pages for grown-ups.
    void initPanelSex();
    /// Acts at once if the choice is saved, and otherwise asks first.
    void withSex(SexAction action);
    void onSexChosen(const std::string& sex);
    void behindGate(SexAction action);
    void showParentsCenter();
    void showPrivacy();
    void initCommunity();
    void onCom();
    void onCommunity(const std::string& likenum) const;
    void onPlayGame(const std::string& gametype);

    // panel_menu_host.cpp: the buttons that the host controls.
    void initHostButtons();
    void onHomeButton(const std::string& buttonName, const HomeButtonValue& value);
    void showButtonLeft(int number, const std::optional<SpriteFrame>& icon);
    void calcButtonLefts();
    void showXcxs(const HomeButtonValue& value);
    void makeRoomForHostButtons() const;
    void onButtonLeft(int number);
    void onButtonLeft1() { onButtonLeft(1); }
    void onButtonLeft2() { onButtonLeft(2); }
    void onButtonLeft3() { onButtonLeft(3); }
    void onButtonLeft4() { onButtonLeft(4); }
    void onButtonEventSure(const Node& button);
    void onButtonEventClose() const;
    void showGameCenter();
    void showGameRecommend();
    void showIconAD();
    void onXcx(Node& item);
    void onMiniGame(const std::string& state);
    void showWX();

    ObjectTemplate panelExitInstantiate_;
    ObjectTemplate panelParentInstantiate_;
    Ref<Node> bg_;
    Ref<MenuStage> stage_;
    /// The three big buttons: the picture gallery, free drawing and the works gallery.
    Ref<Node> start_, buttonLine_, buttonRep_;
    /// Takes buttonRep's place in V560. Its child "num" is the badge of new likes.
    Ref<Node> buttonCommunity_;
    /// The switches for all sound, the music and the effects.
    Ref<Sprite> buttonSoundAll_, bgSound_, effectSound_;
    /// The parents centre, and the privacy page.
    Ref<Node> buttonYib_, buttonPrivacy_;
    Ref<Node> panelSex_;
    SexAction afterChoice_;

    /// The host's corner buttons: lower left, upper left and lower right.
    Ref<Node> buttonIcon_, buttonParent_, buttonApps_;
    std::vector<Ref<Node>> buttonLefts_;
    /// Asks before one of buttonLefts hands over to the host. Its yes button is named after that one's number.
    Ref<Node> panelButtonLeft_, buttonSure_;
    /// The mini-program ("xcx") buttons, which the host may want in place of buttonLefts.
    Ref<Node> panelxcxs_;
    Ref<Tile> buttonWX_;
};

}  // namespace crayons
