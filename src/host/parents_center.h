#pragma once

#include "engine/core/signal.h"
#include "engine/scene/fields.h"

namespace crayons {

/// The desktop host's parents centre: a row of cards for the eye-care tint and one for boy or girl. Each card is named
/// after the text of the message that it sends, and the one that holds now wears a tick.
class ParentsCenter final : public Component {
public:
    ParentsCenter();

    /// A card was tapped: the host message to send, and its text.
    Signal<const std::string&, const std::string&> chosen;

    void load(const Fields& fields) override;

private:
    void awake() override;
    void onTint(Node& card) { choose(card, "onChangePC_EYE"); }
    void onSex(Node& card) { choose(card, "onChangePC_SEX"); }
    void choose(Node& card, const std::string& message);

    Ref<Node> tints_;
    Ref<Node> sexes_;
};

}  // namespace crayons
