/*
 * Keeps the tree of scene objects: transforms, lookup by name, shown state and end of life. A node
 * owns its children and components, while parent_ is a plain pointer back. Adopting a child or
 * switching active_ first recomputes the inherited flags with inheritState() and then lets the
 * components react in runComponentHooks(), so hooks find the flags up to date. destroy() merely
 * queues the node with the world; destroyNow() runs the last hooks and hands the node over to the
 * world's dead nodes.
 */
#include "engine/scene/node.h"

#include <cmath>
#include <cstdlib>

#include <cxxabi.h>
#include <glm/trigonometric.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"

namespace crayons {
namespace {

bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

Routine destroyLater(Node& node, float seconds) {
    co_await waitSeconds(seconds);
    node.destroy();
}

}  // namespace

Affine Node::toParent() const {
    Vec2 size = scale;
    // A turn about y narrows the width by its cosine: 60 degrees halves it, and beyond 90 it turns
    // negative, which mirrors the object.
    if (rotation.y != 0) size.x *= std::cos(glm::radians(rotation.y));
    if (rotation.x != 0) size.y *= std::cos(glm::radians(rotation.x));
    return Affine::of(position, rotation.z, size);
}

Affine Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

Vec3 Node::worldPosition() const {
    float depth = 0;
    // The affine transform is flat, so depth is summed separately, and no parent's scale touches
    // it.
    for (const Node* node = this; node; node = node->parent_) depth += node->position.z;
    return {toWorld().origin, depth};
}

void Node::setWorldPosition(Vec3 world) {
    const Vec2 local = parent_ ? parent_->toWorld().inverse() * Vec2(world) : Vec2(world);
    // A parent scaled to nothing has no finite inverse. The old x and y stay then, because a NaN
    // here would spread to the descendants.
    position = {isFinite(local) ? local : Vec2(position), parent_ ? world.z - parent_->worldPosition().z : world.z};
}

Vec3 Node::worldRotation() const { return parent_ ? parent_->worldRotation() + rotation : rotation; }

void Node::setWorldRotation(Vec3 world) { rotation = parent_ ? world - parent_->worldRotation() : world; }

void Node::setActive(bool active) {
    // A repeated call stops here and runs no hooks.
    if (active_ == active) return;
    active_ = active;
    inheritState();
    runComponentHooks();
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

std::string Node::path() const { return parent() ? parent()->path() + "/" + name : name; }

Node& Node::addChild(std::string childName) { return adopt(std::make_unique<Node>(std::move(childName))); }

Node& Node::adopt(std::unique_ptr<Node> child) {
    Node& adopted = *children_.emplace_back(std::move(child));
    adopted.parent_ = this;
    adopted.inheritState();
    adopted.runComponentHooks();
    return adopted;
}

void Node::setParent(Node& newParent) {
    if (!alive()) throw std::logic_error(path() + " is gone");
    // isWithin() also holds for the node itself, so this refuses a node as its own parent too.
    // Otherwise the tree would own itself in a circle.
    if (newParent.isWithin(*this)) throw std::logic_error(path() + " cannot become its own descendant");
    if (parent_ != &newParent) newParent.adopt(detach());
}

void Node::setParentInPlace(Node& newParent) {
    const Vec3 place = worldPosition();
    const Vec3 turn = worldRotation();
    const Vec2 inherited = parent_ ? parent_->toWorld().scale() : Vec2(1);
    setParent(newParent);
    // Measured before and after the move: from an inherited scale of 2 to one of 0.5 the factor is
    // 4, so a local scale of 1 becomes 4 and the size stays 2. A new parent scaled to nothing
    // gives no finite factor, and the local scale is left alone.
    const Vec2 factor = inherited / newParent.toWorld().scale();
    if (isFinite(factor)) scale *= Vec3(factor, 1);
    setWorldPosition(place);
    setWorldRotation(turn);
}

Node* Node::find(std::string_view childPath) const {
    const auto slash = childPath.find('/');
    for (const auto& child : children_) {
        if (child->name != childPath.substr(0, slash)) continue;
        // The first child of that name decides: if the rest of the path fails below it, a later
        // sibling of the same name is not tried.
        return slash == std::string_view::npos ? child.get() : child->find(childPath.substr(slash + 1));
    }
    return nullptr;
}

Node& Node::child(std::string_view childPath) const {
    if (Node* found = find(childPath)) return *found;
    throw std::runtime_error(path() + " has no child \"" + std::string(childPath) + "\"");
}

Node* Node::findDescendant(std::string_view descendantName) const {
    std::vector<const Node*> queue{this};
    // Goes level by level, by index because push_back may move the queue's contents. The starting
    // node itself is not compared.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children_) {
            if (child->name == descendantName) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

Component& Node::add(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    // The hooks that follow may call node(), so this has to be set before them.
    added.node_ = this;
    added.wake();
    added.followState();
    return added;
}

bool Node::trySend(std::string_view method, const std::any& argument) {
    // Receivers are collected before the first call, since a called method may add or destroy
    // components. One that has gone by its turn is skipped but still counts for the result.
    std::vector<Ref<Component>> receivers;
    for (const auto& component : components_) {
        if (component->exposes(method)) receivers.emplace_back(*component);
    }
    for (const auto& receiver : receivers) {
        if (receiver) receiver->call(method, argument);
    }
    return !receivers.empty();
}

void Node::send(std::string_view method, const std::any& argument) {
    if (!trySend(method, argument)) throw std::runtime_error(path() + " has no method \"" + std::string(method) + "\"");
}

void Node::keepAcrossScenes() {
    setParentInPlace(engine().world.root());
    persistent_ = true;
}

void Node::destroy() { engine().world.doomedNodes_.emplace_back(*this); }

void Node::destroyAfter(float seconds) { engine().scheduler.start(*this, destroyLater(*this, seconds)); }

void Node::destroyNow() {
    // Its own disable and destruction hooks may ask for it again.
    if (!alive() || std::exchange(dying_, true)) return;
    // Disable hooks run while the node is still in its tree, then the last hooks, and only then
    // does it leave its parent. The world's list takes ownership, so the memory outlasts this call
    // even when one of the node's own components made it.
    setActive(false);
    markTreeGone();
    engine().world.deadNodes_.push_back(detach());
}

void Node::failMissing(const std::type_info& type) const {
    // The demangled name is allocated with malloc, hence std::free. If demangling fails, the raw
    // type name is shown.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    throw std::runtime_error(path() + " has no " + (readable ? readable.get() : type.name()));
}

std::unique_ptr<Node> Node::detach() {
    // Needs a parent. The state flags stay as they were until adopt() works them out for the new
    // place.
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Moved out first, as erasing a slot that still owned the node would delete it.
    std::unique_ptr<Node> self = std::move(*slot);
    siblings.erase(slot);
    return self;
}

std::vector<Ref<Component>> Node::componentsBelow() const {
    std::vector<Ref<Component>> all;
    forEachNode(*this, [&](const Node& node) {
        for (const auto& component : node.components_) all.emplace_back(*component);
    });
    return all;
}

void Node::inheritState() {
    // Parents come first, so a child reads flags that are already fresh. A node without a parent
    // comes out as outside the world.
    forEachNode(*this, [](Node& node) {
        node.inWorld_ = node.parent_ && node.parent_->inWorld_;
        node.activeInTree_ = node.inWorld_ && node.active_ && node.parent_->activeInTree_;
    });
}

void Node::runComponentHooks() {
    if (!inWorld_) return;
    const auto all = componentsBelow();
    for (const auto& component : all) {
        if (component) component->wake();
    }
    // A second pass, so that the whole subtree has been woken before the first component follows
    // its state. Either pass may destroy components further on, hence the checks.
    for (const auto& component : all) {
        if (component) component->followState();
    }
}

void Node::markTreeGone() {
    // Components finish before the nodes are marked gone, so their last hooks run while the nodes
    // still count as alive.
    for (const auto& component : componentsBelow()) {
        if (component) component->finish();
    }
    forEachNode(*this, [](Node& node) { node.markGone(); });
}

}  // namespace crayons
