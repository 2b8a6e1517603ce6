#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>

#include "engine/core/signal.h"
#include "engine/render/texture.h"

namespace crayons {

/// What comes with the name of a home button. Each name uses only the members listed for it.
struct HomeButtonValue {
    /// "xcxs": the mini-game buttons replace the left-top ones. "rightTop": shown. "effect", "bg": sound is on.
    bool on = false;
    /// "xcxs": the numbers of the mini-game buttons, separated by commas.
    std::string order;
    /// "lefttop1" to "lefttop4": pivot at the top centre. Without one the button is hidden.
    std::optional<SpriteFrame> icon;
};

/// The part of ADControl that knows which extra buttons the host wants on the main menu. An "xcx" is a mini-program.
class HomeButtons {
public:
    static constexpr int kLeftTopButtons = 4;
    static constexpr auto kDefaultOrder = "2,1,3,4,5,6,7,8";

    using homeButton = Signal<const std::string&, const HomeButtonValue&>::Handler;

    /// A handler list that hears the whole layout again whenever it changes.
    class Listeners {
    public:
        explicit Listeners(HomeButtons& buttons) : buttons_(buttons) {}

        void add(const Object& owner, homeButton handler);
        void remove(const Object& owner);
        void raise(const std::string& name, const HomeButtonValue& value) const { handlers_.raise(name, value); }

    private:
        HomeButtons& buttons_;
        Signal<const std::string&, const HomeButtonValue&> handlers_;
    };

    Listeners HomeButtonCallBack{*this};
    /// The order of the mini-game buttons.
    std::string xcx_seq = kDefaultOrder;

    /// Tells the host which left-top buttons its layout has switched on, if any.
    void GetHomeIconStr() const;
    /// Replays the layout to the handlers: "xcxs", "lefttop1" to "lefttop4", "rightTop".
    void sendValue() const;

    /// Takes the host's layout. The menu hears of it at the next replay.
    void setHomeButtonStr(const std::string& json);
    /// Takes the host's icon addresses and downloads what is new. The menu hears of each icon as it arrives.
    void setHomeIconStr(const std::string& json);

private:
    /// A layout or icon message. A flag is "1" for yes.
    struct HomeButtonClass {
        std::array<std::string, kLeftTopButtons> lefttop;
        std::array<std::string, kLeftTopButtons> lefttopSprite;
        std::string lefttops;
        std::string xcxs_seq = kDefaultOrder;

        static std::optional<HomeButtonClass> parse(const std::string& json);
    };

    /// Owns the icon downloads.
    struct Downloads : Object {
        /// Button and address of those that are under way or done. A failed one is forgotten, to be tried again.
        std::set<std::pair<std::string, std::string>> known;
    };

    void downloadIcon(const std::string& button, const std::string& address);

    /// The last layout.
    std::optional<HomeButtonClass> HBC_;
    /// Some layout has asked for the mini-game buttons; that is never taken back.
    bool xcxs_ = false;
    /// By button name.
    std::map<std::string, SpriteFrame> IconSprites_;
    Downloads iconDownloads_;
};

}  // namespace crayons
