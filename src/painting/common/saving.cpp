/*
 * Writes paint layers and screenshots to image files. Both writers report failure by throwing, and
 * trySaving() turns that into a false result for callers that have to carry on.
 */
#include "painting/common/saving.h"

#include "bridge/android_control.h"
#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/engine.h"
#include "engine/image/codec.h"
#include "foundation/saved_works.h"

namespace crayons {
namespace {

constexpr int kScreenshotQuality = 60;

}  // namespace

void saveLayers(std::span<const LayerFiles> all) {
    std::vector<const Image*> images;
    std::vector<FileContents> files;
    for (const auto& [layers, colourFile, stampFile] : all) {
        // Both lists grow by two in the same order, so files[i] always belongs to images[i].
        images.insert(images.end(), {&layers.colours->pixels(), &layers.stamps->pixels()});
        files.insert(files.end(), {{colourFile}, {stampFile}});
    }
    // Each step writes only its own entry, and nothing reaches the disk until all are encoded.
    parallelFor(files.size(), [&](std::size_t i) { files[i].bytes = encodePng(*images[i]); });
    writeFiles(files);
}

Path CaptureCamera(const Path& folder) {
    Path file = folder / kScreenshotFile;
    writeFile(file, encodeJpeg(engine().screenshot(Passes::Main), kScreenshotQuality));
    return file;
}

bool trySaving(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        logError(error.what());
        AndroidControl::Toast("保存失败");
        return false;
    }
}

}  // namespace crayons
