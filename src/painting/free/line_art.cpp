#include "painting/free/line_art.h"

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "foundation/exchange.h"

namespace crayons {
namespace {

constexpr float kShareOfSize = 0.85f;
/// In world units.
constexpr float kMostHeight = 4.8f;

std::string templateName(const LineArt& art) { return "C/" + art.picture + "/item" + art.part; }

}  // namespace

LineArt LineArt::current() { return {Exchange::CanvasNum, Exchange::CanvasItemNum}; }

void LineArt::makeCurrent() const {
    Exchange::CanvasNum = picture;
    Exchange::CanvasItemNum = part;
}

bool LineArt::exists() const { return isBlank() || engine().assets.hasTemplate(templateName(*this)); }

Node& LineArt::instantiateUnder(Node& parent) const {
    Node& item = instantiate(engine().assets.objectTemplate(templateName(*this)), parent);
    item.name = "item" + part;
    const float height = item.child("line1").get<Sprite>().frame.size.y;
    const float scale = std::min(item.get<ItemFreeScale>().s * kShareOfSize, kMostHeight / height);
    item.scale = {scale, scale, 1};
    return item;
}

}  // namespace crayons
