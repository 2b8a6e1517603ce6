#pragma once

#include <optional>

#include "engine/render/raw_image.h"
#include "painting/common/paint_layers.h"
#include "painting/common/painting_screen.h"
#include "painting/free/line_art.h"

namespace crayons {

/// The free-drawing screen, scene "colorFree": pens, stickers and an eraser on a blank sheet or over faint line art.
/// Its canvas is in panel_free_draw_canvas.cpp; saving, uploading and leaving are in panel_free_draw_saving.cpp.
class PanelFreeDraw final : public PaintingScreen {
public:
    PanelFreeDraw();

    void onLight() { chooseTool(Tool::Light); }
    void onRainbow() { chooseTool(Tool::Rainbow); }
    void eraserAndnormalOFF() override;
    /// Opens the line-art picker.
    void onLine();
    void playWin();

    void onBack() override;
    /// Keeps the drawing as it is now as a work of its own.
    void onCamera();
    void onUpload();
    /// The two answers to the save panel.
    void onButtonSave();
    void onButtonUnsave();

    void load(const Fields& fields) override;

private:
    void start() override;
    void layOutControls() const;
    void setButtonState() override;

    /// Puts up empty layers, and the line art as a guide over them.
    void loadItem(const LineArt& art);
    void loadItem2() { loadItem(LineArt::blank()); }
    void UIAlignment() const;
    void update() override;
    void touchDown(Vec2 point);
    /// The layers' pixel at a point of the world.
    IVec2 pixelAt(Vec2 point) const;
    void setColorHand(Segment segment);
    void setPic(IVec2 centre);
    void noteChange();

    /// Shows the save panel, after which this line art is loaded or, without one, the screen is left.
    void askToSave(std::optional<LineArt> next);
    void closeSavePanel() const;
    void saveAndLeave(Node& prompt);
    /// Saves a new work if anything was drawn. False if that failed, which the toast has told by then.
    bool savePng();
    void leaveForMenu();

    /// The pen layer, whose collider takes the touches, and the sticker layer over it.
    Ref<RawImage> bgPaint;
    Ref<RawImage> bgPaint2;
    PaintLayers layers;
    /// The guide, if there is one.
    Ref<Node> currentItem;
    /// The rainbow pen's hue, from 0 to 1.
    float rainbow = 0;

    /// Something was drawn, erased or stamped since the canvas was loaded.
    bool isHaveColor = false;
    /// The drawing has changed since it was last saved on the device.
    bool hasUnsavedChanges = false;

    Ref<Node> buttonCamera;
    Ref<Node> panelSave;
    /// See askToSave().
    std::optional<LineArt> afterSavePanel;
    ObjectTemplate panelSelectLine;
};

}  // namespace crayons
