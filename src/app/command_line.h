/*
 * Turns command-line arguments into AppOptions and a choice of host. The functions only register
 * options; the values are stored while the parser runs, so the objects passed in must still exist
 * then. Named choices all go through addChoice(), which limits what can be typed to the keys of a
 * map. What is not given keeps its default.
 */
#pragma once

#include <map>

#include <CLI/CLI.hpp>

#include "app/app.h"
#include "host/desktop_host.h"

namespace crayons {

/// Adds an option whose value is one of these names.
template <class Target, class Value>
void addChoice(CLI::App& parser, const std::string& option, Target& target, const std::map<std::string, Value>& choices,
               const std::string& help) {
    std::vector<std::string> names;
    names.reserve(choices.size());
    for (const auto& [name, value] : choices) names.push_back(name);
    // The target is held by reference, but the map is copied, since callers pass a temporary that
    // is gone before parsing. at() finds every name that gets here, because the check below
    // rejects the others first.
    const auto store = [&target, choices](const std::string& name) { target = choices.at(name); };
    parser.add_option_function<std::string>(option, store, help)->check(CLI::IsMember(names));
}

/// The options that the app and its headless driver have in common.
inline void addCommonOptions(CLI::App& parser, AppOptions& options) {
    constexpr int kLeastSide = 120, kMostSide = 8192;
    // "1280x720" is split at the x into 1280 and 720. The demand for exactly two values is what
    // makes both indices valid.
    const auto storeSize = [&](const std::vector<int>& size) { options.engine.window.size = {size[0], size[1]}; };
    parser.add_option_function<std::vector<int>>("--size", storeSize, "The screen's size in pixels (default 1280x720)")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(kLeastSide, kMostSide))
        ->option_text("WIDTHxHEIGHT");
    parser.add_option("--data", options.engine.dataFolder, "The folder for works and settings")->option_text("DIR");
    // The target is an optional: without the option it stays empty, and App then uses the scene's
    // own value.
    addChoice(parser, "--variant", options.variant,
              std::map<std::string, VERSION>{
                  {"V550_ORIGIN", VERSION::V550_ORIGIN}, {"V550_AD", VERSION::V550_AD}, {"V560", VERSION::V560}},
              "The build variant (default V550_ORIGIN)");
    addChoice(
        parser, "--clone", options.clone,
        std::map<std::string, CLONE>{
            {"ORIGIN", CLONE::ORIGIN}, {"HP1", CLONE::HP1}, {"G1", CLONE::G1}, {"G2", CLONE::G2}, {"G3", CLONE::G3}},
        "The build clone (default ORIGIN)");
}

/// Whether to run with the desktop host, and how.
struct HostChoice {
    // A program can set this before it calls addOptionsTo() to choose its own default, which the
    // help text then shows.
    bool desktop = false;
    double restMinutes = DesktopHost::kDefaultRestMinutes;

    /// What `desktop` holds now is the default.
    void addOptionsTo(CLI::App& parser) {
        // A whole day, 1440 minutes.
        constexpr double kMostMinutes = 24 * 60;
        // Stores true for "desktop" and false for "none".
        addChoice(parser, "--host", desktop, std::map<std::string, bool>{{"desktop", true}, {"none", false}},
                  std::string("What provides toasts, the parents centre and the rest reminder (default ") +
                      (desktop ? "desktop)" : "none)"));
        parser.add_option("--rest-minutes", restMinutes, "Minutes between rest reminders; 0 for never (default 20)")
            ->check(CLI::Range(0.0, kMostMinutes))
            ->option_text("MINUTES");
    }

    App::HostFactory factory() const {
        // A null pointer becomes an empty factory, which App takes as running without a host.
        if (!desktop) return nullptr;
        // The minutes are copied, so the factory can be used after this object is gone.
        return [minutes = restMinutes] { return std::make_unique<DesktopHost>(minutes); };
    }
};

}  // namespace crayons
