/*
 * Runs component hooks from queues. A component waits in unstarted_, moves to started_ when its
 * start hook runs, and is updated from there. Destruction takes two steps: destroyDoomed() carries
 * it out and parks the components in deadComponents_, and freeDead() releases the memory later,
 * when no hook is on the stack. The pending queues are swapped out before they are walked, so a
 * hook may add to them, and the outer loops go on until nothing new has arrived.
 */
#include "engine/scene/world.h"

#include <utility>

#include "engine/core/log.h"

namespace crayons {

// The root has no parent to inherit these from, so they are set by hand.
World::World() { root_.inWorld_ = root_.activeInTree_ = true; }

Node* World::findWithTag(std::string_view tag) {
    Node* found = nullptr;
    forEachNode(root_, [&](Node& node) {
        if (!found && node.tag == tag) found = &node;
    });
    return found;
}

void World::startPending() {
    while (!unstarted_.empty()) {
        for (const auto& component : std::exchange(unstarted_, {})) {
            // An entry that is gone, not running or already started is dropped from the queue, not
            // kept for later.
            if (!component || !component->running_ || component->started_) continue;
            component->started_ = true;
            started_.push_back(component);
            guarded([&] { component->start(); });
        }
    }
}

void World::update() {
    startPending();
    std::erase_if(started_, [](const auto& component) { return !component; });
    // The references are tested again here because one component's update may stop or destroy a
    // later one. No update hook may reach startPending(), which would grow started_ during this
    // walk.
    for (const auto& component : started_) {
        if (component && component->running_) guarded([&] { component->update(); });
    }
}

void World::destroyDoomed() {
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        for (const auto& node : std::exchange(doomedNodes_, {})) {
            if (node) node->destroyNow();
        }
        for (const auto& doomed : std::exchange(doomedComponents_, {})) {
            Component* component = doomed.get();
            if (!component) continue;
            component->finish();
            auto& siblings = component->node().components_;
            // Searched for only after finish(), so a change that its hooks make to the list cannot
            // leave `slot` stale.
            const auto slot = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
            deadComponents_.push_back(std::move(*slot));
            siblings.erase(slot);
        }
    }
}

void World::freeDead() {
    deadComponents_.clear();
    deadNodes_.clear();
}

void World::clearScene() { destroyRoots(false); }

void World::clearAll() { destroyRoots(true); }

void World::adoptScene(Node& scene) {
    for (auto& child : std::exchange(scene.children_, {})) {
        child->parent_ = &root_;
        child->inheritState();
        root_.children_.push_back(std::move(child));
    }
    // Runs once all the new roots are attached, so a hook can already find objects of the whole
    // scene.
    root_.runComponentHooks();
}

void World::destroyRoots(bool persistentToo) {
    const auto mustGo = [&](const auto& node) { return persistentToo || !node->persistent_; };
    // Again and again, because a destruction hook may leave new objects behind.
    do {
        for (const auto& node : root_.children_) {
            if (mustGo(node)) node->destroy();
        }
        destroyDoomed();
    } while (std::ranges::any_of(root_.children_, mustGo));
}

}  // namespace crayons
