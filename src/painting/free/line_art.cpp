/*
 * Turns a picture and part into the template name that both the existence check and the copying
 * use, and keeps the current choice in Exchange.
 */
#include "painting/free/line_art.h"

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "foundation/exchange.h"
#include "painting/free/guide_fit.h"

namespace crayons {
namespace {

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
    // The smaller factor wins. With s = 1 and a frame 6 high, 0.85 meets 4.8 / 6 = 0.8, so the art
    // is shown 4.8 high.
    const float scale = std::min(item.get<ItemFreeScale>().s * kGuideShare, kMostGuideHeight / height);
    item.scale = {scale, scale, 1};
    return item;
}

}  // namespace crayons
