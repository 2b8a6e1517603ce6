/*
 * Builds a tree of objects from a scene or template file. TreeReader merges a description over the
 * template it extends, build() creates the nodes and components and queues the components' fields
 * in pending_, and loadFields() then reads those. That order lets a reference reach an object that
 * comes later in the file. The tree is put together outside the world, and the caller receives
 * ownership of it.
 */
#include "engine/scene/scene_reader.h"

#include <nlohmann/json.hpp>

#include "engine/scene/fields.h"

namespace crayons {
namespace {

using Json = nlohmann::ordered_json;

// Bundles come from outside, so a file's appetite is limited.
constexpr int kMaxDepth = 40;
// Counted over the whole tree of one reader, whereas the depth limit applies to a branch and to a
// chain of templates.
constexpr int kMaxObjects = 5000;

/// An error that already says where it is.
struct PlacedError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void merge(Json& base, const Json& patch);

void mergeChildren(Json& base, const Json& patch) {
    const std::size_t inherited = base.size();
    for (const Json& child : patch) {
        // Worked out anew for each child, since push_back may move the list. Only inherited
        // children can be matched: [A, B] patched with [B, C, C] gives [A, B, C, C], with B merged
        // and both C kept.
        const auto end = base.begin() + static_cast<std::ptrdiff_t>(inherited);
        const auto twin =
            std::find_if(base.begin(), end, [&](const Json& old) { return old.at("name") == child.at("name"); });
        if (twin == end) {
            base.push_back(child);
        } else {
            merge(*twin, child);
        }
    }
}

/// A null is kept, so that it also removes what a child's own template brings in later.
void merge(Json& base, const Json& patch) {
    for (const auto& [key, value] : patch.items()) {
        // An absent key is created as null here and so takes the patch's value in the last branch.
        Json& old = base[key];
        if (key == "children" && old.is_array() && value.is_array()) {
            mergeChildren(old, value);
        } else if (old.is_object() && value.is_object()) {
            merge(old, value);
        } else {
            // Other lists are replaced whole: a position of [1, 2] over [3, 4, 5] leaves [1, 2],
            // not [1, 2, 5].
            old = value;
        }
    }
}

/// Builds all objects and components of a file first and loads their fields after, so references may point anywhere.
class TreeReader {
public:
    TreeReader(Assets& assets, const Registry& registry, std::string file)
        : assets_(assets), registry_(registry), file_(std::move(file)) {}

    Json extended(Json description, int depth = 0) const {
        // A template that extends itself, directly or in a circle, ends here.
        if (depth > kMaxDepth) throw std::runtime_error("templates extend each other without end");
        if (!description.is_object()) throw std::runtime_error("expected an object");
        if (!description.contains("extends")) return description;
        const ObjectTemplate source = assets_.objectTemplate(description["extends"].get<std::string>());
        // The template is resolved before the merge, so the nearest description wins over those
        // further up. Children keep their own "extends" until build() reaches them.
        Json base = extended(assets_.json(source.file()), depth + 1);
        // Left in, it would pass into the result, and build(), which resolves a scene's root
        // description once more, would apply the template twice.
        description.erase("extends");
        merge(base, description);
        return base;
    }

    void build(Node& node, const Json& source, int depth = 0) {
        at(node, "", [&] {
            if (depth > kMaxDepth || ++objects_ > kMaxObjects) throw std::runtime_error("too many objects");
            // The name is read before templates are resolved, so that an error in resolving them
            // already names the right object.
            Fields(source, assets_, &node).read("name", node.name);
            const Json description = extended(source);
            readPlacement(node, description);
            for (const auto& [type, fields] : member(description, "components").items()) {
                // A null drops a component that the template brought in. The fields are copied,
                // because the description ends with this call.
                if (!fields.is_null()) pending_.push_back({&node.add(registry_.create(type)), type, fields});
            }
            for (const Json& child : member(description, "children")) build(node.addChild("?"), child, depth + 1);
        });
    }

    void loadFields() {
        for (const Pending& entry : pending_) {
            at(entry.component->node(), entry.type + ": ", [&] {
                // The same Fields serves both reads: "enabled" is marked as read here, so the
                // check for unknown keys after load() accepts it.
                const Fields fields(entry.fields, assets_, &entry.component->node());
                bool enabled = true;
                fields.read("enabled", enabled);
                entry.component->setEnabled(enabled);
                fields.into(*entry.component);
            });
        }
    }

    template <class Step>
    void at(const Node& node, const std::string& detail, const Step& step) const {
        try {
            step();
        } catch (const PlacedError&) {
            // build() nests these calls, so the innermost object is the one reported, and its
            // ancestors pass the error on unchanged.
            throw;
        } catch (const std::exception& error) {
            throw PlacedError(file_ + ", object \"" + node.path() + "\": " + detail + error.what());
        }
    }

private:
    // The pointer is borrowed from the node that owns the component, so the tree must stay intact
    // until loadFields() is done.
    struct Pending {
        Component* component;
        std::string type;
        Json fields;
    };

    static const Json& member(const Json& description, const char* key) {
        // A null value can be looped over as if empty and is not a number, so callers need no
        // check for an absent key.
        static const Json none;
        return description.contains(key) ? description[key] : none;
    }

    void readPlacement(Node& node, const Json& description) const {
        const Fields fields(description, assets_, &node);
        fields.read("name", node.name);
        fields.read("tag", node.tag);
        fields.read("layer", node.layer, {"Default", "UI"});
        fields.read("position", node.position);
        // A single number is a turn about z: 90 means (0, 0, 90).
        if (member(description, "rotation").is_number()) {
            fields.need("rotation", node.rotation.z);
        } else {
            fields.read("rotation", node.rotation);
        }
        // A single number scales width and height alike: 2 gives (2, 2, 1).
        if (member(description, "scale").is_number()) {
            fields.need("scale", node.scale.x);
            node.scale.y = node.scale.x;
        } else {
            fields.read("scale", node.scale);
        }
        bool active = true;
        fields.read("active", active);
        node.setActive(active);
        // build() handles these two itself; without the marks they would be refused as unknown.
        fields.skip("components");
        fields.skip("children");
        fields.rejectUnread();
    }

    Assets& assets_;
    const Registry& registry_;
    std::string file_;
    std::vector<Pending> pending_;
    int objects_ = 0;
};

}  // namespace

Scene readScene(Assets& assets, const Registry& registry, const std::string& name) {
    const std::string file = "scenes/" + name + ".json";
    Scene scene{name, {}, std::make_unique<Node>(name)};
    Json description = assets.json(file);
    TreeReader reader(assets, registry, file);
    reader.at(*scene.objects, "", [&] {
        description = reader.extended(std::move(description));
        // Read after the merge, so a template can supply the camera. It belongs to the scene and
        // not to an object, so it is erased before readPlacement() could refuse it as unknown.
        Fields(description, assets, nullptr).read("camera", scene.camera);
        description.erase("camera");
    });
    reader.build(*scene.objects, description);
    reader.loadFields();
    return scene;
}

std::unique_ptr<Node> readTemplate(Assets& assets, const Registry& registry, const ObjectTemplate& source) {
    // Under a stand-in for the scene, references can find the template's own root by name.
    Node scene("");
    // The last part of the template's name serves until the file gives a name of its own.
    Node& root = scene.addChild(Path(source.name).filename().string());
    TreeReader reader(assets, registry, source.file());
    reader.build(root, assets.json(source.file()));
    reader.loadFields();
    return root.detach();
}

}  // namespace crayons
