/*
 * Finds named assets in a data folder or an unpacked bundle and turns them into sprites, textures,
 * clips, templates and JSON. Source hides which of the two it reads. For a bundle allowance_ is
 * set, and charge() draws on it until it is spent and then throws; for a folder charge() does
 * nothing. Two things are kept between calls: the sprite index, read on first use, and weak
 * references to shared textures.
 */
#include "engine/io/assets.h"

#include <variant>

#include <nlohmann/json.hpp>

#include "engine/image/codec.h"
#include "engine/io/archive.h"
#include "engine/scene/fields.h"

namespace crayons {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kMaxJsonDepth = 100;
constexpr auto kSpriteIndex = "sprites.json";

// JSON alone spends this with 128 KiB of text: 256 MiB divided by 2 KiB a byte.
constexpr std::size_t kBundleAllowance = std::size_t{256} << 20;
// These stand for time more than for memory: reading JSON and finding sprites are quadratic at their worst, and
// every clip may become a voice to mix.
constexpr std::size_t kCostPerJsonByte = 2 << 10;
// Charged on each call, so 16384 requests spend the whole allowance, even if all are for one name.
constexpr std::size_t kCostPerSprite = 16 << 10;
constexpr std::size_t kCostPerClip = 2 << 20;

std::string clipFile(const std::string& name) { return "sounds/" + name + ".ogg"; }

}  // namespace

/// Files by their relative names, on disk or unpacked in memory. Safe on any thread.
class Assets::Source {
public:
    explicit Source(std::variant<Path, Archive> files) : files_(std::move(files)) {}

    bool has(const std::string& file) const {
        return folder() ? fileExists(*folder() / file) : std::get<Archive>(files_).contains(file);
    }
    void require(const std::string& file) const {
        if (!has(file)) throw std::runtime_error("missing asset " + file);
    }
    Bytes read(const std::string& file) const {
        require(file);
        return folder() ? readFile(*folder() / file) : std::get<Archive>(files_).at(file);
    }
    std::vector<Path> list(const std::string& subfolder) const {
        // These paths include the folder, while a bundle's are relative to its root, so only the
        // file name is comparable. A missing subfolder throws here but gives an empty list for a
        // bundle.
        if (folder()) return {std::filesystem::directory_iterator(*folder() / subfolder), {}};
        std::vector<Path> found;
        for (const auto& [file, bytes] : std::get<Archive>(files_)) {
            if (Path(file).parent_path() == subfolder) found.emplace_back(file);
        }
        return found;
    }

private:
    const Path* folder() const { return std::get_if<Path>(&files_); }

    std::variant<Path, Archive> files_;
};

Assets::Assets(const Path& folder) : source_(std::make_shared<Source>(folder)) {}

Assets::Assets(ByteView bundle) : source_(std::make_shared<Source>(unzip(bundle))), allowance_(kBundleAllowance) {}

// Defined here, like the destructor, because destroying spriteIndex_ needs the full JSON type,
// which the header only declares.
Assets::Assets(Assets&&) noexcept = default;

Assets::~Assets() = default;

bool Assets::hasSprite(const std::string& name) { return spriteIndex().contains(name); }

SpriteFrame Assets::sprite(const std::string& name) {
    charge(kCostPerSprite);
    const auto found = spriteIndex().find(name);
    // Without an index file the index is a null value, in which find() gives end().
    if (found == spriteIndex().end() || !found->is_object()) {
        throw std::runtime_error("missing sprite \"" + name + "\"");
    }
    SpriteFrame frame;
    Fields(*found, *this, nullptr).into(frame);
    frame.name = name;
    return frame;
}

TexturePtr Assets::texture(const std::string& name) {
    // A new or expired entry locks to null. Being weak, the entry does not keep a texture alive:
    // once dropped by everyone, it is loaded again, and for a bundle charged again.
    TexturePtr texture = textures_[name].lock();
    if (!texture) textures_[name] = texture = editableTexture(name);
    return texture;
}

TexturePtr Assets::editableTexture(const std::string& name) const {
    const std::string file = "images/" + name + ".png";
    source_->require(file);
    // The loader holds its own share of the source, so it still works after the Assets is gone.
    Texture::Loader load = [source = source_, file] {
        try {
            return decodeImage(source->read(file));
        } catch (const std::exception& error) {
            throw std::runtime_error(file + ": " + error.what());
        }
    };
    if (!allowance_) return std::make_shared<Texture>(std::move(load));

    // Only decoding tells whether an image from outside is sound, and what it costs.
    Image image = load();
    // At four bytes a pixel, a 2048 x 2048 image costs 16 MiB.
    charge(image.pixels().size_bytes());
    return std::make_shared<Texture>(std::move(image));
}

bool Assets::hasClip(const std::string& name) const { return source_->has(clipFile(name)); }

AudioClipPtr Assets::clip(const std::string& name) const {
    Bytes encoded = source_->read(clipFile(name));
    charge(kCostPerClip + encoded.size());
    return std::make_shared<AudioClip>(name, std::move(encoded));
}

std::vector<std::string> Assets::clipNames() const {
    std::vector<std::string> names;
    for (const Path& file : source_->list("sounds")) {
        if (file.extension() == ".ogg") names.push_back(file.stem().string());
    }
    return names;
}

bool Assets::hasTemplate(const std::string& name) const { return source_->has(ObjectTemplate{name}.file()); }

ObjectTemplate Assets::objectTemplate(const std::string& name) const {
    ObjectTemplate found{name};
    source_->require(found.file());
    return found;
}

Json Assets::json(const std::string& file) const {
    const Bytes text = source_->read(file);
    charge(kCostPerJsonByte * text.size());
    const auto limitDepth = [](int depth, Json::parse_event_t, const Json&) {
        // Thrown in the middle of parsing, so a deep tree is not built to its end first. The catch
        // below adds the file's name.
        if (depth > kMaxJsonDepth) throw std::runtime_error("nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const std::exception& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
}

void Assets::charge(std::size_t bytes) const {
    if (!allowance_) return;
    // Compared first, since the unsigned subtraction would wrap. Spending the exact rest is
    // allowed, and a refused charge leaves the allowance as it was.
    if (bytes > *allowance_) throw std::runtime_error("the bundle asks for too much");
    *allowance_ -= bytes;
}

const Json& Assets::spriteIndex() {
    // Kept once read, so the index is charged only once. If json() throws, nothing is stored and
    // the next call tries again.
    if (!spriteIndex_) spriteIndex_ = std::make_unique<Json>(source_->has(kSpriteIndex) ? json(kSpriteIndex) : Json());
    return *spriteIndex_;
}

}  // namespace crayons
