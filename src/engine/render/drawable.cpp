/*
 * Loads the settings of drawables, canvases and masks. The sorting layer names are listed in the
 * order of the SortingLayer enumerators, and both lists have to change together.
 */
#include "engine/render/drawable.h"

#include "engine/scene/fields.h"

namespace crayons {
namespace {

void readSortingLayer(const Fields& fields, SortingLayer& out) {
    fields.read("sortingLayer", out, {"Default", "UI", "Pen"});
}

}  // namespace

void Drawable::load(const Fields& fields) {
    readSortingLayer(fields, sortingLayer);
    fields.read("order", order);
    fields.read("color", color);
}

void Canvas::load(const Fields& fields) {
    readSortingLayer(fields, sortingLayer);
    fields.need("order", order);
}

void Mask::load(const Fields& fields) { fields.need("size", size); }

}  // namespace crayons
