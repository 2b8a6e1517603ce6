#pragma once

#include <functional>

#include "bake/baked.h"

namespace crayons {

/// A piece of the bake that depends on nothing but its own sources and the sound key.
struct Job {
    /// The source's path within the content folder.
    std::string name;
    std::vector<Path> sources;
    std::function<Baked()> run;
};

/// What there is to bake in a content folder. Fails on a file that is of no known kind.
std::vector<Job> findJobs(const Path& content, const std::string& soundKey);

}  // namespace crayons
