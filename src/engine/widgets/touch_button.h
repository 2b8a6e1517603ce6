#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace crayons {

/// Makes its object's collider a button. A tap fires on release, and only if that collider is still the nearest hit.
class TouchButton final : public Component {
public:
    /// Both carry the button's object.
    Signal<Node&> pressed;
    Signal<Node&> clicked;

    /// The operation that scene data binds to its tap; empty if none.
    const std::string& handler() const { return handler_; }

    void load(const Fields& fields) override;

private:
    friend class Touches;

    void update() override;
    void onDisable() override;
    void click();

    Ref<Node> target_;
    std::string handler_;
    bool showsPress_ = true;
    /// Ignores the rest of a double tap that began on something else, such as the button that brought it up.
    bool deliberate_ = false;
    bool held_ = false;
};

}  // namespace crayons
