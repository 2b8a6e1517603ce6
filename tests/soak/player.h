#pragma once

#include <fstream>

#include "drive/driver.h"
#include "soak/tally.h"

namespace crayons {

/// Stands for the address of the loopback server, slash included, in commands and in served texts. It is filled in
/// last of all, so that no garbling can turn it into another address.
inline const std::string kServer = "{server}";

inline constexpr auto kSavedToast = "已自动保存作品";
inline constexpr auto kSaveFailedToast = "保存失败";

/// Plays the app in the lines of docs/drive.md alone, so that build/drive can repeat all it did.
/// Every command throws if an error escapes a hook or callback meanwhile.
class Player {
public:
    struct Setup {
        /// Those of build/drive, without --data.
        std::string options;
        Path data;
        /// What kServer stands for.
        std::string server;
        /// Where every launch and command is noted, before it runs; see replayScript().
        Path notes;
    };

    /// Starts the app.
    explicit Player(Setup setup);
    /// Starts it again on the same data.
    void restart();

    /// Scenes, popups, tapped buttons, host calls and saves.
    Tally reached;

    void command(const std::string& line);
    void wait(double seconds);
    void down(Vec2 point);
    void move(Vec2 point);
    void up() { command("up"); }
    void tap(Vec2 point);
    void drag(Vec2 from, Vec2 to, int frames);

    Driver& driver() { return *driver_; }

private:
    void noteWhatIsUp();

    Setup setup_;
    std::ofstream notes_;
    std::optional<Driver> driver_;
    /// The scene and the popups after the last command.
    std::string scene_;
    std::vector<std::string> popups_;
};

/// A shell script that repeats a player's notes with build/drive, and shows the replies that hold errors.
std::string replayScript(const Path& notes);

/// What a button does, or else what kind of object it is: "onBack", "item", "Canvas".
std::string roleOf(const Node& node);
/// The objects whose colliders are running, covered or not.
std::vector<const Node*> touchables();

}  // namespace crayons
