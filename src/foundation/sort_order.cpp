/*
 * Reads drawing orders from the scene's fields and puts them on particle systems and texts. load()
 * must run before start(), which applies the values it stored.
 */
#include "foundation/sort_order.h"

#include "engine/scene/fields.h"

namespace crayons {

void SortOrder::load(const Fields& fields) { fields.read("sortOrder", sortOrder_); }

SortOrderPar::SortOrderPar() {
    expose("stop", &SortOrderPar::stop);
    expose("play", &SortOrderPar::play);
}

// Pausing freezes the particles where they are, which is why play() clears them before starting.
void SortOrderPar::stop() {
    for (const auto& system : systems_) system->pause();
}

void SortOrderPar::play() {
    for (const auto& system : systems_) {
        system->clear();
        system->play();
    }
}

void SortOrderPar::load(const Fields& fields) {
    // Slot 0 is the object's own system; the loops above use all four slots unchecked, so each
    // must be filled.
    systems_[0] = node().get<ParticleSystem>();
    fields.need("child1", systems_[1]);
    fields.need("child2", systems_[2]);
    fields.need("child3", systems_[3]);
    fields.read("sortingOrder", sortingOrder_);
}

void SortOrderPar::start() {
    for (const auto& system : systems_) system->order = sortingOrder_;
}

void TextMeshOrder::onDraw() {
    auto& text = node().get<Drawable>();
    text.order = sortOrder_;
    text.sortingLayer = sortOrderName_;
}

void TextMeshOrder::load(const Fields& fields) {
    fields.read("sortOrder", sortOrder_);
    fields.read("sortOrderName", sortOrderName_, {"Default", "UI", "Pen"});
}

}  // namespace crayons
