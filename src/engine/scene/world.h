#pragma once

#include "engine/scene/node.h"

namespace crayons {

/// The tree of live objects, and the order in which their hooks run.
class World {
public:
    World();

    /// The unnamed object above the scene's roots.
    Node& root() { return root_; }

    /// The first object of that name or tag, hidden or not; none if there is none.
    Node* find(std::string_view name) const { return root_.findDescendant(name); }
    Node* findWithTag(std::string_view tag);

    /// Runs the start hooks that are due, including those of objects that they create.
    void startPending();
    void update();
    /// Carries out the destructions asked for so far.
    void destroyDoomed();
    /// Frees what was destroyed. No hook or callback may be running.
    void freeDead();

    /// Destroys every root that is not kept across scenes.
    void clearScene();
    void clearAll();
    /// Takes over the children of `scene` as roots. All creation hooks run before any enable hook.
    void adoptScene(Node& scene);

private:
    friend class Node;
    friend class Component;

    void destroyRoots(bool persistentToo);

    Node root_{""};
    std::vector<Ref<Component>> unstarted_;
    std::vector<Ref<Component>> started_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Node>> deadNodes_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
};

}  // namespace crayons
