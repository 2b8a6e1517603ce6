#pragma once

#include "bake/baked.h"
#include "bake/svg.h"

namespace crayons {

/// Gathers the references that a picture's data- attributes give to its controller. The file must outlive it.
class Bindings {
public:
    explicit Bindings(const SvgFile& file) : file_(file) {}

    /// Enters the object made from an element under each of the element's bindings. Fails on one that is taken.
    void add(Element element, const std::string& object);
    /// The controller's fields. Fails on a gap in a list.
    Json fields() const;

private:
    struct Target {
        Element element;
        std::string object;
    };
    /// The index of a field that is not a list.
    static constexpr int kSingle = -1;

    void bind(const std::string& field, int index, const Target& target);

    const SvgFile& file_;
    std::map<std::string, std::map<int, Target>> targets_;
};

}  // namespace crayons
