/*
 * Derives the paths of saved works and keeps each list of finished works as one settings text.
 * Every change reads the whole list, edits it and writes it back joined by the separator, so an
 * entry must not contain that character.
 */
#include "foundation/saved_works.h"

#include "engine/core/text.h"
#include "engine/engine.h"

namespace crayons {
namespace {

constexpr char kSeparator = '|';

}  // namespace

Path worksFolder() { return engine().dataFolder() / "map1"; }

PaintFiles::PaintFiles(const std::string& canvasName, int part, int line) {
    const Path folder = worksFolder() / canvasName / ("item" + std::to_string(part));
    colour = folder / (std::to_string(line) + ".png");
    stamps = folder / (std::to_string(line) + "_2.png");
}

std::vector<std::string> WorkList::entries() const {
    auto all = split(engine().settings.getString(key_, ""), kSeparator);
    std::erase(all, "");
    return all;
}

bool WorkList::putFirst(const std::string& entry) const {
    auto all = entries();
    // Removing the entry first moves a repeated work to the front instead of listing it twice.
    std::erase(all, entry);
    all.insert(all.begin(), entry);
    return store(all);
}

bool WorkList::remove(const std::string& entry) const {
    auto all = entries();
    std::erase(all, entry);
    return store(all);
}

// "free8_abc" leads to free8/itemabc. An absolute path is refused because joining it would discard
// the works folder.
std::optional<Path> WorkList::screenshotOf(const std::string& entry) const {
    // Compared as text, since comparing the pointers would compare addresses.
    const bool isFreeDrawing = std::string_view(key_) == keys::kFreeWorks;
    const Path folder = isFreeDrawing ? replaceAll(entry, "_", "/item") : entry;
    // The system would cut the path short at a zero byte.
    if (folder.is_absolute() || std::ranges::count(folder, "..") > 0 || entry.find('\0') != entry.npos) {
        return std::nullopt;
    }
    return worksFolder() / folder / kScreenshotFile;
}

bool WorkList::store(const std::vector<std::string>& entries) const {
    std::string text;
    for (const std::string& entry : entries) text += text.empty() ? entry : kSeparator + entry;
    return engine().settings.set(key_, text);
}

}  // namespace crayons
