/*
 * Makes the library's object on first use and hands out its HTTP protocol. HTTP() goes through
 * Instance(), which keeps a Ref in an engine service, so calls from different scenes reach the
 * same object. GenerateTransactionId() needs no object at all.
 */
#include "online/vrel.h"

#include "engine/engine.h"
#include "online/common.h"

namespace crayons {
namespace {

/// The library's object goes under the object of this name, if the scene has one.
constexpr auto kControllersHolder = "Controllers";

struct Library {
    Ref<VREL> instance;
};

std::string randomGuid() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    // The 4 and the 8 stay as they are, as in a version 4 GUID; only each x is drawn.
    std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
    for (char& c : guid) {
        if (c == 'x') c = kDigits[secureRandom() % kDigits.size()];
    }
    return guid;
}

}  // namespace

VREL& VREL::Instance() {
    Ref<VREL>& instance = engine().service<Library>().instance;
    // The Ref is empty at first and again if the object has been destroyed, and then a new one is
    // made.
    if (!instance) {
        Node& object = engine().world.root().addChild("VREL");
        instance = object.add<VREL>();
        if (Node* holder = engine().world.find(kControllersHolder)) object.setParent(*holder);
    }
    return *instance;
}

HTTPProtocol& VREL::HTTP() {
    Node& object = Instance().node();
    // Ties Init() to the adding of the component, so later calls do not repeat it.
    if (!object.tryGet<HTTPProtocol>()) object.add<HTTPProtocol>().Init();
    return object.get<HTTPProtocol>();
}

std::string VREL::GenerateTransactionId(const std::string& name) {
    constexpr std::uint32_t kSalts = 999999;
    const std::string salted = std::to_string(Common::GetSeconds()) + std::to_string(secureRandom() % kSalts) + name;
    return name + randomGuid() + Common::Md5Sum(salted) + std::to_string(engine().time());
}

void VREL::awake() { node().keepAcrossScenes(); }

}  // namespace crayons
