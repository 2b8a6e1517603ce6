/*
 * Ties a tool to its scene field, its two sprites and, for some, a voice number through one table.
 * read() fills the button map from the fields a screen has; column() and highlight() then walk
 * that map in enum order, while announce() needs the table alone.
 */
#include "painting/common/tool_buttons.h"

#include <array>

#include "engine/motion/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "foundation/audio_manager.h"

namespace crayons {
namespace {

struct ToolLook {
    Tool tool;
    const char* field;
    const char* plainSprite;
    const char* chosenSprite;
    std::optional<int> voice;
};

constexpr std::array<ToolLook, 7> kLooks{{
    {Tool::Common, "buttonCommon", "ck_cm1", "ck_cm2", 7},
    {Tool::Magic, "buttonMagic", "ck_ms1", "ck_ms2"},
    {Tool::Bucket, "buttonBucket", "ck_pa1", "ck_pa2"},
    {Tool::Light, "buttonLight", "ck_li1", "ck_li2"},
    {Tool::Rainbow, "buttonRainbow", "ck_rb1", "ck_rb2"},
    {Tool::Stamp, "buttonDone", "ck_title", "ck_title2", 8},
    {Tool::Eraser, "buttonEraser", "ck_xiangpi", "ck_xiangpi2", 5},
}};

// The search result is dereferenced unchecked, so a tool must have its row in kLooks before it is
// used.
const ToolLook& lookOf(Tool tool) { return *std::ranges::find(kLooks, tool, &ToolLook::tool); }

}  // namespace

void announce(Tool tool) {
    // Common speaks before the click, the others click first. A row without a voice number gives
    // the click alone.
    const bool voiceFirst = tool == Tool::Common;
    if (!voiceFirst) audio().playButton();
    if (const auto voice = lookOf(tool).voice) audio().playEffectCommonInGaming(*voice);
    if (voiceFirst) audio().playButton();
}

void ToolButtons::read(const Fields& fields) {
    for (const ToolLook& look : kLooks) {
        // A tool the screen lacks gets no map entry, so the loops below need not test for it.
        if (fields.has(look.field)) fields.need(look.field, buttons_[look.tool]);
    }
}

std::vector<Ref<Node>> ToolButtons::column() const {
    std::vector<Ref<Node>> shown;
    for (const auto& [tool, button] : buttons_) {
        if (button->active()) shown.push_back(button);
    }
    return shown;
}

void ToolButtons::highlight(std::optional<Tool> chosen) const {
    for (const auto& [tool, button] : buttons_) {
        // With nothing chosen, the comparison holds for each tool, so all buttons but Common
        // finish their slide at once.
        if (tool != chosen && tool != Tool::Common) tween::complete(*button);
        button->get<Sprite>().setSprite(tool == chosen ? lookOf(tool).chosenSprite : lookOf(tool).plainSprite);
        button->child("star").setActive(tool == chosen);
    }
}

}  // namespace crayons
