#pragma once

#include <vector>

#include "engine/scene/fields.h"

namespace crayons {

/// The events between a painting screen and its strip.
namespace events {
/// A crayon was picked. Carries its Color.
inline constexpr auto kColor = "color";
/// A part has zoomed in. Carries its recommended colours, a std::vector<Color>.
inline constexpr auto kItemToScale = "itemToScale";
/// The part begins to zoom out.
inline constexpr auto kItemToNormal = "itemToNormal";
}  // namespace events

/// The default colours of the strip on its object, in strip order.
class PanelPenColor final : public Component {
public:
    const std::vector<Color>& GetColor() const { return colorList; }

private:
    void load(const Fields& fields) override { fields.need("colorList", colorList); }

    std::vector<Color> colorList;
};

/// The scrollable row of crayons along the bottom of a painting screen (the template "crayon_strip"), one crayon for
/// each default colour. It starts parked below the screen. A tap on a crayon raises events::kColor and then calls the
/// screen's "eraserAndnormalOFF".
class CrayonStrip : public Component {
public:
    CrayonStrip();

    /// How much higher the crayons stand on this screen than on a plain wide one, in the strip's own units.
    static float rowLift();
    /// The part of that which keeps them above an iPhone's home bar.
    static float homeBarLift();

    /// Comes up with these colours first and the default ones after them, and selects the eighth crayon.
    void onUp(const std::vector<Color>& recommended);
    /// Parks, and ignores taps until the next onUp().
    void onDown();

    // The screen calls these three by name.

    /// Slides out of the way, or back.
    void onHide(bool isHide);
    /// Whether the tool in use takes a colour. The selection is put aside while it does not.
    void onPenAct(bool isAct);
    /// Hint mode: the recommended colours stand up and the others sink.
    void onNormal(bool isNormal);

    void onPress(Node& crayon);
    /// Lets the last crayon scroll as far as this world x, beyond which something covers the strip.
    void endAt(float x);
    /// Slides the row to the height that keeps it clear of a phone's lower edge.
    void UIAlignmentAfter();

protected:
    void start() override;

    /// The screen.
    Ref<Node> panel_draw;
    /// The strip's local y when it is up.
    float savePosY = 0;

private:
    /// Fits the strip's scale and visible length to the shape of the screen.
    virtual void fitToScreen() = 0;
    virtual void comeUp() = 0;
    /// Tells the screen which colour onUp() has selected.
    virtual void announce(Color color) = 0;

    void load(const Fields& fields) override;
    void update() override;

    void UIAlignment();
    void init();
    void select(Node& crayon);
    void putSelectionAside();
    void restoreSelection();
    void lowerUnselected();
    void showTouchEffect(const Node& crayon) const;

    std::vector<Ref<Node>> buttons;
    /// The selected crayon, and the one that is put aside. At most one of the two is set.
    Ref<Node> currentButton;
    Ref<Node> saveButton;
    /// How many crayons at the start of the row show recommended colours.
    std::size_t recommendedCount = 0;
    /// The marker on the selected crayon.
    Ref<Node> star;
    ObjectTemplate crayonTemplate;
    /// The touch effect.
    ObjectTemplate touchTX;
    /// Where the strip was last pressed, in screen pixels.
    Vec2 v2{0};
    /// Parked.
    bool isLow = true;
};

}  // namespace crayons
