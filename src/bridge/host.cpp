/*
 * Keeps the attached host as a bare pointer in an engine service, null until one is attached, and
 * passes messages on to ADControl's callback object.
 */
#include "bridge/host.h"

#include "bridge/ad_control.h"
#include "engine/engine.h"

namespace crayons {
namespace {

struct HostLink {
    Host* host = nullptr;
};

}  // namespace

void attachHost(Host* host) { engine().service<HostLink>().host = host; }

Host* attachedHost() { return engine().service<HostLink>().host; }

void sendHostMessage(const std::string& name, const std::string& text) {
    ADControl::getInstance().callbackObject().send(name, text);
}

}  // namespace crayons
