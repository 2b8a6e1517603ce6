#pragma once

#include "engine/render/text.h"

namespace crayons {

/// The score stamp ("chuo"). It flies in, leaves a rosette with the score, raises kDone and destroys itself.
class PanelChuo final : public Component {
public:
    static constexpr auto kDone = "onChuoCallBack";

    PanelChuo() { expose("init", &PanelChuo::init); }

    void init(const std::string& score);

    void load(const Fields& fields) override;

private:
    void showScore(bool shown) const;
    void lift(Vec3 home);
    void linger();

    /// The stamp itself.
    Ref<Node> chuo;
    /// The mark that it leaves.
    Ref<Node> heng;
    Ref<Text> text;
};

}  // namespace crayons
