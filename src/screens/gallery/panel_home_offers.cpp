#include "bridge/ad_control.h"
#include "online/tile.h"
#include "screens/gallery/panel_home.h"
#include "screens/popups/panel_video.h"
#include "screens/popups/panel_wx.h"

namespace crayons {
namespace {

/// None if a newer list has no entry under the tile's key.
MiniPrograms::WXxcxClass* entryOf(const Tile& tile) {
    const auto found = ads().wxList.find(tile.listID);
    return found == ads().wxList.end() ? nullptr : &found->second;
}

}  // namespace

void PanelHome::onTileDone() {
    if (!ads().IsShowWX || !ads().IsCanShowRest) return;
    auto* entry = entryOf(panelWX_->get<Tile>());
    if (!entry) return;
    entry->isShow = true;
    beginModal();
    panelWX_->setActive(true);
    panelWX_->get<PanelWX>().initDelegate([this](const std::string& result) { onPromoClosed(result); }, "menu",
                                          entry->isForceOpen);
}

void PanelHome::onPromoClosed(const std::string& result) {
    panelWX_->destroy();
    if (result == "close") return endModal(Banner::StaysHidden);
    // The child is off to the mini-program, so the rest reminder stays held back until the next screen.
    ads().IsShow = false;
    const Tile& tile = panelWX_->get<Tile>();
    if (auto* entry = entryOf(tile)) entry->isClick = true;
    MiniPrograms::saveOpened(tile.id);
    AndroidControl::OpenS(tile.id, tile.path);
}

void PanelHome::onMore() {
    if (!ads().IsShowVideo) return;
    auto& video = openPopup<PanelVideo>(panelVideoInstantiate_);
    video.initDelegateAuto([&video](const std::string&) { closePopup(video, Banner::StaysHidden); });
}

}  // namespace crayons
