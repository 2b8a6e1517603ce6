#include "screens/menu/menu_stage.h"

#include "engine/scene/fields.h"
#include "foundation/ui_adaptation.h"

namespace crayons {
namespace {

// How far each reaches to the left of its middle, in the stage's units.
constexpr float kTitleReach = 3.8f;
constexpr float kCharacterReach = 0.75f;

}  // namespace

void MenuStage::giveWay(float edge) const {
    const float localEdge = edge / node().scale.x;
    title_->drawScale = std::min(-localEdge / kTitleReach, 1.0f);
    for (const auto& character : cast_->children()) {
        character->setActive(character->position.x - kCharacterReach >= localEdge);
    }
}

void MenuStage::load(const Fields& fields) {
    fields.need("title", title_);
    fields.need("cast", cast_);
}

void MenuStage::awake() {
    const float share = std::min(UIadaptation::getOnly2(), 1.0f);
    node().scale *= Vec3{share, share, 1};
}

}  // namespace crayons
