#pragma once

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace crayons {

/// The part of ADControl that holds the online list of mini-programs ("wx", "xcx") to promote.
class MiniPrograms {
public:
    /// One entry of the list.
    struct WXxcxClass {
        std::string id;
        /// Picture addresses.
        std::string pic1;
        std::string pic2;
        /// The page to open.
        std::string path;
        /// It counts as opened already.
        bool isClick = false;
        /// Its promo has been shown.
        bool isShow = false;
        /// Other than "0": closing its promo counts as opening it.
        std::string isForceOpen = "0";
        /// The chance in percent that it is offered again once opened.
        std::string reShow = "0";
    };

    /// The first part of the "wxShow" and "wxClick" statistics values.
    static inline const std::string ShowType = "xcx";

    /// The host has switched the online list on.
    bool IsShowWX = false;
    /// The entries under the keys 1 to n, in the list's order.
    std::map<int, WXxcxClass> wxList;

    /// Rebuilds the table from an array of entries. Throws at the first unusable one, and keeps those before it.
    void setWX(const nlohmann::json& entries);
    /// Saves that a mini-program was opened. The id comes from outside, so one that names a key of the app's own is
    /// not saved: never write an id to the settings any other way.
    static void saveOpened(const std::string& id);
};

}  // namespace crayons
