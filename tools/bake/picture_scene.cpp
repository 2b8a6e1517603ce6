/*
 * Turns a checked picture into one scene, a tree of JSON objects with their sprites, buttons and
 * controller fields. SceneBuilder walks the drawing back to front: addContents() splits elements
 * into objects and plain scenery, object() places an object and fill() gives it its content, which
 * may lead back into addContents(). Sorting orders, button depths and taken names are counted in
 * members during the walk, so the order of calls decides what lies in front, and a builder serves
 * for one scene() call.
 */
#include "bake/picture_scene.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "bake/bindings.h"
#include "bake/scene_art.h"

namespace crayons {
namespace {

/// Leaves room for the layers of a line between two things that are drawn.
constexpr int kOrderStep = 10;
/// Parts take taps from here to twice as deep, the smaller in front so that it can be reached where boxes overlap.
constexpr float kPartDepth = 0.25f;
/// Touch buttons lie behind the parts, each a step in front of those drawn before it.
constexpr float kButtonDepth = 0.95f;
// Counted from kButtonDepth, the first button lies at 0.94 and the 44th at 0.51, just behind a
// part that fills the drawing, at 0.5.
constexpr float kButtonDepthStep = 0.01f;
/// The least width and height of a touch button, in SVG units.
constexpr float kLeastButton = 90;

bool hasAny(Element element, std::initializer_list<const char*> attributes) {
    return std::ranges::any_of(attributes, [&](const char* attribute) { return has(element, attribute); });
}

/// Whether the controller or a finger does something with the element.
bool isHandled(Element element) {
    return isBound(element) || hasAny(element, {"data-rest", "data-hidden", "data-tap", "data-normal"});
}

// An element with data-order has to be an object because object() is where its number is read;
// flattened into scenery it would be ignored.
bool isObject(Element element) {
    return isHandled(element) || has(element, "data-order") || hasClass(element, "line") || hasClass(element, "clip") ||
           hasClass(element, "particles");
}

bool holdsObjects(Element element) {
    return std::ranges::any_of(drawnChildren(element),
                               [](Element child) { return isObject(child) || holdsObjects(child); });
}

/// The clips that an object plays: those directly in it, or itself.
Elements clipsOf(Element element) {
    if (hasClass(element, "clip")) return {element};
    Elements clips = drawnChildren(element);
    // A clip that the controller or a finger handles becomes an object of its own, so its parent
    // does not play it.
    std::erase_if(clips, [](Element child) { return !hasClass(child, "clip") || isHandled(child); });
    return clips;
}

// Goes through arrays and objects alike and moves each "order" it finds, so a value under that key
// must be a number. One shift for all keeps the distances between layers.
void shiftOrders(Json& json, int shift) {
    if (!json.is_structured()) return;
    if (json.contains("order")) json["order"] = json["order"].get<int>() + shift;
    for (Json& child : json) shiftOrders(child, shift);
}

/// Walks the drawing once, back to front, and turns it into objects.
class SceneBuilder {
public:
    SceneBuilder(Baked& baked, const Picture& picture)
        : picture_(picture),
          file_(picture.file),
          art_(baked, picture),
          bindings_(file_),
          controller_("Canvas" + std::to_string(picture.number) + "Actions") {}

    Json scene() {
        const Element bg = file_.withId("bg");
        if (!bg || bg != drawnChildren(file_.root()).at(0)) {
            file_.fail(file_.root(), "<rect id=\"bg\"> must come first");
        }
        Json scene{{"extends", "colorGame"}};
        Json controller{{"name", controller_}};
        (has(bg, "data-outside") ? scene : controller)["children"].push_back(background(bg));
        Elements drawn = drawnChildren(file_.root());
        drawn.erase(drawn.begin());
        // Only scenery outside the objects is cropped to the view; object() takes no crop, so a
        // moving thing keeps what lies beyond the edge.
        addContents(controller, {}, drawn, file_.viewBox(file_.root()));

        Json fields = bindings_.fields();
        Json panel{{"bg", "bg"}};
        fields["bg"] = "bg";
        for (const Part& part : picture_.parts) {
            fields["itemGO"].push_back(part.name);
            for (std::size_t range = 0; range < kZoomRanges; ++range) {
                // One list for each zoom range, with the parts in the order of itemGO. A part's
                // own unit is kPixelsPerUnit mask pixels, so the density is divided out:
                // magnification 3 at density 2 gives a scale of 1.5.
                panel["itemScale"][range].push_back(toJson(part.zoom.magnification[range] / part.density));
                panel["itemScaleBesideCutout"][range].push_back(toJson(part.zoom.besideCutout[range] / part.density));
            }
        }
        controller["components"]["CanvasActions" + std::to_string(picture_.number)] = fields;
        Json screen{{"name", "PanelDraw"}, {"children", Json::array({controller})}};
        screen["components"]["PanelDraw"] = panel;
        scene["children"].push_back(screen);
        // Without a data-order the last order used ends at -10: after 0, 10 and 20 the counter is
        // 30, and they become -30, -20 and -10. The whole tree must be joined by now, or some
        // orders would stay unshifted.
        shiftOrders(scene, orderShift_.value_or(-order_));
        return scene;
    }

private:
    int nextOrder() { return std::exchange(order_, order_ + kOrderStep); }

    /// References are plain names, so no two objects share one.
    std::string uniqueName(const std::string& wanted) {
        // Each try enters the name in the set and the loop ends when it was new, so three objects
        // that want "object" become object, object_2 and object_3.
        std::string name = wanted;
        for (int i = 2; !names_.insert(name).second; ++i) name = wanted + '_' + std::to_string(i);
        return name;
    }

    std::string nameFor(Element element) {
        if (has(element, "id") && !hasClass(element, "line")) return uniqueName(element.attribute("id").value());
        for (const std::string role : {"action", "action-add", "ultra"}) {
            const pugi::xml_attribute index = element.attribute(("data-" + role).c_str());
            if (index) return uniqueName(role + index.value());
        }
        return uniqueName("object");
    }

    Json background(Element element) {
        const Rect area = file_.placement(element);
        Json object = placeObject("bg", {area.center()}, {});
        object["components"]["Sprite"] = art_.background(area, element, nextOrder());
        return object;
    }

    /// Adds elements as children of an object: objects as they are, and the plain drawing between them flattened.
    void addContents(Json& parent, const Frame& frame, const Elements& elements, std::optional<Rect> crop = {}) {
        // Neighbouring plain elements collect here to share one order and one rendering. The run
        // must be closed before an object is added, or the scenery behind the object would get a
        // later order and cover it.
        Elements run;
        const auto endRun = [&] {
            if (!run.empty()) addFlattened(parent, frame, std::exchange(run, {}), crop);
        };
        const auto visit = [&](const auto& self, Element element) -> void {
            const bool holds = holdsObjects(element);
            // A group with objects in it stays one object only if something depends on it as a
            // whole: an id, a pivot or clips to play.
            if (isObject(element) || (holds && (hasAny(element, {"id", "data-pivot"}) || !clipsOf(element).empty()))) {
                endRun();
                parent["children"].push_back(object(element, frame));
            } else if (holds) {
                // Any other group is opened and its children join the current run: a path, then a
                // group of a path and an object, gives one run of two paths and then the object.
                for (const Element child : drawnChildren(element)) self(self, child);
            } else {
                run.push_back(element);
            }
        };
        for (const Element element : elements) visit(visit, element);
        endRun();
    }

    void addFlattened(Json& parent, const Frame& frame, const Elements& run, std::optional<Rect> crop) {
        Drawing drawing(file_, run);
        const Rect bounds = drawing.roughBounds();
        const int order = nextOrder();
        // The pieces do not overlap, so they can share an order. If nothing is visible there are
        // no pieces, and the order is left unused.
        for (const Raster& piece : drawing.render(bounds.intersected(crop.value_or(bounds)), art_.density()).pieces()) {
            Json child{{"name", uniqueName("scenery")}};
            child["components"]["Sprite"] = art_.sprite(piece, frame, order);
            parent["children"].push_back(child);
        }
    }

    /// The object of an element, inside a holder if it needs one.
    Json object(Element element, const Frame& parent) {
        if (has(element, "data-order")) {
            if (orderShift_) file_.fail(element, "only one element may have data-order");
            // Chosen so that the next order handed out ends up at the number given: with
            // data-order 120 and the counter at 40 the shift is 80, and the background goes from 0
            // to 80. It must be read before anything in the element takes an order.
            orderShift_ = static_cast<int>(file_.number(element, "data-order", 0)) - order_;
        }
        if (hasClass(element, "line") && !isHandled(element)) return line(element, parent);

        const std::string name = nameFor(element);
        bindings_.add(element, name);
        const Frame frame = frameOf(element);
        const std::optional<Frame> holder = holderOf(element, frame, parent);
        Json object = placeObject(name, frame, holder.value_or(parent));
        if (startsHidden(element)) object["active"] = false;
        // Has to precede the button and the overlay: fill() may replace the object's whole
        // component table, and addOverlay() works from the order that was used last.
        fill(object, frame, element);
        if (has(element, "data-tap")) addButton(object, frame, element);
        if (has(element, "data-normal")) addOverlay(object, frame, element);
        if (!holder) return object;
        Json held = placeObject(uniqueName(name + "Holder"), *holder, parent);
        held["children"].push_back(std::move(object));
        return held;
    }

    Frame frameOf(Element element) const {
        if (const Part* part = picture_.partAt(element)) return {part->zoom.origin, kPixelsPerUnit / part->density};
        return {picture_.pivotOf(element)};
    }

    /// A holder gives an object the position that it rests at, and world units to move in.
    std::optional<Frame> holderOf(Element element, const Frame& frame, const Frame& parent) const {
        if (hasAny(element, {"data-rest", "data-action"})) {
            const std::vector<float> rest = file_.numbers(element, "data-rest", {0, 0, 0});
            // Set back by the resting position, so that placeObject() puts the object there: with
            // data-rest 2, 0, 0 the holder lies 2 units lower in x and the object at x = 2 in it.
            // With data-action alone the object rests at 0.
            return Frame{frame.origin - Vec2(rest[0], rest[1]) * kPixelsPerUnit, kPixelsPerUnit, frame.depth - rest[2]};
        }
        // Inside a part the parent's unit depends on the mask density, so a bound object gets a
        // holder that brings world units back.
        if (isBound(element) && parent.unit != kPixelsPerUnit) {
            return Frame{parent.origin, kPixelsPerUnit, parent.depth};
        }
        return std::nullopt;
    }

    void fill(Json& object, const Frame& frame, Element element) {
        if (const Part* part = picture_.partAt(element)) {
            fillPart(object, frame, *part);
        } else if (hasClass(element, "line")) {
            object["children"].push_back(line(element, frame));
        } else if (hasClass(element, "particles")) {
            object["components"]["ParticleSystem"] = art_.particleSystem(element, frame, nextOrder());
        } else if (const Elements clips = clipsOf(element); !clips.empty()) {
            // The animator shows one sprite at a time, so any drawing beside the clips would be
            // lost.
            if (clips[0] != element && clips != drawnChildren(element)) {
                file_.fail(element, "an object with clips holds nothing else");
            }
            object["components"] = art_.animated(clips, frame, nextOrder());
        } else if (holdsObjects(element)) {
            addContents(object, frame, drawnChildren(element));
        } else {
            object["components"]["Sprite"] =
                art_.sprite(Drawing(file_, {element}).render(art_.density()), frame, nextOrder());
        }
    }

    void fillPart(Json& object, const Frame& frame, const Part& part) {
        if (part_) file_.fail(part.element, "a part cannot lie in another");
        part_ = &part;
        masks_.clear();
        // In the order of part.lines, so that line() can use one index for both.
        for (const Element line : part.lines) masks_.emplace_back(file_, line, part.density);
        requireTouchable(file_, masks_);
        addContents(object, frame, drawnChildren(part.element));
        part_ = nullptr;

        // The fraction of the drawing that the box covers sets the depth: half the width and half
        // the height give 0.25 * 1.25 = 0.3125, the whole drawing 0.5.
        const Vec2 share = part.box.size() / file_.viewBox(file_.root()).size();
        const Vec2 size = part.box.size() / frame.unit;
        Json target =
            placeObject("target", {part.box.center(), frame.unit, kPartDepth * (1 + share.x * share.y)}, frame);
        target["tag"] = "item";
        target["components"]["Sprite"] = art_.bounds(size);
        target["components"]["BoxCollider"]["size"] = toJson(size);
        object["children"].push_back(target);
    }

    Json line(Element element, const Frame& parent) {
        if (!part_) file_.fail(element, "the line lies in no part");
        if (holdsObjects(element)) file_.fail(element, "a line holds only regions and ink");
        // Numbers run from front to back: of four lines the first in the list, at the back,
        // becomes line4 and the last line1.
        const auto index = std::ranges::find(part_->lines, element) - part_->lines.begin();
        return art_.line(*part_, static_cast<int>(std::ssize(masks_) - index), masks_[index], parent, nextOrder());
    }

    void addButton(Json& object, const Frame& frame, Element element) {
        Drawing drawing(file_, {element});
        // Paints the shapes solid, so that a tap area drawn transparent or without a fill still
        // has a size to measure.
        drawing.addCss("* { opacity: 1 !important; fill: #000 !important; fill-opacity: 1 !important }");
        const Rect box = drawing.render(1).area();
        if (box.empty()) file_.fail(element, "the button has no shape");
        Json& components = object["components"];
        components["BoxCollider"] = {{"center", toJson(frame.toLocal(box.center()))},
                                     {"size", toJson(glm::max(box.size(), kLeastButton) / frame.unit)}};
        // The depth is the collider's own, because layout rules set an object's z to 0.
        components["BoxCollider"]["center"].push_back(toJson(buttonDepth_ -= kButtonDepthStep));
        components["TouchButton"]["press"] = false;
        const std::string handler = element.attribute("data-tap").value();
        if (!handler.empty()) components["TouchButton"].update({{"target", controller_}, {"handler", handler}});
    }

    /// The overlay lies just behind the object's picture; the controller raises it to show it.
    void addOverlay(Json& object, const Frame& frame, Element element) {
        Json overlay{{"name", "normal"}};
        Json& sprite = overlay["components"]["Sprite"];
        // fill() has moved the counter on already, so the last order used is order_ - kOrderStep:
        // for a picture at 40 the overlay gets 39.
        sprite = art_.sprite(Drawing(file_, {element}).render(art_.density()), frame, order_ - kOrderStep - 1);
        sprite["enabled"] = false;
        object["children"].push_back(overlay);
    }

    const Picture& picture_;
    const SvgFile& file_;
    SceneArt art_;
    Bindings bindings_;
    std::string controller_;
    // Starts with fixed names that are given without uniqueName(), so an id "target" becomes
    // target_2.
    std::set<std::string> names_{"bg", "target", "check", "draw", "draw2", "normal", "lineScale", "p3"};
    /// Orders count up from 0 while the tree is built, and are shifted into place at the end.
    int order_ = 0;
    std::optional<int> orderShift_;
    float buttonDepth_ = kButtonDepth;
    /// The part being built, and the masks of its lines.
    const Part* part_ = nullptr;
    std::vector<RegionMask> masks_;
};

}  // namespace

void addScene(Baked& baked, const Picture& picture) {
    baked.addJson("scenes/colorGame" + std::to_string(picture.number) + ".json", SceneBuilder(baked, picture).scene());
}

}  // namespace crayons
