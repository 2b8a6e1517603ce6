/*
 * Bakes an animated SVG clip into still drawings. Building a clip checks its animations and works
 * out the number of frames. Each frame is then a new drawing in which every animation is replaced
 * by the value it has at that moment, written into its parent element. The check has to come
 * first, because looking up a value relies on key times that rise from 0, one for each value.
 */
#include "bake/animation.h"

#include <algorithm>
#include <cmath>

namespace crayons {
namespace {

constexpr float kDefaultFps = 12;
/// Keeps a frame that falls exactly on a key time from rounding to just before it.
constexpr double kNudge = 1e-5;
/// Anything scaled by less is not drawn. A scale of 0 is an error to the renderer.
constexpr float kLeastScale = 1e-3f;

float secondsOf(Element clip) { return clip.attribute("data-seconds").as_float(1); }

Elements animationsIn(Element clip) {
    // A list of its own, so that the caller can remove animations from the tree while going
    // through it.
    Elements found = subtree(clip);
    std::erase_if(found, [](Element element) { return !std::string_view(element.name()).starts_with("animate"); });
    return found;
}

/// The values of one animation, and when each is reached as a share of its duration.
struct Keys {
    explicit Keys(Element animation)
        : mode(animation.attribute("calcMode").value()),
          values(split(animation.attribute("values").value(), ";")),
          times(NumberedText(animation.attribute("keyTimes").value()).numbers) {
        if (!times.empty()) return;
        // Without keyTimes the values are spread evenly. Four discrete values start at 0, 0.25,
        // 0.5 and 0.75, each holding for a quarter; otherwise they lie at 0, 1/3, 2/3 and 1. The
        // lower limit of 1 keeps a single value from dividing by zero.
        const float steps = std::max(1.0f, static_cast<float>(values.size()) - (mode == "discrete" ? 0.0f : 1.0f));
        for (std::size_t i = 0; i < values.size(); ++i) times.push_back(static_cast<float>(i) / steps);
    }

    std::string mode;
    std::vector<std::string> values;
    std::vector<float> times;
};

std::string blend(const std::string& from, const std::string& to, float share) {
    const NumberedText a(from);
    const NumberedText b(to);
    // Colours, and values with different counts of numbers, cannot be mixed number by number, so
    // the earlier one holds until the next key.
    if (from.find('#') != from.npos || a.numbers.size() != b.numbers.size()) return from;
    std::string text = a.between[0];
    for (std::size_t i = 0; i < a.numbers.size(); ++i) {
        // Keeps two numbers from running together, whatever stands between them.
        if (i > 0) text += ' ';
        text += std::to_string(std::lerp(a.numbers[i], b.numbers[i], share)) + a.between[i + 1];
    }
    return text;
}

std::string valueAt(const Keys& keys, float phase) {
    // Finds the first key after the phase. As the first key is at 0, there is always one before
    // it. With keys at 0, 0.5 and 1, a phase of 0.75 lies between the last two, at a share of 0.5.
    const std::size_t next = std::ranges::upper_bound(keys.times, phase + kNudge) - keys.times.begin();
    const std::size_t key = next - 1;
    if (keys.mode == "discrete" || next == keys.values.size()) return keys.values[key];
    // The nudge can pick a key that lies a hair after the phase, which would make the share
    // slightly negative.
    const float share = std::max(0.0f, phase - keys.times[key]) / (keys.times[next] - keys.times[key]);
    return blend(keys.values[key], keys.values[next],
                 keys.mode == "spline" ? glm::smoothstep(0.0f, 1.0f, share) : share);
}

void applyValue(Element animation, const std::string& value) {
    const Element target = animation.parent();
    if (animation.name() == std::string_view("animate")) {
        return setAttribute(target, animation.attribute("attributeName").value(), value);
    }
    const std::string type = animation.attribute("type").value();
    const auto vanishes = [](float scale) { return std::abs(scale) < kLeastScale; };
    if (type == "scale" && std::ranges::any_of(NumberedText(value).numbers, vanishes)) {
        return addStyle(target, "display:none");
    }
    // Added behind the element's own transform, so it acts inside it, and several animations of
    // one element add up in document order.
    const std::string own = target.attribute("transform").value();
    setAttribute(target, "transform", (own.empty() ? own : own + ' ') + type + '(' + value + ')');
}

void check(const SvgFile& file, Element animation) {
    const std::string_view name = animation.name();
    if (name != "animate" && name != "animateTransform") file.fail(animation, "this kind of animation is not baked");
    const Keys keys(animation);
    if (keys.values.empty()) file.fail(animation, "an animation needs values");
    if (keys.times.size() != keys.values.size() || keys.times[0] != 0 || !std::ranges::is_sorted(keys.times)) {
        file.fail(animation, "keyTimes must rise from 0, one for each value");
    }
    if (file.number(animation, "dur", 1) <= 0) file.fail(animation, "dur must be above 0");
}

}  // namespace

Clip::Clip(const SvgFile& file, Element element)
    : file_(file),
      element_(element),
      fps_(file.number(element, "data-fps", kDefaultFps)),
      frameCount_(static_cast<int>(std::lround(secondsOf(element) * fps_))) {
    // One and a half seconds at 12 frames a second give 18 frames; a clip too short to round up to
    // one is refused.
    if (fps_ <= 0 || frameCount_ < 1) file.fail(element, "data-seconds and data-fps give no frames");
    for (const Element animation : animationsIn(element)) check(file, animation);
}

Drawing Clip::frame(int index) const {
    Drawing drawing(file_, {element_});
    // The copy is frozen, never the source, so frames can be drawn in any order. Frame 6 at 12 a
    // second shows the time 0.5.
    freezeClip(withClass(drawing.root(), "clip").at(0), static_cast<float>(index) / fps_);
    return drawing;
}

void freezeClip(Element clip, float time) {
    for (const Element animation : animationsIn(clip)) {
        const double duration = animation.attribute("dur").as_float(secondsOf(clip));
        const double turns = (time - animation.attribute("begin").as_float()) / duration;
        // Only the fraction of the turns counts, so the animation repeats: 2.25 turns give the
        // phase 0.25. Turns that fall just short of a whole number count as the next one, and the
        // phase is then held at 0.
        applyValue(animation,
                   valueAt(Keys(animation), static_cast<float>(std::max(0.0, turns - std::floor(turns + kNudge)))));
        animation.parent().remove_child(animation);
    }
}

}  // namespace crayons
