#pragma once

#include <string>

#include "soak/dice.h"

namespace crayons {

/// The bytes with some overwritten, dropped, doubled or cut off, or with awkward words put in. It never makes up an
/// address.
std::string garbled(std::string bytes, Dice& dice);

/// Well-formed JSON in which some values are missing, absurd or of another type.
std::string garbledJson(const std::string& json, Dice& dice);

/// A damaged image file, or a sound one of an absurd size.
std::string garbledImage(const std::string& file, Dice& dice);

}  // namespace crayons
