#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/signal.h"

namespace crayons {

/// Events by name, with no payload or one, between objects that do not know each other.
class EventBus {
public:
    void listen(const std::string& event, const Object& owner, std::function<void()> listener) {
        events_[event].add(owner, [listener = std::move(listener)](const std::any&) { listener(); });
    }
    template <class Payload>
    void listen(const std::string& event, const Object& owner, std::function<void(const Payload&)> listener) {
        events_[event].add(owner, [listener = std::move(listener)](const std::any& payload) {
            listener(std::any_cast<const Payload&>(payload));
        });
    }

    /// Throws if nothing listens.
    void raise(const std::string& event, const std::any& payload = {}) const {
        const auto found = events_.find(event);
        if (found == events_.end() || found->second.empty()) throw std::logic_error("nothing listens to " + event);
        found->second.raise(payload);
    }

    void clear() { events_.clear(); }

private:
    std::map<std::string, Signal<const std::any&>> events_;
};

}  // namespace crayons
