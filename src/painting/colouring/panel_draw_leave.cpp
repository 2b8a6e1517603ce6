/*
 * Saves the painting and handles the ways out of the screen. A part is written as it starts to
 * zoom out; if that fails it waits in unsavedParts, and saveVisit tries again on leaving or
 * closing. The back key is answered by mode: it ends a part's painting, or in the overview offers
 * "More" or the return prompt.
 */
#include "bridge/ad_control.h"
#include "engine/engine.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "foundation/saved_works.h"
#include "painting/colouring/panel_draw.h"
#include "painting/colouring/part.h"
#include "painting/common/saving.h"

namespace crayons {
namespace {

Path pictureFolder() { return worksFolder() / Exchange::CanvasName; }

/// Replaces the files of all the part's lines together, and tells the child how it went.
bool savePart(const Node& part) {
    std::vector<LayerFiles> all;
    for (const Ref<Node>& line : linesOf(part)) {
        // The size is read before the push, so the first line gets number 1, as in its node name
        // "line1".
        const PaintFiles files(Exchange::CanvasName, partNumber(part.name), static_cast<int>(all.size()) + 1);
        all.push_back({layersOf(*line), files.colour, files.stamps});
    }
    return trySaving([&] {
        saveLayers(all);
        AndroidControl::Toast("已自动保存作品");
    });
}

}  // namespace

void PanelDraw::savePng() {
    // Taking the part out first keeps it from being listed twice, and a part still owed from an
    // earlier visit is saved even if nothing was painted this time.
    const bool owed = std::erase(unsavedParts, zoom.currentItem) > 0;
    if ((zoom.isHaveColor || owed) && !savePart(*zoom.currentItem)) unsavedParts.push_back(zoom.currentItem);
}

void PanelDraw::saveVisit() {
    std::erase_if(unsavedParts, [](const Ref<Node>& part) { return savePart(*part); });
    if (!isAllHaveColor) return;
    trySaving([] {
        const bool listed = WorkList::coloured().putFirst(Exchange::CanvasName);
        CaptureCamera(pictureFolder());
        // Checked after the capture, so that a failure to update the list does not cost the
        // picture its image.
        if (!listed) throw std::runtime_error("cannot save the list of works");
    });
}

void PanelDraw::onBack() {
    // The key and a tap can come in one frame.
    if (ads().IsShow || (mode != Mode::Overview && mode != Mode::Painting)) return;
    audio().playButton();
    if (mode == Mode::Painting) return zoom.isHaveColor ? showScore() : moveToNormal();

    const int percentile = randomRange(1, 100);
    // With VideoPercent at 30, a draw of 30 goes on to "More" and a draw of 31 brings the return
    // prompt.
    if (isAutoShowVideo || !ads().IsShowVideo || ads().VideoPercent < percentile) {
        return askToLeave([this](Node&) { returnToGallery(); });
    }
    isAutoShowVideo = true;
    onButtonMore();
}

void PanelDraw::returnToGallery() {
    mode = Mode::Left;
    saveVisit();
    panel_action->send("Dispose");
    leave();
    engine().loadScene(engine().settings.getString(keys::kSex, "girl") == "girl" ? "homeGirl" : "homeBoy");
}

void PanelDraw::onUpload() {
    if (mode == Mode::Overview) upload(pictureFolder() / "upload", "color");
}

}  // namespace crayons
