#include "painting/free/free_work.h"

#include <array>
#include <ctime>

#include "engine/engine.h"
#include "foundation/exchange.h"
#include "foundation/saved_works.h"
#include "painting/common/saving.h"

namespace crayons {
namespace {

constexpr int kRandomCharacters = 5;

std::string timeStamp() {
    const std::time_t now = engine().dateAndTime();
    std::array<char, std::size("yyyyMMddHHmmss")> text{};
    return {text.data(), std::strftime(text.data(), text.size(), "%Y%m%d%H%M%S", std::localtime(&now))};
}

}  // namespace

FreeWork FreeWork::fresh(const LineArt& art) {
    const std::string salt = Exchange::GetRandomString(kRandomCharacters, true, true, true, false, "");
    return {art.picture, art.part + "-" + timeStamp() + salt};
}

Path FreeWork::folder() const { return worksFolder() / ("free" + picture) / ("item" + name); }

void FreeWork::save(const PaintLayers& layers) const {
    saveLayers(std::array{LayerFiles{layers, penFile(), stickerFile()}});
    CaptureCamera(folder());

    // Last, so that no work is listed before all its files are on disk.
    const std::string entry = "free" + picture + "_" + name;
    if (!WorkList::freeDrawings().putFirst(entry)) {
        // Otherwise it would show in the gallery today and be gone tomorrow.
        WorkList::freeDrawings().remove(entry);
        throw std::runtime_error("cannot list " + entry);
    }
}

}  // namespace crayons
