/*
 * Downloads the online list and hands its entries on, keeping one state for whoever asks. init()
 * starts the request; success, failure and time-out all end in onOnlineJsonDone(), which checks
 * and parses the text, passes the array to setWX and only then raises Callback. OnlineJson and
 * setWX must be set before a download starts.
 */
#include "online/main_json.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "online/vrel.h"

namespace crayons {
namespace {

constexpr int kTimeOutSeconds = 5;
/// Room for thousands of entries. Once parsed, a hostile document takes dozens of times its size.
constexpr std::size_t kLongestDocument = 1 << 20;

}  // namespace

MainJson& MainJson::getInstance() { return engine().service<MainJson>(); }

void MainJson::setFilesDir(const std::string& hostFolder) {
    filesDir_ = engine().platform() == Platform::Android ? Path(hostFolder) : engine().dataFolder();
}

void MainJson::init() {
    state_ = State::LOADING;
    const auto arrived = [this](const std::string& text, const std::string&) { onOnlineJsonDone(text); };
    // Takes any arguments, as an error brings two and a time-out one. The empty text stands for
    // both.
    const auto failed = [this](const auto&...) { onOnlineJsonDone(""); };
    VREL::HTTP().GetUTF8String(HTTPProtocol::Address::trusted(OnlineJson), arrived, {failed, failed, kTimeOutSeconds});
}

void MainJson::GetJson() {
    if (state_ == State::SUCCESS) {
        Callback.raise(state_);
    } else if (state_ != State::LOADING) {
        init();
    }
}

void MainJson::onOnlineJsonDone(const std::string& text) {
    if (text.empty()) {
        state_ = State::FAIL;
        return;
    }
    try {
        // Refused before parsing: 1048576 bytes still pass, one more does not.
        if (text.size() > kLongestDocument) throw std::runtime_error("it is too long");
        const auto document = nlohmann::json::parse(text);
        const nlohmann::json& entries = document.at("xcx");
        if (!entries.is_array()) throw std::runtime_error("\"xcx\" is not an array");
        setWX(entries);
        // Set after setWX, which may refuse the entries by throwing, and before the raise, so that
        // listeners find SUCCESS in state().
        state_ = State::SUCCESS;
        Callback.raise(state_);
    } catch (const std::exception& error) {
        constexpr std::size_t kLongestReason = 200;  // A parser's message quotes the document.
        logWarning("the online list was not taken over: " + std::string(error.what()).substr(0, kLongestReason));
    }
}

}  // namespace crayons
