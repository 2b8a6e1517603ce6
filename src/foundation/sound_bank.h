#pragma once

#include <optional>
#include <string>

#include "engine/io/assets.h"

// Sound banks are bundles of clips in the read-only data folder, scrambled with Exchange::all2ToB.

namespace crayons {

/// The address of the bank "soundCommon", or "soundCanvas" and a picture number.
std::string soundBankAddress(const std::string& name);

/// An unscrambled copy.
Bytes Decryption(ByteView data);

/// Opens unscrambled bytes. None, with a warning in the log, if they are no bundle.
std::optional<Assets> openSoundBank(ByteView decrypted);

}  // namespace crayons
