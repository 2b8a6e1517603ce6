/*
 * Sets the parts of a picture moving once they are coloured. loadData() restores the saved paint
 * and notes in listBeenColor_ which parts have colour. After that, pauseAll() holds the coloured
 * parts while one is zoomed, and haveColor() or noHaveColor() sets them going again through
 * checkAll(). When all parts are coloured the finale in ultra joins in: it is started once and
 * from then on only paused and resumed.
 */
#include "scenes/canvas_actions.h"

#include <cmath>

#include "bridge/android_control.h"
#include "foundation/exchange.h"
#include "foundation/saved_works.h"
#include "foundation/ui_adaptation.h"
#include "painting/colouring/part.h"
#include "scenes/saved_paint.h"

namespace crayons {
namespace {

/// Lifts an overlay above its line's colour layer.
constexpr int kOverlayLift = 2;

/// The objects that a table gives a part.
std::vector<Ref<Node>> listed(const std::map<int, std::vector<int>>& table, int part,
                              const std::vector<Ref<Node>>& objects) {
    std::vector<Ref<Node>> found;
    // A part without an entry yields an empty list, so callers can loop without asking. Indices
    // count from 0, and at() throws on one outside the objects.
    if (!table.contains(part)) return found;
    for (const int index : table.at(part)) found.push_back(objects.at(index));
    return found;
}

}  // namespace

CanvasActions::CanvasActions() {
    expose("pauseAll", &CanvasActions::pauseAll);
    expose("haveColor", &CanvasActions::haveColor);
    expose("noHaveColor", &CanvasActions::noHaveColor);
    expose("Dispose", &CanvasActions::Dispose);
    expose("onNormalAll", &CanvasActions::onNormalAll);
}

void CanvasActions::pauseAll(const std::string& itemName) {
    const int zoomed = partNumber(itemName);
    beforeZoom(zoomed);
    for (const auto& [part, coloured] : listBeenColor_) {
        // Only coloured parts have been set moving by checkAll(), so the others need no holding.
        if (coloured) hold(part, part == zoomed);
    }
    if (allColoured()) pauseUltra();
}

void CanvasActions::haveColor(const std::string& itemName) {
    // Recorded first, because noHaveColor() goes through all parts and may find the picture
    // complete with this one.
    listBeenColor_[partNumber(itemName)] = true;
    noHaveColor(itemName);
}

void CanvasActions::noHaveColor(const std::string&) {
    afterZoom();
    checkAll(false);
}

void CanvasActions::Dispose() {
    // The finale's legs start one another, and none may start once the picture is left.
    for (const auto& object : ultra) {
        tween::kill(*object);
        if (auto* animator = object->tryGet<SpriteAnimator>()) animator->onCompleted = nullptr;
    }

    double sum = 0;
    for (int part = 1; part <= std::ssize(itemGO); ++part) {
        // A part without a stored score counts as kBaseScore.
        sum += engine().settings.getInt(keys::partScore(Exchange::CanvasName, part), kBaseScore);
    }
    // The mean is rounded to the nearest whole number, not cut off: 3, 4 and 4 give 3.67 and so 4.
    const auto score = static_cast<int>(std::lrint(sum / static_cast<double>(itemGO.size())));
    ActivityControl::StatisticsTime("score_scene", Exchange::CanvasName, score);
    // The score is reported for unfinished pictures as well; what follows needs all parts
    // coloured.
    if (!isAllDone_) return;

    const int picture = Exchange::pictureNumber();
    ActivityControl::Statistics("finish_scene", "scene" + std::to_string(picture));
    // The picture numbered maxCanvasMap has no successor to mark as reached.
    if (picture < Exchange::maxCanvasMap) engine().settings.set(keys::pictureReached(picture + 1), 1);
}

void CanvasActions::onNormalAll() {
    isNormalAll_ = !isNormalAll_;
    for (const auto& overlay : normal) {
        overlay->setEnabled(isNormalAll_);
        // The order is shifted, not set, so each lift needs exactly one drop. The toggle keeps
        // them paired, which is why hideOverlays() goes through it.
        overlay->order += isNormalAll_ ? kOverlayLift : -kOverlayLift;
    }
}

void CanvasActions::load(const Fields& fields) {
    fields.need("itemGO", itemGO);
    fields.read("action", action);
    fields.read("actionAdd", actionAdd);
    fields.read("ultra", ultra);
    fields.need("bg", bg);
}

void CanvasActions::resetMotion(int, Node& limb) { straighten(limb); }

void CanvasActions::pauseUltra() {
    for (const auto& object : ultra) pauseMotion(*object);
}

void CanvasActions::resumeUltra() {
    for (const auto& object : ultra) resumeMotion(*object);
}

void CanvasActions::hideOverlays() {
    if (isNormalAll_) onNormalAll();
}

void CanvasActions::start() {
    UIAlignment(Layout(UIadaptation::fit()));
    // Has to precede loadData(), which ends in checkAll() and may start motions at once.
    prepare();
    loadData();
}

void CanvasActions::loadData() {
    for (int part = 1; part <= std::ssize(itemGO); ++part) {
        bool coloured = false;
        int number = 0;
        for (const auto& line : linesOf(item(part))) {
            normal.emplace_back(line->child("normal").get<Sprite>());
            // Lines count from 1 in the order linesOf() gives them. The saved files are found by
            // that position, so a changed order would put paint on the wrong line.
            const PaintFiles files(Exchange::CanvasName, part, ++number);
            // Kept outside the condition below, whose short circuit would otherwise skip the lines
            // after the first coloured one.
            const RestoredPaint restored = restorePaint(*line, files);
            coloured = coloured || restored.colours || (stampsAloneCount && restored.stamps);
        }
        listBeenColor_[part] = coloured;
    }
    checkAll(true);
}

void CanvasActions::checkAll(bool isLoad) {
    for (const auto& [part, coloured] : listBeenColor_) {
        if (coloured) animate(part);
    }
    if (!allColoured()) return;
    // exchange() returns the old value, so the finale starts and the parent is told only the first
    // time; later calls resume it. A picture already complete on loading sends "allColor" in place
    // of "playWin".
    if (std::exchange(isAllDone_, true)) return resumeUltra();
    playUltra();
    node().parent()->send(isLoad ? "allColor" : "playWin");
}

void CanvasActions::animate(int part) {
    startPart(part);
    int index = 0;
    for (const auto& limb : listed(listAction, part, action)) {
        // A limb with a live tween plays on from where it was held; any other gets a new motion.
        // The index is its place within this part's list, not within action.
        tween::isLive(*limb) ? tween::play(*limb) : startMotion(part, index, *limb);
        ++index;
    }
    for (const auto& extra : listed(listActionAdd, part, actionAdd)) {
        extra->setActive(true);
        startAnimation(animatorOf(*extra));
    }
}

void CanvasActions::hold(int part, bool zoomed) {
    holdPart(part);
    // The zoomed part's limbs are reset, while those of the other parts freeze where they are.
    for (const auto& limb : listed(listAction, part, action)) zoomed ? resetMotion(part, *limb) : tween::pause(*limb);
    for (const auto& extra : listed(listActionAdd, part, actionAdd)) {
        zoomed ? extra->setActive(false) : holdAnimation(animatorOf(*extra));
    }
}

bool CanvasActions::allColoured() const {
    // Meaningful only once loadData() has entered the parts, since all_of is true for an empty
    // map.
    return std::ranges::all_of(listBeenColor_, [](const auto& entry) { return entry.second; });
}

}  // namespace crayons
