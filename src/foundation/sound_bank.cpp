/*
 * Covers the steps from a bank's name to its clips: soundBankAddress() says where the bytes are,
 * Decryption() unscrambles them and openSoundBank() opens the result.
 */
#include "foundation/sound_bank.h"

#include "engine/core/log.h"
#include "engine/core/scramble.h"
#include "engine/engine.h"
#include "foundation/exchange.h"

namespace crayons {

std::string soundBankAddress(const std::string& name) {
    // On Android the folder's path is an address already.
    const std::string scheme = engine().platform() == Platform::Android ? "" : "file://";
    // "soundCanvas8" ends in zimbetFiles/soundCanvas8B.zimbet.
    return scheme + (engine().assetFolder() / "zimbetFiles" / (name + "B.zimbet")).string();
}

Bytes Decryption(ByteView data) {
    // packXor() works in place and the view is read-only, hence the copy.
    Bytes copy(data.begin(), data.end());
    packXor(copy, Exchange::all2ToB);
    return copy;
}

std::optional<Assets> openSoundBank(ByteView decrypted) {
    try {
        return Assets(decrypted);
    } catch (const std::runtime_error& error) {
        logWarning(std::string("cannot open a sound bank: ") + error.what());
        return std::nullopt;
    }
}

}  // namespace crayons
