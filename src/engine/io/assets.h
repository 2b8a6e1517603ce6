#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/render/texture.h"

namespace crayons {

/// An object template that is known to exist. See instantiate().
struct ObjectTemplate {
    std::string name;

    std::string file() const { return "templates/" + name + ".json"; }
};

/// The contents of the read-only data folder or of a bundle, by name (docs/scenes.md).
///
/// Asking for something that is missing throws. What is handed out stays valid without the Assets, and is freed
/// as soon as nothing refers to it any more.
class Assets {
public:
    explicit Assets(const Path& folder);
    /// Opens a bundle. Throws if it is damaged.
    explicit Assets(ByteView bundle);
    Assets(Assets&&) noexcept;
    ~Assets();

    bool hasSprite(const std::string& name);
    SpriteFrame sprite(const std::string& name);

    /// Shared with everyone who asks for the same name.
    TexturePtr texture(const std::string& name);
    /// A private copy, to paint on.
    TexturePtr editableTexture(const std::string& name) const;

    bool hasClip(const std::string& name) const;
    AudioClipPtr clip(const std::string& name) const;
    std::vector<std::string> clipNames() const;

    bool hasTemplate(const std::string& name) const;
    ObjectTemplate objectTemplate(const std::string& name) const;

    nlohmann::ordered_json json(const std::string& file) const;

    /// A bundle comes from outside, and a small one could ask for all the memory there is. So whatever is made from it
    /// is charged, at its worst, to an allowance; this throws when that is spent. The data folder has no such limit.
    void charge(std::size_t bytes) const;

private:
    class Source;

    const nlohmann::ordered_json& spriteIndex();

    std::shared_ptr<const Source> source_;
    /// What a bundle has left, in bytes.
    mutable std::optional<std::size_t> allowance_;
    std::unique_ptr<nlohmann::ordered_json> spriteIndex_;
    std::map<std::string, std::weak_ptr<Texture>> textures_;
};

}  // namespace crayons
