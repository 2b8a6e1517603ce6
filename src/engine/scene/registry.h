#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/scene/component.h"

namespace crayons {

/// The components that scene data may name.
class Registry {
public:
    template <class T>
    void add(const std::string& name) {
        factories_[name] = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        names_[typeid(T)] = name;
    }

    /// Throws if the name is unknown.
    std::unique_ptr<Component> create(const std::string& name) const;
    /// Empty for a component that only code creates.
    std::string nameOf(const Component& component) const;

private:
    std::map<std::string, std::unique_ptr<Component> (*)()> factories_;
    std::map<std::type_index, std::string> names_;
};

/// The engine's own components, which can only show things and make sounds: all that outside data may use.
Registry engineComponents();

}  // namespace crayons
