#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace crayons {

/// Anything that can be gone while others still refer to it: scene objects, components and services.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool alive() const { return *alive_; }

protected:
    Object() = default;
    ~Object() { markGone(); }

    /// Empties every Ref to this object. Its memory may stay a little longer, for code that is still running in it.
    void markGone() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A handle that does not own its object and knows when it is gone. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object), alive_(object ? static_cast<const Object*>(object)->alive_ : nullptr) {}
    Ref(T& object) : Ref(&object) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw std::logic_error("use of an object that is unset or gone");
        return *object_;
    }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace crayons
