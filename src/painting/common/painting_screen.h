#pragma once

#include "engine/io/assets.h"
#include "foundation/key_monitor.h"
#include "painting/common/stroke.h"
#include "painting/common/tool_buttons.h"

namespace crayons {

/// What the colouring screen and free drawing have in common: the tools and the crayon's colour, the pen cursor, the
/// controls (template "painting_controls"), the more button, the upload, the return prompt and the rest reminder.
class PaintingScreen : public BackKeyReceiver {
public:
    PaintingScreen();

    /// The back button and the back key.
    virtual void onBack() = 0;
    /// The strip calls it when a crayon is picked: goes back to a tool that paints.
    virtual void eraserAndnormalOFF() = 0;

    void onCommon() { chooseTool(Tool::Common); }
    void onDone() { chooseTool(Tool::Stamp); }
    void onEraser() { chooseTool(Tool::Eraser); }
    void onChangeColor(const Color& color) { currentColor = color; }
    void onMore();

    void load(const Fields& fields) override;

protected:
    /// Takes the back key, starts the idle laughs and listens to the strip and the rest reminder.
    void start() override;

    /// A tool's button was tapped.
    virtual void chooseTool(Tool chosen);
    /// Brings the tool buttons and the strip in line with the tool.
    virtual void setButtonState() = 0;

    /// Places an anchored button for good, at `size` times its authored size and distance from its corner, clear of
    /// any cut-out.
    static void pin(Node& button, float size);
    /// Pins the back, more and upload buttons and `buttonNormalAll`, and lines the tools up at the right.
    void pinButtons(float size) const;
    /// Shows the more button, which is hidden at first, if the host has something to offer.
    void offerMore() const;
    /// Offers other apps, in the way of the build variant.
    void onButtonMore() const;
    /// Opens the return prompt. If the child wants to leave, `onQuit` is handed the prompt, which is still up.
    void askToLeave(const std::function<void(Node& prompt)>& onQuit) const;
    /// The upload button: offers a screenshot, written to `folder`, and then returns to the painting.
    void upload(const Path& folder, const std::string& gameType);
    /// The same popup, with its result left to the caller. False if the screenshot failed, which the toast has told.
    bool openUpload(const Path& folder, const std::string& gameType,
                    const std::function<void(Component& popup, bool uploaded)>& onResult) const;
    /// The rest reminder stops asking this screen, and the menus' sounds take over. The caller loads the next scene.
    void leave();

    Tool tool = Tool::Common;
    /// The tool last picked by its own button.
    Tool buttonState = Tool::Common;
    Color currentColor{0, 0, 0, 0};
    Stroke stroke;
    /// The work has been uploaded since it last changed.
    bool isUploadSuccess = false;

    ToolButtons toolButtons;
    /// World units between the buttons of the tool column.
    float rightButtonH = 1;
    Ref<Node> buttonBack;
    /// Beside the back button: the hint when colouring, the line-art picker in free drawing.
    Ref<Node> buttonNormalAll;
    Ref<Node> buttonMore;
    Ref<Node> buttonUpload;
    /// The crayon strip.
    Ref<Node> panel_down;

private:
    void onBackKey() override { onBack(); }

    ObjectTemplate panelExitInstantiate;
    ObjectTemplate panelUploadInstantiate;
    ObjectTemplate panelWxGamesInstantiate;
    ObjectTemplate penMoveInstantiate;
};

}  // namespace crayons
