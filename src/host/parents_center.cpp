#include "host/parents_center.h"

#include "engine/engine.h"
#include "foundation/audio_manager.h"
#include "foundation/exchange.h"
#include "foundation/saved_keys.h"

namespace crayons {
namespace {

constexpr auto kNoTint = "-1", kBoy = "1", kGirl = "0";

void tick(const Node& card) {
    for (const auto& other : card.parent()->children()) other->child("tick").setActive(other.get() == &card);
}

/// Leaves a row with this card alone, in the first place.
void offerOnly(Node& card) {
    const auto& row = card.parent()->children();
    card.position = row.front()->position;
    for (const auto& other : row) other->setActive(other.get() == &card);
}

}  // namespace

ParentsCenter::ParentsCenter() {
    expose("onTint", &ParentsCenter::onTint);
    expose("onSex", &ParentsCenter::onSex);
}

void ParentsCenter::load(const Fields& fields) {
    fields.need("tints", tints_);
    fields.need("sexes", sexes_);
}

void ParentsCenter::awake() {
    const Settings& settings = engine().settings;
    const Node* tint = tints_->findDescendant(settings.getString(keys::kEyeMode, kNoTint));
    tick(tint ? *tint : tints_->child(kNoTint));

    Node& sex = sexes_->child(settings.getString(keys::kSex, "") == "girl" ? kGirl : kBoy);
    tick(sex);
    // The other clones are made for girls or boys alone, and would ignore a change.
    if (Exchange::clone != CLONE::ORIGIN && Exchange::clone != CLONE::HP1) offerOnly(sex);
}

void ParentsCenter::choose(Node& card, const std::string& message) {
    audio().playButton(0);
    tick(card);
    chosen.raise(message, card.name);
}

}  // namespace crayons
