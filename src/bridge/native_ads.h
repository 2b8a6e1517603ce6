#pragma once

#include <optional>

#include "bridge/ad_state.h"
#include "engine/core/signal.h"
#include "engine/render/texture.h"

namespace crayons {

/// One downloaded advertising picture.
struct NativeInfoBlock {
    /// It has been reported to the host as shown.
    bool isShow = false;
    std::string imageUrl;
    /// Centred, at 100 pixels a unit.
    SpriteFrame image;
    /// Its place in the host's list, by which every report names it.
    int index = 0;
};

/// In the order their downloads ended. A copy of the list stays whole when the host sends new pictures.
using NativeList = std::vector<std::shared_ptr<const NativeInfoBlock>>;

/// The part of ADControl that fills the advertising slot of the loading and exit prompts. The host either names
/// pictures for the app to download and show, or draws the advertisement itself.
class NativeAds {
public:
    /// Hears LOADING, FAILED, ABANDON when the host draws (or another prompt covers this one), or SHOW. Only SHOW
    /// comes with pictures, and then with at least one.
    using nativeDelegate = Signal<ADSTATE, const NativeList&>::Handler;

    /// Makes the first request, once a run.
    void initNative();
    /// Adds a listener and reports at once how things stand. With `cover`, earlier listeners first hear ABANDON.
    void showNativeDelegate(const Object& owner, nativeDelegate listener, bool cover);
    /// Removes the owner's listeners, and takes down what the host draws: while the host says it draws, or whatever
    /// it said since, if the owner handed it a rectangle.
    void closeNativeDelegate(const Object& owner, bool handedToHost = false);
    /// Refreshes the advertisements for the next prompt, unless they are still fresh.
    void refleshNative();

    /// The pictures as they are now. Every answer of the host, and every refresh of old ones, replaces them.
    NativeList Natives() const { return {natives_.begin(), natives_.end()}; }
    void showNativeAdReport(int index);
    void clickNativeAdReport(int index) const;

    /// Takes the host's answer: "error", "view", or {"exit": [{"imageUrl": ...}, ...]}.
    void setNativeAnswer(const std::string& answer);

private:
    enum class NativeState { None, Requested, Ready, HostDraws };

    /// Owns the downloads of one answer, so that they end with it and never count towards the next.
    struct Downloads : Object {
        explicit Downloads(std::size_t count) : outstanding(count) {}
        std::size_t outstanding;
    };

    void requestNative();
    void reportNative() const;
    void downloadNatives(const std::vector<std::string>& addresses);
    void setNativeReady(bool havePictures);
    void setNativeView();
    void clearNatives();

    NativeState nativeState_ = NativeState::None;
    /// Engine time of the last request.
    double startTime_ = 0;
    bool isInitNative_ = false;
    std::optional<Downloads> downloads_;
    std::vector<std::shared_ptr<NativeInfoBlock>> natives_;
    Signal<ADSTATE, const NativeList&> nativeCallBack_;
};

}  // namespace crayons
