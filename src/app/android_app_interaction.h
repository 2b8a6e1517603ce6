#pragma once

#include "bridge/ad_control.h"
#include "engine/core/files.h"
#include "foundation/exchange.h"

namespace crayons {

/// The start-up component of the first scene: applies the build's configuration, starts the host, and leads to the
/// main menu, once, when the host's splash is over.
class AndroidAppInteraction final : public Component {
public:
    AndroidAppInteraction();

    VERSION v = VERSION::V550_ORIGIN;
    CLONE clone = CLONE::ORIGIN;

    void ShowHome();

    /// Reads the common sound bank into the player. Scene data calls it, after the start hook has set the key.
    void loadSoundCommon();
    Routine LoadSoundBytes(std::string address);
    void LoadSoundAssetS(ByteView decryptedData);
    /// Another way to start: takes a bank, then starts the host, and shows the menu as soon as its splash is over.
    Routine LoadSoundAsset(Bytes decryptedData);

    void load(const Fields& fields) override;

private:
    void start() override;
    void update() override;
    void onSplash(ADSTATE state);

    /// Forget all saved settings at every launch.
    bool isDeleteData_ = false;
    /// The object whose tag is the key of the sound banks.
    Ref<Node> go_;
    /// Allow direct calls on the phone's activity.
    bool isSDK_ = false;
    /// Do not wait for the splash: show the menu as soon as the screen has turned, or after a few frames.
    bool isReady_ = false;
    int framesWaited_ = 0;
    bool menuShown_ = false;
};

}  // namespace crayons
