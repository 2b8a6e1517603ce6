/*
 * Offers line art in pages of six thumbnails and reports the one that is tapped. initDelegate()
 * stores the callback, builds the list and fills the first page, so it has to run before a choice
 * can be made. Turning a page clears and refills the same six slots, and a tap is traced through
 * the slot's name back to its entry in the list.
 */
#include "painting/free/panel_select_line.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/image/codec.h"
#include "engine/render/raw_image.h"
#include "engine/render/sprite.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "foundation/saved_keys.h"
#include "foundation/ui_adaptation.h"
#include "painting/free/free_work.h"

namespace crayons {
namespace {

constexpr int kSlots = 6;
// Fixed, not taken from the list: 14 pages of 6 slots hold 84 choices. A shorter list leaves the
// last slots empty; a longer one needs a higher limit.
constexpr int maxPageNum = 14;
constexpr int kMostParts = 10;
/// A slot shows the canvas at this share of its size.
constexpr float kThumbnailScale = 0.235f;
constexpr int kThumbnailOrder = 152;
constexpr float kClickLinger = 0.5f;

/// The blank canvas and then all line art in the child's picture order, without what is on the canvas now.
std::vector<LineArt> allChoices() {
    const bool isGirl = engine().settings.getString(keys::kSex, "none") == "girl";
    std::vector choices{LineArt::blank()};
    // Part numbers are tried from 1 to kMostParts, and those without a template drop out below.
    for (const int picture : isGirl ? Exchange::girl : Exchange::boy) {
        for (int part = 1; part <= kMostParts; ++part) {
            choices.push_back({std::to_string(picture), std::to_string(part)});
        }
    }
    // The blank canvas goes too when it is the current one, so the list need not begin with it.
    std::erase_if(choices, [](const LineArt& art) { return art == LineArt::current() || !art.exists(); });
    return choices;
}

void clear(Node& slot) {
    // On narrower screens start() scales the whole popup by getOnly2(), and applying it here as
    // well would count it twice.
    const float scale = kThumbnailScale * (UIadaptation::isNarrowerThan16By9() ? 1 : UIadaptation::getOnly2());
    for (Node* layer : {&slot.child("sp1"), &slot.child("sp2")}) {
        layer->get<RawImage>().texture = nullptr;
        layer->scale = {scale, scale, 1};
    }
    // Removed at once, because loadPerfab() may add a new "item" to this slot straight afterwards.
    if (Node* thumbnail = slot.find("item")) thumbnail->destroyNow();
    slot.child("t2").setActive(false);
}

/// Puts a thumbnail of the line art into a slot.
void loadPerfab(Node& slot, const LineArt& art) {
    if (art.isBlank()) return slot.child("t2").setActive(true);
    Node& item = art.instantiateUnder(slot);
    // Replaces the name with the part number in it, so that clear() finds the thumbnail whatever
    // it shows.
    item.name = "item";
    // Multiplied onto the canvas size that instantiateUnder() has set: 0.8 becomes 0.8 * 0.235 =
    // 0.188.
    item.scale *= Vec3{kThumbnailScale, kThumbnailScale, 1};
    auto& line = item.child("line1").get<Sprite>();
    line.color = kLineArtTint;
    line.sortingLayer = SortingLayer::Pen;
    line.order = kThumbnailOrder;
}

void loadImage(Node& layer, const Path& file) {
    // An unreadable file costs only this layer, which clear() has left without a texture; the rest
    // of the page still fills.
    try {
        layer.get<RawImage>().texture = std::make_shared<Texture>(decodeImage(readFile(file)));
    } catch (const std::exception& error) {
        logWarning(error.what());
    }
}

/// Shows the drawing that is kept under the part's bare number, if there is one.
void showSavedDrawing(Node& slot, const LineArt& art) {
    const FreeWork work{art.picture, art.part};
    if (!fileExists(work.penFile())) return;
    loadImage(slot.child("sp1"), work.penFile());
    loadImage(slot.child("sp2"), work.stickerFile());
}

}  // namespace

PanelSelectLine::PanelSelectLine() {
    expose("onButtonLeft", &PanelSelectLine::onButtonLeft);
    expose("onButtonRight", &PanelSelectLine::onButtonRight);
    expose("onButtonBG", &PanelSelectLine::onButtonBG);
    expose("onButtonClose", &PanelSelectLine::onButtonClose);
}

void PanelSelectLine::load(const Fields& fields) {
    fields.need("buttonLeft", buttonLeft);
    fields.need("buttonRight", buttonRight);
}

void PanelSelectLine::initDelegate(panelClose callback) {
    PanelCloseCallBack = std::move(callback);
    list = allChoices();
    loadItem();
}

void PanelSelectLine::start() {
    Popup::start();
    if (UIadaptation::isNarrowerThan16By9()) fitScale(UIadaptation::getOnly2());
}

void PanelSelectLine::turnPage(int step) {
    audio().playButton(kClickLinger);
    // No range check here: loadItem() hides the left button on page 1 and the right one on the
    // last page, which keeps pageNum within bounds.
    pageNum += step;
    loadItem();
}

void PanelSelectLine::loadItem() {
    for (int k = 1; k <= kSlots; ++k) {
        Node& slot = node().child("lines/bg" + std::to_string(k));
        clear(slot);
        if (const LineArt* art = choiceIn(k)) {
            loadPerfab(slot, *art);
            showSavedDrawing(slot, *art);
        }
    }
    buttonLeft->setActive(pageNum > 1);
    buttonRight->setActive(pageNum < maxPageNum);
}

const LineArt* PanelSelectLine::choiceIn(int slot) const {
    // Page 3, slot 2 gives (3 - 1) * 6 + 2 - 1 = 13, the fourteenth choice. Past the end of the
    // list the slot offers nothing.
    const int index = (pageNum - 1) * kSlots + slot - 1;
    return index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

void PanelSelectLine::onButtonBG(Node& slot) {
    // The size of the literal includes its terminating zero, hence the - 1: "bg4" leaves "4".
    const LineArt* art = choiceIn(parseInt(slot.name.substr(std::size("bg") - 1)).value());
    if (!art) return;
    audio().playButton(kClickLinger);
    report("select", art->picture, art->part);
}

void PanelSelectLine::onButtonClose() {
    audio().playButton();
    report("quit", "", "");
}

}  // namespace crayons
