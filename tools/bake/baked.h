#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/image/image.h"

namespace crayons {

using Json = nlohmann::json;

/// Something an author must put right. The message starts with the file, and the line and element if there is one.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
    ContentError(const Path& file, const std::string& problem) : runtime_error(file.string() + ": " + problem) {}
};

/// What one source becomes, still in memory.
class Baked {
public:
    /// By path within the data folder.
    std::map<std::string, Bytes> files;
    /// The source's entries for sprites.json.
    Json sprites = Json::object();

    /// Stores images/NAME.png and returns NAME.
    std::string addImage(const std::string& name, const Image& image);
    /// The same, unless an equal image was shared before: then it returns that one's name.
    std::string shareImage(const std::string& name, const Image& image);
    void addJson(const std::string& path, const Json& json);

private:
    std::map<Bytes, std::string> shared_;
};

/// Numbers for scene data, rounded so that they read well.
Json toJson(float value);
Json toJson(Vec2 value);

/// A sprite of scene data. `size` is in world units and `pivot` a share of it.
Json spriteJson(const std::string& image, Vec2 size, Vec2 pivot = Vec2(0.5f));

}  // namespace crayons
