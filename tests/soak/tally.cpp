/*
 * Keeps counters in a map of maps, which travels between processes as JSON and is summed on
 * arrival.
 */
#include "soak/tally.h"

#include <iostream>

#include <nlohmann/json.hpp>

namespace crayons {

// Looks before it reads, so asking for an unknown kind or name gives 0 and adds no entry.
long Tally::of(const std::string& kind, const std::string& name) const {
    return counts_.contains(kind) && counts_.at(kind).contains(name) ? counts_.at(kind).at(name) : 0;
}

std::string Tally::packed() const { return nlohmann::json(counts_).dump(); }

// The whole text is parsed before anything is counted, so malformed input throws and leaves the
// tally unchanged.
void Tally::add(const std::string& packed) {
    for (const auto& [kind, names] : nlohmann::json::parse(packed).get<decltype(counts_)>()) {
        for (const auto& [name, times] : names) count(kind, name, times);
    }
}

void Tally::print() const {
    for (const auto& [kind, names] : counts_) {
        std::cout << kind << " (" << names.size() << ")";
        for (const char* separator = ": "; const auto& [name, times] : names)
            std::cout << std::exchange(separator, ", ") << name << ' ' << times;
        std::cout << '\n';
    }
}

}  // namespace crayons
