/*
 * Lists the work of a bake without doing it. The folder and type of each file decide which job it
 * gets, and a file that fits no rule stops the listing. Jobs run later and on their own, so their
 * functions hold copies of all they need. Sounds in the common folder are the exception to one job
 * a file: they are collected and become a single bank.
 */
#include "bake/jobs.h"

#include <algorithm>

#include "bake/picture.h"
#include "bake/sounds.h"
#include "bake/sprite_sheet.h"
#include "engine/core/text.h"

namespace crayons {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kCommonBank = "zimbetFiles/soundCommonB.zimbet";
constexpr std::string_view kKeyMark = "@CRAYONS_SOUND_KEY@";

Baked oneFile(const std::string& path, Bytes bytes) {
    Baked baked;
    baked.files[path] = std::move(bytes);
    return baked;
}

/// A scene or a template as it is written, with the sound key filled in.
Bytes sceneData(const Path& source, const std::string& soundKey) {
    const std::string quoted = Json(soundKey).dump();
    // The mark stands inside a JSON string, so the key is escaped but loses its outer quotes: a"b
    // is filled in as a\"b.
    const std::string escaped = quoted.substr(1, quoted.size() - 2);
    const std::string text = replaceAll(std::string(asText(readFile(source))), kKeyMark, escaped);
    try {
        // Parsing is only a check; the text itself is returned, comments included. The
        // ContentError thrown for a non-object is no Json::exception and so passes the handler
        // below.
        const Json parsed = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
        if (!parsed.is_object()) throw ContentError(source, "a scene or template is one object");
    } catch (const Json::exception& error) {
        throw ContentError(source, error.what());
    }
    return {text.begin(), text.end()};
}

/// All files but hidden ones and editors' backups, in a fixed order.
std::vector<Path> filesBelow(const Path& folder) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~')) files.push_back(entry.path());
    }
    // Directory iteration has no specified order.
    std::ranges::sort(files);
    return files;
}

}  // namespace

std::vector<Job> findJobs(const Path& content, const std::string& soundKey) {
    std::vector<Job> jobs;
    std::vector<Path> common;
    for (const Path& source : filesBelow(content)) {
        const std::string name = source.lexically_relative(content).generic_string();
        const auto is = [&](const char* folder, const char* type) {
            return name.starts_with(folder) && name.ends_with(type);
        };
        // The jobs passed in capture by value, because `source`, `name` and `soundKey` may be gone
        // when they run.
        const auto add = [&](std::function<Baked()> run) { jobs.push_back({name, {source}, std::move(run)}); };
        if (is("pictures/", ".svg")) {
            add([=] { return bakePicture(source); });
        } else if (is("sprites/", ".svg")) {
            add([=] { return bakeSpriteSheet(source); });
        } else if (is("scenes/", ".json") || is("templates/", ".json") || is("tables/", ".json")) {
            add([=] { return oneFile(name, sceneData(source, soundKey)); });
        } else if (is("sounds/common/", ".abc") || is("sounds/common/", ".sox")) {
            // This branch must come before the one for other sounds, whose prefix matches these
            // files as well.
            common.push_back(source);
        } else if (is("sounds/", ".abc") || is("sounds/", ".sox")) {
            add([=] { return oneFile(Path(name).replace_extension(".ogg"), renderSound(source)); });
        } else {
            throw ContentError(source, "nothing is baked from a file of this kind in this folder");
        }
    }
    // Without common sounds there is no bank job, while the font job below is added whatever the
    // folder holds.
    if (!common.empty()) {
        jobs.push_back(
            {"sounds/common", common, [=] { return oneFile(kCommonBank, renderSoundBank(common, soundKey)); }});
    }
    jobs.push_back({"font", {kFont}, [] { return oneFile("fonts/text.ttc", readFile(kFont)); }});
    return jobs;
}

}  // namespace crayons
