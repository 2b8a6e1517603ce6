#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace crayons {

/// Which pass draws an object. Screenshots of the child's work leave "UI" out.
enum class Layer { Default, UI };

/// A scene object: a named place in the tree that owns its components and its children.
class Node final : public Object {
public:
    explicit Node(std::string name) : name(std::move(name)) {}

    std::string name;
    std::string tag;
    /// Layer::UI holds for all descendants too.
    Layer layer = Layer::Default;

    /// The local transform. Depths add up unscaled, and a lower z is nearer.
    Vec3 position{0};
    /// Degrees. A turn about z is anticlockwise; a turn about x or y foreshortens.
    Vec3 rotation{0};
    Vec3 scale{1};
    /// A further scale for drawing alone. Colliders and tweens do not see it.
    float drawScale = 1;

    Affine toParent() const;
    Affine toWorld() const;
    Vec3 worldPosition() const;
    /// Under a parent that is scaled to nothing, only the depth changes.
    void setWorldPosition(Vec3 world);
    Vec3 worldRotation() const;
    void setWorldRotation(Vec3 world);

    /// Whether it is shown, whatever its ancestors are.
    bool active() const { return active_; }
    bool activeInTree() const { return activeInTree_; }
    void setActive(bool active);

    /// None for a root of the scene.
    Node* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    bool isWithin(const Node& ancestor) const;
    /// The names from its root down, joined by slashes.
    std::string path() const;

    Node& addChild(std::string childName);
    /// Takes a finished object in, and runs the creation and enable hooks of all its components.
    Node& adopt(std::unique_ptr<Node> child);
    /// Takes an object out of a tree that is not yet in the world.
    std::unique_ptr<Node> detach();
    /// Keeps its local transform.
    void setParent(Node& newParent);
    /// Keeps its place, turn and size on screen.
    void setParentInPlace(Node& newParent);

    /// A child, or "child/grandchild", hidden or not. child() throws where find() gives none.
    Node* find(std::string_view childPath) const;
    Node& child(std::string_view childPath) const;
    /// The first descendant of that name; a child comes before any grandchild.
    Node* findDescendant(std::string_view descendantName) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component& add(std::unique_ptr<Component> component);
    template <class T>
    T& add() {
        return static_cast<T&>(add(std::make_unique<T>()));
    }
    template <class T>
    T* tryGet() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// Throws if there is no such component.
    template <class T>
    T& get() const {
        if (T* found = tryGet<T>()) return *found;
        failMissing(typeid(T));
    }

    /// Calls the method of that name on every component that exposes one, and tells whether any did.
    /// Texts travel as std::string and objects as Ref<Node>.
    bool trySend(std::string_view method, const std::any& argument = {});
    /// The same, but throws if there is none.
    void send(std::string_view method, const std::any& argument = {});

    /// Makes it a root that scene loads leave alone.
    void keepAcrossScenes();
    /// Takes effect at the end of the frame.
    void destroy();
    void destroyAfter(float seconds);
    void destroyNow();

private:
    friend class World;
    friend class Component;
    friend class Fields;

    [[noreturn]] void failMissing(const std::type_info& type) const;
    /// The components of this object and its descendants, parents first. Hooks run over this copy.
    std::vector<Ref<Component>> componentsBelow() const;
    void inheritState();
    void runComponentHooks();
    void markTreeGone();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    /// Objects are put together outside the world, where no hook runs.
    bool inWorld_ = false;
    bool activeInTree_ = false;
    bool persistent_ = false;
    bool dying_ = false;
};

/// Calls `visit` for an object and all its descendants, parents first. The tree must not change meanwhile.
template <class N, class Visit>
void forEachNode(N& node, const Visit& visit) {
    visit(node);
    for (const auto& child : node.children()) forEachNode(*child, visit);
}

}  // namespace crayons
