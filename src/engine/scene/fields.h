#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/io/assets.h"
#include "engine/scene/node.h"

namespace crayons {

/// A value in scene data (docs/scenes.md), usually the fields of one component. Whatever does not fit throws.
///
/// It reads into numbers, texts, vectors, colours, sprites, textures, clips, templates, a Ref to an object or to a
/// component of it, anything with a `load(const Fields&)`, and a std::vector of any of these.
class Fields {
public:
    /// References are looked up from `node`, which may be none where there are no objects.
    Fields(const nlohmann::ordered_json& value, Assets& assets, Node* node)
        : value_(value), assets_(assets), node_(node) {}

    Assets& assets() const { return assets_; }
    bool has(const std::string& key) const;
    bool isText(const std::string& key) const;

    template <class T>
    void need(const std::string& key, T& out) const {
        try {
            at(key).into(out);
        } catch (const std::exception& error) {
            throw std::runtime_error(key + ": " + error.what());
        }
    }
    /// Leaves `out` as it is if the key is absent.
    template <class T>
    void read(const std::string& key, T& out) const {
        if (has(key)) need(key, out);
    }
    /// Reads an enumeration, given the names of its values in order.
    template <class Enum>
    void read(const std::string& key, Enum& out, std::initializer_list<std::string_view> names) const {
        if (has(key)) out = static_cast<Enum>(indexAmong(key, names));
    }

    /// Marks a key as read by other means.
    void skip(const std::string& key) const { used_.insert(key); }
    /// Throws for a key that nothing has read: most likely a typing error.
    void rejectUnread() const;

    void into(bool& out) const;
    void into(int& out) const;
    void into(float& out) const;
    void into(std::string& out) const;
    void into(Vec2& out) const;
    void into(Vec3& out) const;
    void into(Vec4& out) const;
    void into(Color& out) const;
    void into(SpriteFrame& out) const;
    void into(TexturePtr& out) const;
    void into(AudioClipPtr& out) const;
    void into(ObjectTemplate& out) const;
    void into(Ref<Node>& out) const;
    template <std::derived_from<Component> T>
    void into(Ref<T>& out) const {
        Ref<Node> owner;
        into(owner);
        out = owner->get<T>();
    }
    template <class T>
    void into(std::vector<T>& out) const {
        out.assign(length(), T{});
        for (std::size_t i = 0; i < out.size(); ++i) at(i).into(out[i]);
    }
    template <class T>
    auto into(T& out) const -> decltype(out.load(*this)) {
        out.load(*this);
        rejectUnread();
    }

private:
    Fields at(const std::string& key) const;
    Fields at(std::size_t index) const;
    std::size_t length() const;
    std::vector<float> numbers(std::size_t least, std::size_t most) const;
    int indexAmong(const std::string& key, std::initializer_list<std::string_view> names) const;

    const nlohmann::ordered_json& value_;
    Assets& assets_;
    Node* node_;
    mutable std::set<std::string> used_;
};

}  // namespace crayons
