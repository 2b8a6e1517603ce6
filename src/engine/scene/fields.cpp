/*
 * Converts JSON values into engine values and throws when a value does not fit. need() picks a
 * member through at(), which notes the key in used_, and the into() overload for the target type
 * then checks and converts it. Errors gain the key on the way out, so nested failures read like a
 * path. rejectUnread() compares used_ with the object's keys and so has to come after the reads. A
 * Fields refers to its JSON without copying it, so the JSON must outlive it.
 */
#include "engine/scene/fields.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/image/image.h"

namespace crayons {
namespace {

/// No scene needs more, and outside data must not push the arithmetic to infinity.
constexpr double kLargestNumber = 1e6;

[[noreturn]] void expected(const std::string& what) { throw std::runtime_error("expected " + what); }

}  // namespace

// A null counts as absent, so read() keeps the default for it and need() reports it as missing.
bool Fields::has(const std::string& key) const {
    const auto found = value_.find(key);
    return found != value_.end() && !found->is_null();
}

// has() must come first, because indexing constant JSON with an absent key is undefined.
bool Fields::isText(const std::string& key) const { return has(key) && value_[key].is_string(); }

void Fields::rejectUnread() const {
    if (!value_.is_object()) expected("an object");
    for (const auto& [key, value] : value_.items()) {
        if (!used_.contains(key) && !value.is_null()) throw std::runtime_error("unknown key \"" + key + "\"");
    }
}

void Fields::into(bool& out) const {
    if (!value_.is_boolean()) expected("true or false");
    out = value_.get<bool>();
}

void Fields::into(int& out) const {
    // The type check refuses 3.0 as well as 3.5, and the limit keeps the later conversion within
    // the range of int.
    if (!value_.is_number_integer() || std::abs(value_.get<double>()) > kLargestNumber) expected("a whole number");
    out = value_.get<int>();
}

void Fields::into(float& out) const {
    if (!value_.is_number() || std::abs(value_.get<double>()) > kLargestNumber) expected("a number");
    out = value_.get<float>();
}

void Fields::into(std::string& out) const {
    if (!value_.is_string()) expected("a text");
    out = value_.get<std::string>();
}

void Fields::into(Vec2& out) const {
    const auto n = numbers(2, 2);
    out = {n[0], n[1]};
}

void Fields::into(Vec3& out) const {
    const auto n = numbers(2, 3);
    // Two numbers keep the depth that is already there: [5, 7] read over (1, 2, 3) gives (5, 7,
    // 3).
    out = {n[0], n[1], n.size() == 3 ? n[2] : out.z};
}

void Fields::into(Vec4& out) const {
    const auto n = numbers(4, 4);
    out = {n[0], n[1], n[2], n[3]};
}

void Fields::into(Color& out) const {
    if (value_.is_string()) {
        const auto color = parseColor(value_.get_ref<const std::string&>());
        if (!color) expected("a colour like #rrggbb");
        out = *color;
    } else {
        const auto n = numbers(4, 4);
        out = {n[0], n[1], n[2], n[3]};
    }
}

void Fields::into(SpriteFrame& out) const {
    if (value_.is_string()) {
        out = assets_.sprite(value_.get<std::string>());
        return;
    }
    // Starting afresh gives an absent pivot or border its default, not what the previous frame
    // held.
    out = {};
    need("image", out.name);
    need("image", out.texture);
    need("size", out.size);
    read("pivot", out.pivot);
    read("border", out.border);
    rejectUnread();
}

void Fields::into(TexturePtr& out) const {
    std::string name;
    into(name);
    out = assets_.texture(name);
}

void Fields::into(AudioClipPtr& out) const {
    std::string name;
    into(name);
    out = name.empty() ? nullptr : assets_.clip(name);
}

void Fields::into(ObjectTemplate& out) const {
    std::string name;
    into(name);
    out = assets_.objectTemplate(name);
}

void Fields::into(Ref<Node>& out) const {
    std::string path;
    into(path);
    if (path == ".") {
        out = node_;
        return;
    }
    const auto slash = path.find('/');
    const std::string first = path.substr(0, slash);
    // The search widens from the object's own descendants to those of its parent, and so on. For
    // "Panel/Title" a scope whose first "Panel" lacks a "Title" is passed over. It climbs by
    // parent_, since parent() would stop short of the top and miss the other roots.
    for (const Node* scope = node_; scope; scope = scope->parent_) {
        Node* found = scope->findDescendant(first);
        if (found && slash != std::string::npos) found = found->find(path.substr(slash + 1));
        if (found) {
            out = found;
            return;
        }
    }
    throw std::runtime_error("no object \"" + path + "\"");
}

Fields Fields::at(const std::string& key) const {
    if (!has(key)) throw std::runtime_error("missing");
    used_.insert(key);
    return {value_[key], assets_, node_};
}

// The index is not checked here; the caller bounds it by length().
Fields Fields::at(std::size_t index) const { return {value_[index], assets_, node_}; }

std::size_t Fields::length() const {
    if (!value_.is_array()) expected("a list");
    return value_.size();
}

std::vector<float> Fields::numbers(std::size_t least, std::size_t most) const {
    std::vector<float> values;
    into(values);
    if (values.size() < least || values.size() > most) expected(std::to_string(most) + " numbers");
    return values;
}

int Fields::indexAmong(const std::string& key, std::initializer_list<std::string_view> names) const {
    std::string name;
    need(key, name);
    const auto* found = std::ranges::find(names, name);
    if (found == names.end()) throw std::runtime_error(key + ": unknown value \"" + name + "\"");
    // The position becomes the enumeration's value, so with {"Default", "UI"} the text "UI" gives
    // 1, and the names must follow the order of the enumeration.
    return static_cast<int>(found - names.begin());
}

}  // namespace crayons
