/*
 * Sets the app-wide state to its defaults, reads the picture's number out of the canvas name,
 * draws random strings and opens the menu scene that suits the current clone.
 */
#include "foundation/exchange.h"

#include <cctype>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/io/crypto.h"
#include "foundation/build_settings.h"

namespace crayons {
namespace {

const char* menuScene(CLONE clone) {
    switch (clone) {
        case CLONE::HP1: return "menu2";
        case CLONE::G1: return "menu_g1";
        case CLONE::G2: return "menu_g2";
        case CLONE::G3: return "menu_g3";
        // Covers each clone without a case of its own, ORIGIN among them.
        default: return "menu";
    }
}

}  // namespace

void Exchange::reset() {
    CanvasName = "Canvas0";
    CanvasNum = CanvasItemNum = std::to_string(1);
    bgSound = effectSound = 1;
    all2ToB = build::kSoundKey;
    Version = VERSION::V550_ORIGIN;
    clone = CLONE::ORIGIN;
}

// A name that leaves no number once the prefix is removed gives 0.
int Exchange::pictureNumber() { return parseInt(replaceAll(CanvasName, kPicturePrefix, "")).value_or(0); }

std::string Exchange::GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                      const std::string& custom) {
    // Characters of `custom` that also belong to a chosen class are in the pool twice and so come
    // up more often: "7" with useNum makes 11 entries, two of them 7.
    std::string pool = custom;
    const auto addClass = [&](bool wanted, int (*belongs)(int)) {
        for (char c = '!'; wanted && c <= '~'; ++c) {
            if (belongs(c)) pool += c;
        }
    };
    addClass(useNum, ::isdigit);
    addClass(useLow, ::islower);
    addClass(useUpp, ::isupper);
    addClass(useSpe, ::ispunct);
    // Thrown even for a length of 0, which otherwise gives an empty string.
    if (pool.empty()) throw std::invalid_argument("no characters to draw from");

    Random random(secureRandom());
    std::string text;
    for (int i = 0; i < length; ++i) text += pool[random.range(0, static_cast<int>(pool.size()) - 1)];
    return text;
}

void loadMenuScene() { engine().loadScene(menuScene(Exchange::clone)); }

}  // namespace crayons
