/*
 * Connects the menu to its host. Reports arrive by button name in onHomeButton(), which shows,
 * hides or lays out buttons and switches sound, and then has makeRoomForHostButtons() tell the
 * stage how far right the visible ones reach. Taps go the other way: a left-top tap goes straight
 * to the host or opens a question, whose sure button carries the number in its name.
 * initHostButtons() has to run first, since it subscribes and sets buttonSure_.
 */
#include <array>
#include <limits>

#include "bridge/ad_control.h"
#include "engine/core/text.h"
#include "engine/input/box_collider.h"
#include "engine/render/text.h"
#include "engine/widgets/touch_button.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "foundation/safe_area.h"
#include "screens/menu/panel_menu.h"
#include "screens/popups/panel_wx_games.h"
#include "screens/popups/popup.h"

namespace crayons {
namespace {

/// What one of the left-top buttons leads to.
struct Offer {
    const char* statistics;
    const char* title;
    const char* content;
    /// It installs an app, and the host may want to take over without the question.
    bool isDownload;
};

constexpr std::array<Offer, HomeButtons::kLeftTopButtons> kOffers{{
    {"h5game", "益智小游戏", "欢迎进入益智小游戏，请确认", false},
    {"xcx", "微信小游戏", "欢迎进入微信小游戏，请确认", false},
    {"app_zy", "下载游戏", "欢迎下载其它游戏并安装，请确认", true},
    {"app_3rd", "下载游戏", "欢迎下载其它游戏并安装，请确认", true},
}};

// Matching is case-sensitive, so "lefttop2" is a numbered button, while "leftTop" falls through to
// a branch of its own.
constexpr std::string_view kLeftTopPrefix = "lefttop";
constexpr auto kXcxPrefix = "xcx";

// Sizes and anchor offsets, in native pixels.
constexpr float kLeftIconSide = 90;
constexpr float kCornerIconSide = 99;
constexpr Vec2 kFirstLeftOffset{85, -45};
constexpr float kLeftPitch = 135;
constexpr Vec2 kFirstXcxOffset{80, -90};
constexpr float kXcxPitch = 120;
constexpr int kXcxsInFirstColumn = 5;
/// A left-top icon hangs from its top edge, and so does its collider.
constexpr Vec3 kLeftColliderCenter{0, -0.46f, 0};
/// Half the width of a left-top or mini-program button, in world units.
constexpr float kButtonReach = 0.5f;

void place(const Node& button, Vec2 offset) {
    auto& anchor = button.get<CameraAnchor>();
    anchor.offset = offset;
    SetSafeArea(anchor);
}

// Fills a column of five downwards, then a second one beside it that takes the rest. Index 4 gives
// (80, -570), index 5 starts at the top again with (200, -90), and index 6 gives (200, -210).
Vec2 xcxOffset(int index) {
    const Vec2 cell = index < kXcxsInFirstColumn ? Vec2(0, -index) : Vec2(1, kXcxsInFirstColumn - index);
    return kFirstXcxOffset + cell * kXcxPitch;
}

/// Shows the button with the icon as a square of that side, or hides it if there is none.
void showIcon(Node& button, const std::optional<SpriteFrame>& icon, float side) {
    button.setActive(icon.has_value());
    if (!icon) return;
    Node& picture = button.child("sprite");
    picture.get<Sprite>().frame = *icon;
    // The frame's size is in world units, so it is turned into pixels first. Width and height
    // scale separately, which forces a square: 180 by 90 pixels with side 90 gives scales 0.5 and
    // 1.
    picture.scale = {side / (icon->size * kPixelsPerUnit), 1};
}

// Unlike the menu's own switch, this does not save the setting, and turning effects on starts no
// greeting.
void followHostEffects(bool on) {
    Exchange::effectSound = on;
    if (on) return;
    audio().stopEffectCommon(kMenuGreeting);
    audio().stopEffectCommon(kGalleryGreeting);
}

void followHostMusic(bool on) {
    Exchange::bgSound = on;
    audio().playBG(on);
}

}  // namespace

void PanelMenu::initHostButtons() {
    // Hidden before subscribing, so that a report which shows a button cannot be undone here.
    for (const Ref<Node>& button : {buttonIcon_, buttonParent_, buttonApps_}) button->setActive(false);
    for (const Ref<Node>& button : buttonLefts_) button->setActive(false);

    panelButtonLeft_->child("buttonClose").get<TouchButton>().pressed.add(*this, [this](Node&) {
        onButtonEventClose();
    });
    // Kept as a reference, since onButtonLeft() renames this node to a number and a later search
    // for "buttonSure" would miss it.
    buttonSure_ = panelButtonLeft_->child("buttonSure");
    buttonSure_->get<TouchButton>().pressed.add(*this, [this](Node& button) { onButtonEventSure(button); });

    ads().MiniGameCallBack.add(*this, [this](const std::string& state) { onMiniGame(state); });
    ads().HomeButtonCallBack.add(
        *this, [this](const std::string& name, const HomeButtonValue& value) { onHomeButton(name, value); });
}

void PanelMenu::onHomeButton(const std::string& buttonName, const HomeButtonValue& value) {
    if (buttonName.starts_with(kLeftTopPrefix)) {
        showButtonLeft(parseInt(buttonName.substr(kLeftTopPrefix.size())).value_or(0), value.icon);
    }
    if (buttonName == "leftTop" && value.on) buttonParent_->setActive(true);
    if (buttonName == "rightTop" && value.on) buttonYib_->setActive(true);
    if (buttonName == "rightBottom" && value.on) buttonApps_->setActive(true);
    if (buttonName == "leftBottom") showIcon(*buttonIcon_, value.icon, kCornerIconSide);
    if (buttonName == "effect") followHostEffects(value.on);
    if (buttonName == "bg") followHostMusic(value.on);
    if (buttonName == "xcxs") showXcxs(value);
    makeRoomForHostButtons();
}

void PanelMenu::showButtonLeft(int number, const std::optional<SpriteFrame>& icon) {
    showIcon(*buttonLefts_.at(number - 1), icon, kLeftIconSide);
    calcButtonLefts();
}

// Only visible buttons take a place, so the column closes up: with 1 and 3 shown, button 1 sits at
// y -45 and button 3 at -180. It has to run again whenever one of them is shown or hidden.
void PanelMenu::calcButtonLefts() {
    Vec2 offset = kFirstLeftOffset;
    for (const Ref<Node>& button : buttonLefts_) {
        if (!button->active()) continue;
        place(*button, offset);
        button->get<BoxCollider>().center = kLeftColliderCenter;
        offset.y -= kLeftPitch;
    }
}

// Ids without a child button are skipped before counting and leave no gap: "4,9,2" with no child
// xcx9 puts xcx4 in cell 0 and xcx2 in cell 1.
void PanelMenu::showXcxs(const HomeButtonValue& value) {
    panelxcxs_->setActive(value.on);
    if (!value.on) return;
    int placed = 0;
    for (const std::string& id : split(value.order, ',')) {
        Node* button = panelxcxs_->find(kXcxPrefix + id);
        if (!button) continue;
        button->setActive(true);
        place(*button, xcxOffset(placed++));
    }
    // Both groups start at nearly the same offset, so showing the mini-programs takes the left-top
    // buttons away.
    for (const Ref<Node>& button : buttonLefts_) button->setActive(false);
}

void PanelMenu::makeRoomForHostButtons() const {
    // Starts below any real position, and the stage is handed this value if nothing is visible. A
    // rightmost button at x -7 gives an edge of -6.5.
    float edge = std::numeric_limits<float>::lowest();
    const auto cover = [&](const Node& button) {
        // Asks about the whole tree, because a child of the hidden mini-program panel can still be
        // active itself.
        if (button.activeInTree()) edge = std::max(edge, button.worldPosition().x + kButtonReach);
    };
    for (const Ref<Node>& button : buttonLefts_) cover(*button);
    for (const auto& button : panelxcxs_->children()) cover(*button);
    stage_->giveWay(edge);
}

void PanelMenu::onButtonLeft(int number) {
    const Offer& offer = kOffers.at(number - 1);
    AndroidControl::Statistics("home_button", offer.statistics);
    audio().playButton();
    // For a download, any state but "none" means that the host takes over, so no question is put
    // up and no modal begun.
    if (offer.isDownload && AndroidControl::HomeButtonLeftState(0) != "none") {
        return AndroidControl::ShowHomeButtonLeft(number);
    }
    beginModal();
    panelButtonLeft_->setActive(true);
    panelButtonLeft_->child("title").get<Text>().text = offer.title;
    panelButtonLeft_->child("content").get<Text>().text = offer.content;
    buttonSure_->name = std::to_string(number);
}

void PanelMenu::onButtonEventSure(const Node& button) {
    // Ends the modal begun in onButtonLeft() before the host is called. The button sound comes
    // from here as well.
    onButtonEventClose();
    AndroidControl::ShowHomeButtonLeft(parseInt(button.name).value());
}

void PanelMenu::onButtonEventClose() const {
    endModal(Banner::StaysHidden);
    panelButtonLeft_->setActive(false);
    audio().playButton();
}

void PanelMenu::showGameCenter() {
    audio().playButton();
    ads().ShowGameCenter();
}

void PanelMenu::showGameRecommend() {
    audio().playButton();
    ads().ShowGameRecommend();
}

void PanelMenu::showIconAD() {
    audio().playButton();
    ads().ShowIconAD();
}

void PanelMenu::onXcx(Node& item) { PanelWxGames::openXCX(replaceAll(item.name, kXcxPrefix, "")); }

void PanelMenu::onMiniGame(const std::string& state) {
    if (state != "success") return;
    keyMonitor::getInstance().CurrentReceiver = {};
    audio().stopEffectCommon(kMenuGreeting);
    removeHandlers();
}

void PanelMenu::onJsonCallBack(MainJson::State state) {
    const auto& table = ads().wxList;
    // An empty table has to stop here: the upper bound below would be -1, and there would be no
    // entry to take.
    if (state != MainJson::State::SUCCESS || table.empty()) return;
    const auto& [key, entry] = *std::next(table.begin(), randomRange(0, static_cast<int>(table.size()) - 1));
    buttonWX_->set(entry.id, entry.pic1, entry.path, key);
}

void PanelMenu::showWX() {
    const auto entry = ads().wxList.find(buttonWX_->listID);
    if (entry == ads().wxList.end()) return;
    MiniPrograms::saveOpened(buttonWX_->id);
    entry->second.isClick = true;
    AndroidControl::Statistics("wxClick", ads().ShowType + "_home");
    AndroidControl::OpenS(buttonWX_->id, buttonWX_->path);
}

}  // namespace crayons
