#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/object.h"

namespace crayons {

class Drawable;
class Fields;
class Node;
class Routine;
struct DrawContext;

/// Behaviour attached to a scene object. An error in a hook ends that hook and is logged; the frame goes on.
class Component : public Object {
public:
    virtual ~Component() = default;

    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is shown.
    bool running() const { return running_; }

    /// Takes effect at the end of the frame.
    void destroy();

    /// Reads the component's scene data. All objects and components of the file exist by then, but no hook has run.
    virtual void load(const Fields&) {}

    /// For the walk that collects each frame, which is too hot for casts: whether the component draws, and what
    /// it changes about the drawing of its object and all below it.
    virtual Drawable* asDrawable() { return nullptr; }
    virtual void shapeDrawing(DrawContext&) const {}

    bool exposes(std::string_view method) const { return methods_.contains(method); }

    /// Calls an exposed method later, once or again and again, for as long as the component lives.
    void invoke(const std::string& method, float delay);
    void invokeRepeating(const std::string& method, float delay, float interval);
    void cancelInvoke(const std::string& method);

    /// Runs a routine up to its first wait, then once a frame for as long as the component lives.
    void startRoutine(Routine routine);
    /// Ends all its routines and invokes.
    void stopRoutines();

protected:
    /// At creation, shown or not.
    virtual void awake() {}
    virtual void onEnable() {}
    /// Once, before the first frame in which it runs.
    virtual void start() {}
    /// Every frame while it runs.
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    /// Makes a method callable by name: by Node::send, by invoke and by the taps that scene data binds.
    /// Call it in the constructor. A tap hands its object to a method that takes a `Node&`.
    template <class Self>
    void expose(const std::string& name, void (Self::*method)()) {
        methods_[name] = [this, method](const std::any&) { (static_cast<Self*>(this)->*method)(); };
    }
    template <class Self, class Argument>
    void expose(const std::string& name, void (Self::*method)(Argument)) {
        using Value = std::remove_cvref_t<Argument>;
        methods_[name] = [this, method](const std::any& argument) {
            if constexpr (std::is_same_v<Value, Node>) {
                (static_cast<Self*>(this)->*method)(*std::any_cast<const Ref<Value>&>(argument));
            } else {
                (static_cast<Self*>(this)->*method)(std::any_cast<const Value&>(argument));
            }
        };
    }

private:
    friend class Node;
    friend class World;

    void call(std::string_view method, const std::any& argument);
    Routine callLater(std::string method, float delay, float interval);
    void wake();
    void followState();
    void finish();

    Node* node_ = nullptr;
    std::map<std::string, std::function<void(const std::any&)>, std::less<>> methods_;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;
    bool started_ = false;
    /// Its last hooks are running, and may destroy its object.
    bool finishing_ = false;
};

}  // namespace crayons
