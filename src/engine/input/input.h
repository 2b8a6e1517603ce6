#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <set>

#include "engine/core/math.h"

namespace crayons {

/// Escape is also the device's back key.
enum class KeyCode { Escape, A };

/// The mouse or the first finger, as one frame sees it. It never goes down and up in the same frame.
struct Pointer {
    /// Screen pixels from the lower left.
    Vec2 position{0};
    bool wentDown = false;
    bool held = false;
    bool wentUp = false;
};

/// Turns raw touches and keys into what each frame sees.
///
/// The first finger down is the pointer until it lifts, so a resting palm changes nothing. A finger reports no
/// movement until it has left a few pixels around where it landed, so a child's tap is a tap.
class Input {
public:
    /// The mouse, or the id of a finger.
    using Contact = std::int64_t;
    static constexpr Contact kMouse = std::numeric_limits<Contact>::min();

    /// `slop` is how far a finger may wander, in screen pixels, and still be resting.
    explicit Input(float slop) : slop_(slop) {}

    Pointer pointer() const { return swallowed_ ? Pointer{pointer_.position} : pointer_; }
    bool keyDown(KeyCode key) const { return !swallowed_ && keys_.contains(key); }
    /// The A key stands in for it.
    bool backKeyDown() const { return keyDown(KeyCode::Escape) || keyDown(KeyCode::A); }
    float slop() const { return slop_; }

    void press(Contact contact, Vec2 position);
    void move(Contact contact, Vec2 position);
    void release(Contact contact);
    void pressKey(KeyCode key) { waitingKeys_.insert(key); }

    /// Takes up what has come in since the last frame.
    void beginFrame();
    /// Hides the pointer and the keys from everything that runs later in this frame.
    void swallow() { swallowed_ = true; }

private:
    enum class Action { Press, Move, Release };
    struct Event {
        Action action;
        Vec2 position;
    };

    float slop_;
    std::optional<Contact> contact_;
    /// Where the finger landed, for as long as it has not left that spot.
    std::optional<Vec2> restingAt_;
    std::deque<Event> waiting_;
    std::set<KeyCode> waitingKeys_;
    std::set<KeyCode> keys_;
    Pointer pointer_;
    bool swallowed_ = false;
};

}  // namespace crayons
