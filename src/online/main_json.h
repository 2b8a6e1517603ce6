#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/files.h"
#include "engine/core/signal.h"

namespace crayons {

/// The online list of mini-programs to promote: downloads it and hands its entries to the advertising facade.
class MainJson final : public Object {
public:
    enum class State { LOADING, SUCCESS, FAIL, NONE };

    static MainJson& getInstance();

    /// The list's address. It comes from the host, so it may name a local file.
    std::string OnlineJson;
    /// Takes the list's array of entries over; the facade sets it. It throws to refuse them.
    std::function<void(const nlohmann::json& entries)> setWX;
    /// Raised with SUCCESS after a list was taken over.
    Signal<State> Callback;

    /// Stays LOADING after a document that could not be taken over.
    State state() const { return state_; }

    /// The root of the promo picture cache.
    const Path& FilesDir() const { return filesDir_; }
    /// Off Android it is the persistent data folder, whatever the host says.
    void setFilesDir(const std::string& hostFolder);

    /// Starts a download. Of several, the one that finishes last decides.
    void init();
    /// Reports the list again if there is one, and otherwise fetches it unless it is on its way.
    void GetJson();

private:
    void onOnlineJsonDone(const std::string& text);

    State state_ = State::NONE;
    Path filesDir_;
};

}  // namespace crayons
