#include "engine/render/drawable.h"

#include "engine/scene/fields.h"

namespace crayons {

void Drawable::load(const Fields& fields) {
    fields.read("sortingLayer", sortingLayer, {"Default", "UI", "Pen"});
    fields.read("order", order);
    fields.read("color", color);
}

void Canvas::load(const Fields& fields) { fields.need("order", order); }

void Mask::load(const Fields& fields) { fields.need("size", size); }

}  // namespace crayons
