#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace crayons {

/// A list of handlers, called in the order they were added. Each belongs to an owner and ends silently with it.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void add(const Object& owner, Handler handler) {
        std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
        entries_.push_back({owner, std::move(handler)});
    }
    /// Removes all of the owner's handlers.
    void remove(const Object& owner) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.owner.get() == &owner; });
    }
    void clear() { entries_.clear(); }
    bool empty() const {
        return std::ranges::none_of(entries_, [](const Entry& entry) { return static_cast<bool>(entry.owner); });
    }

    /// Runs over a copy of the list, so handlers may add and remove themselves.
    void raise(Args... args) const {
        const std::vector<Entry> entries = entries_;
        for (const Entry& entry : entries) {
            if (entry.owner) entry.handler(args...);
        }
    }

private:
    struct Entry {
        Ref<const Object> owner;
        Handler handler;
    };

    std::vector<Entry> entries_;
};

}  // namespace crayons
