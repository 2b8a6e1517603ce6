#pragma once

#include "engine/render/drawable.h"
#include "painting/colouring/colouring_controls.h"
#include "painting/colouring/item_data.h"
#include "painting/common/painting_screen.h"

namespace crayons {

/// The colouring screen (template "colorGame"). In the overview a tap on a part zooms it in for painting; going back
/// scores it, saves it and returns it to the picture, whose controller is this object's child.
///
/// Its code is divided by concern: panel_draw.cpp (set-up, tools, hint), panel_draw_touch.cpp, panel_draw_zoom.cpp and
/// panel_draw_leave.cpp (saving, upload, leaving).
class PanelDraw final : public PaintingScreen {
public:
    PanelDraw();

    /// Ends the painting of a part, or offers to leave the overview.
    void onBack() override;
    void onUpload();

    void onMagic() { chooseTool(Tool::Magic); }
    void onBucket() { chooseTool(Tool::Bucket); }
    /// Switches the hint on or off. "Normal" is the part in its reference colours.
    void onNormal();
    void eraserAndnormalOFF() override;

    /// From the picture: its last part has just been coloured.
    void playWin();
    /// From the picture: it was complete when it opened.
    void allColor();

    void load(const Fields& fields) override;

private:
    /// Touches and the back key are locked in ZoomingIn, Scoring and ZoomingOut.
    enum class Mode { Overview, ZoomingIn, Painting, Scoring, ZoomingOut, Left };

    /// A part's visit to the middle of the screen.
    struct Zoom {
        Ref<Node> currentItem;
        /// Its local scale there.
        float scale = 1;
        /// What it returns to: its world position and rotation, its local scale and each line's sorting layer.
        Vec3 currentItemPos{0};
        Vec3 currentItemRotation{0};
        Vec3 currentItemScale{1};
        std::vector<SortingLayer> sortingLayers;
        std::vector<Ref<Node>> lines;
        /// One for each line, once the part has arrived.
        std::vector<ItemData> itemDataList;
        /// A tool has changed it.
        bool isHaveColor = false;
    };

    /// What the finger came down on. A stroke keeps to it, whatever it crosses later.
    struct Touch {
        /// The line, in `itemDataList`.
        std::size_t currentCheckIndex = 0;
        /// The region, by its colour in the mask.
        Pixel currentCheckColor{};
        Pixel ink{};
    };

    // Set-up, tools and hint.
    void start() override;
    void loadItem();
    void UIAlignment();
    /// How far an iPhone's home bar raises the crayons, in world units.
    static float homeBarLift();
    void layOutControls();
    void chooseTool(Tool chosen) override;
    void setButtonState() override;
    /// The common pen and no hint, whichever tool is remembered.
    void resetTool();
    void showNormal(bool isShow) const;

    // Touch.
    void update() override;
    void watchForTap(const Pointer& pointer);
    void touchPart(Vec2 point);
    void beginStroke(Vec2 point, IVec2 pixel);
    void setColorHand(Segment segment);
    void setColorBucket();
    void setPic(IVec2 from);
    ItemData& touchedLine() { return zoom.itemDataList.at(touch.currentCheckIndex); }

    // Zoom.
    void enter(Mode next);
    void moveToScale(const Node& target);
    void beginPainting();
    void showScore();
    void onChuoCallBack();
    void moveToNormal();
    void returnToOverview();
    /// Puts a zoomed part back at once, saving it as going back would.
    void skipToOverview();

    // Saving and leaving.
    void savePng();
    void saveVisit();
    void returnToGallery();

    // Scene data.
    Ref<Node> bg;
    /// The white sheet between the picture and the zoomed part.
    Ref<Node> bgPaint;
    /// The tick in the lower right corner, which ends the painting of a part as the back button does.
    Ref<Node> buttonNormal;
    /// For each range of kZoomAspects, each part's local scale when zoomed; 0 or none to have it worked out.
    std::vector<std::vector<float>> itemScale;
    /// Takes its place where a cut-out leaves less room.
    std::vector<std::vector<float>> itemScaleBesideCutout;
    ObjectTemplate scoreInstantiate;
    /// The burst over a part that has come back coloured.
    ObjectTemplate colorInstantiate;

    /// The picture's controller.
    Ref<Node> panel_action;
    ColouringControls controls;

    Mode mode = Mode::Overview;
    Zoom zoom;
    Touch touch;
    /// Where a finger that may yet be a tap came down in the overview, in screen pixels.
    std::optional<Vec2> inputMouse;
    /// The hint is shown, and no tool works.
    bool isNormal = false;
    /// The hint button calls for attention at each zoom-in, until it has been pressed once.
    bool isPlayNormal = true;

    /// Parts whose paint is on screen but not on disk.
    std::vector<Ref<Node>> unsavedParts;
    /// Something was painted during this visit.
    bool isAllHaveColor = false;
    /// "More" has been offered in place of the return prompt, which happens once a visit at most.
    bool isAutoShowVideo = false;
};

}  // namespace crayons
