#pragma once

#include <string>

#include "engine/motion/routine.h"

namespace crayons {

/// Where a mini-game's bundle lies. A bundle holds one scene, named like its file.
enum class MiniGameSource {
    /// In the read-only data folder; the path is relative to it and cannot leave it.
    BuiltIn,
    /// At a web address or an absolute path of the host's.
    Host,
};

/// Fetches a bundle and replaces the current scene with its own, telling ADControl::MiniGameCallBack how it goes.
/// A bundle is data from outside: it can use the engine's components only, and one that is unsound in any way "failed".
Routine loadMiniGame(std::string path, MiniGameSource source);

}  // namespace crayons
