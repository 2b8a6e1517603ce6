/*
 * Runs the advertising slot as a small state machine: a request goes to the host, the answer comes
 * back through setNativeAnswer(), and listeners hear the outcome. Addresses start one download
 * each, and the state settles when the last has ended. Every report gives the state as it stands,
 * so a listener that joins late catches up.
 */
#include "bridge/native_ads.h"

#include "bridge/android_control.h"
#include "bridge/json_text.h"
#include "bridge/picture_download.h"
#include "engine/engine.h"

namespace crayons {
namespace {

/// Counted from the request, not from the answer.
constexpr double kFreshSeconds = 30;
/// Each picture takes a connection and stays in memory; this many keep a prompt busy for two minutes.
constexpr std::size_t kMostPictures = 32;

/// Nothing unless the whole answer is well formed.
std::optional<std::vector<std::string>> pictureAddresses(const std::string& answer) {
    const nlohmann::json root = parseLeniently(answer);
    // find() gives end() on anything but an object, so "error", which is not JSON, also comes out
    // as nothing.
    const auto list = root.find("exit");
    if (list == root.end() || !list->is_array()) return std::nullopt;

    std::vector<std::string> addresses;
    for (const nlohmann::json& entry : *list) {
        const auto address = entry.find("imageUrl");
        if (address == entry.end() || !address->is_string()) return std::nullopt;
        // Entries past the limit are still checked: of 40, the first 32 are kept, but a bad 40th
        // rejects the whole answer.
        if (addresses.size() < kMostPictures) addresses.push_back(address->get<std::string>());
    }
    return addresses;
}

}  // namespace

void NativeAds::initNative() {
    if (!std::exchange(isInitNative_, true)) requestNative();
}

void NativeAds::showNativeDelegate(const Object& owner, nativeDelegate listener, bool cover) {
    // Goes out before the add, so that the new listener does not hear the ABANDON meant for the
    // others.
    if (cover) nativeCallBack_.raise(ADSTATE::ABANDON, {});
    nativeCallBack_.add(owner, std::move(listener));
    // requestNative() reports LOADING itself, so the new listener hears something on either
    // branch.
    nativeState_ == NativeState::None ? requestNative() : reportNative();
}

void NativeAds::closeNativeDelegate(const Object& owner, bool handedToHost) {
    nativeCallBack_.remove(owner);
    if (handedToHost || nativeState_ == NativeState::HostDraws) AndroidControl::CloseNativeAndroid();
}

void NativeAds::refleshNative() {
    // Pictures requested at 100 s are fresh at 120 and too old at 131. After a failure age does
    // not matter, and a new request goes out; one still open is left to finish.
    const bool fresh = engine().time() - startTime_ < kFreshSeconds - kTimeTolerance;
    if (nativeState_ == NativeState::Requested || (nativeState_ != NativeState::None && fresh)) return reportNative();
    clearNatives();
    requestNative();
}

void NativeAds::showNativeAdReport(int index) {
    // Looks for the host's number, not the position, since natives_ is in order of arrival. The
    // host gets the report even if the picture has been replaced.
    const auto shown = std::ranges::find(natives_, index, &NativeInfoBlock::index);
    if (shown != natives_.end()) (*shown)->isShow = true;
    AndroidControl::ShowNativeAdReport(index);
}

void NativeAds::clickNativeAdReport(int index) const { AndroidControl::ClickNativeAdReport(index); }

void NativeAds::setNativeAnswer(const std::string& answer) {
    clearNatives();
    if (answer == "view") {
        setNativeView();
    } else if (const auto addresses = pictureAddresses(answer)) {
        downloadNatives(*addresses);
    } else {
        setNativeReady(false);
    }
}

void NativeAds::requestNative() {
    startTime_ = engine().time();
    // Set and reported before the host is called, so that an answer given during the call is not
    // overwritten.
    nativeState_ = NativeState::Requested;
    reportNative();
    AndroidControl::ShowNativeDelegate();
}

void NativeAds::reportNative() const {
    switch (nativeState_) {
        case NativeState::None: return nativeCallBack_.raise(ADSTATE::FAILED, {});
        case NativeState::Requested: return nativeCallBack_.raise(ADSTATE::LOADING, {});
        // The list is a copy made for this raise; a listener that needs the pictures later must
        // keep its own.
        case NativeState::Ready: return nativeCallBack_.raise(ADSTATE::SHOW, Natives());
        case NativeState::HostDraws: return nativeCallBack_.raise(ADSTATE::ABANDON, {});
    }
}

// Expects clearNatives() to have run, so that natives_ gathers the pictures of this answer alone.
void NativeAds::downloadNatives(const std::vector<std::string>& addresses) {
    // An answer that nobody asked for has just taken the pictures away.
    if (nativeState_ == NativeState::Ready) {
        nativeState_ = addresses.empty() ? NativeState::None : NativeState::Requested;
    }

    downloads_.emplace(addresses.size());
    for (int index = 0; index < std::ssize(addresses); ++index) {
        const auto arrived = [this, index, address = addresses[index]](std::optional<SpriteFrame> image) {
            if (image) {
                natives_.push_back(std::make_shared<NativeInfoBlock>(
                    NativeInfoBlock{.imageUrl = address, .image = std::move(*image), .index = index}));
            }
            // Failures count down too: if one of three fails, the last to end reports SHOW with
            // two pictures. If all fail, listeners hear FAILED.
            if (--downloads_->outstanding == 0) setNativeReady(!natives_.empty());
        };
        engine().scheduler.start(*downloads_, downloadPicture(addresses[index], arrived));
    }
}

void NativeAds::setNativeReady(bool havePictures) {
    nativeState_ = havePictures ? NativeState::Ready : NativeState::None;
    reportNative();
}

void NativeAds::setNativeView() {
    nativeState_ = NativeState::HostDraws;
    reportNative();
}

void NativeAds::clearNatives() {
    // Ends downloads still running, which would otherwise count down the next answer's total.
    downloads_.reset();
    natives_.clear();
}

}  // namespace crayons
