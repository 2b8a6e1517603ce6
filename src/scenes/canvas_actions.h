#pragma once

#include <map>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "scenes/layout.h"
#include "scenes/motions.h"

namespace crayons {

/// The skeleton of every picture's controller, on a child of the colouring screen's object.
///
/// It puts the saved paint back, keeps track of which parts are coloured, runs their animations and holds them while
/// a part is zoomed, plays the finale once all are coloured, and reports the scores on leaving. It and the screen
/// call each other by method name. A picture's own class fills in the tables and overrides what is its own.
class CanvasActions : public Component {
public:
    CanvasActions();

    /// A part ("item" and its number) starts to zoom in.
    void pauseAll(const std::string& itemName);
    /// The part is back, with or without new paint.
    void haveColor(const std::string& itemName);
    void noHaveColor(const std::string& itemName);
    /// The picture is being left.
    void Dispose();
    /// Shows or hides the reference colours of the whole picture.
    void onNormalAll();

    void load(const Fields& fields) override;

protected:
    using Objects = std::vector<Ref<Node>>;
    /// From a part's number to indices into one of the lists of objects.
    using Table = std::map<int, std::vector<int>>;

    /// Bound by the picture's drawing: the parts, the limbs that tweens move, the sprite animations that appear on
    /// coloured parts, and the objects of the finale.
    Objects itemGO, action, actionAdd, ultra;
    Ref<Node> bg;

    /// Which limbs and which animations belong to which part.
    Table listAction, listActionAdd;
    /// Whether a part counts as coloured when all that is saved of it is a stamp layer.
    bool stampsAloneCount = false;
    /// The reference-colour overlays.
    std::vector<Ref<Sprite>> normal;

    Node& item(int part) const { return *itemGO.at(part - 1); }
    /// The picture has been complete at some time during this visit.
    bool isAllDone() const { return isAllDone_; }

    /// Adapts the picture to the screen's shape, once.
    virtual void UIAlignment(const Layout&) {}
    /// Other set-up, before the first animations start.
    virtual void prepare() {}

    /// Sets a limb of a coloured part going. `index` is its place in the part's list.
    virtual void startMotion(int /*part*/, int /*index*/, Node& /*limb*/) {}
    /// Brings a limb of the zoomed part to rest.
    virtual void resetMotion(int part, Node& limb);
    /// What a coloured part's animation does once it is shown, and while another part is zoomed.
    virtual void startAnimation(SpriteAnimator& animator) { animator.playFromFrame(1); }
    virtual void holdAnimation(SpriteAnimator& animator) { animator.stop(); }

    /// Around a zoom, before the skeleton holds and restarts the limbs.
    virtual void beforeZoom(int /*part*/) { hideOverlays(); }
    virtual void afterZoom() {}
    /// For each coloured part, before its limbs are started or held.
    virtual void startPart(int /*part*/) {}
    virtual void holdPart(int /*part*/) {}

    /// The finale. Unless overridden, pausing and resuming reach all that moves in `ultra`.
    virtual void playUltra() {}
    virtual void pauseUltra();
    virtual void resumeUltra();

    void hideOverlays();

private:
    void start() override;
    void loadData();
    void checkAll(bool isLoad);
    void animate(int part);
    void hold(int part, bool zoomed);
    bool allColoured() const;

    /// By part number.
    std::map<int, bool> listBeenColor_;
    bool isAllDone_ = false;
    bool isNormalAll_ = false;
};

}  // namespace crayons
