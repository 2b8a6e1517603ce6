#pragma once

#include <optional>

#include "bridge/host.h"
#include "engine/engine.h"
#include "foundation/exchange.h"

namespace crayons {

struct AppOptions {
    EngineOptions engine;
    /// These override the first scene's.
    std::optional<VERSION> variant;
    std::optional<CLONE> clone;
};

/// The whole app, standing in its first scene. Whoever made it runs its frames, through engine().
class App {
public:
    /// Called once the engine exists. The app runs "off device" if it is empty or gives none.
    using HostFactory = std::function<std::unique_ptr<Host>()>;

    /// Throws, saying why, if the app cannot start.
    App(const AppOptions& options, const HostFactory& makeHost);

private:
    // Before the engine, whose objects still call the host as they are destroyed.
    std::unique_ptr<Host> host_;
    Engine engine_;
};

/// Every component that the app's own scenes may use.
Registry appComponents();

}  // namespace crayons
