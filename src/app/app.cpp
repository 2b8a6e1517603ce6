/*
 * Puts the app together: the engine with every component, then the host, then the first scene. The
 * constructor changes the start-up component between reading that scene and loading it, so that
 * the caller's choices are in place when its start() copies them into Exchange.
 */
#include "app/app.h"

#include "app/android_app_interaction.h"
#include "bridge/components.h"
#include "foundation/components.h"
#include "host/components.h"
#include "online/components.h"
#include "painting/components.h"
#include "scenes/components.h"
#include "screens/components.h"

namespace crayons {

App::App(const AppOptions& options, const HostFactory& makeHost) : engine_(options.engine, appComponents()) {
    // Exchange is shared by the whole process, so values from an earlier App must go first.
    Exchange::reset();
    if (makeHost) host_ = makeHost();
    // The pointer is null when there is no factory or it gives no host.
    attachHost(host_.get());

    Scene first = readScene(engine_.assets, engine_.registry, "start");
    auto& startUp = first.objects->child("AndroidAppInteraction").get<AndroidAppInteraction>();
    // An option that was not given keeps the value read from the scene.
    startUp.v = options.variant.value_or(startUp.v);
    startUp.clone = options.clone.value_or(startUp.clone);
    engine_.loadScene(std::move(first));
    // A step in which no time passes.
    engine_.step(0);
}

Registry appComponents() {
    Registry registry = engineComponents();
    addFoundationComponents(registry);
    addOnlineComponents(registry);
    addBridgeComponents(registry);
    addScreenComponents(registry);
    addPaintingComponents(registry);
    addPictureComponents(registry);
    addHostComponents(registry);
    registry.add<AndroidAppInteraction>("AndroidAppInteraction");
    return registry;
}

}  // namespace crayons
