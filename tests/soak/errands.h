#pragma once

#include "soak/dice.h"
#include "soak/player.h"

// What a child who knows the app can do from wherever it stands, by real taps and without the back key.
// Each throws if there is no way.

namespace crayons {

/// Taps something of that role (see roleOf()), if a press can reach one.
bool tapRole(Player& player, Dice& dice, const std::string& role);

/// Waits out what is going on, closes what is in the way, and stops in the main menu with nothing over it.
void goToMenu(Player& player, Dice& dice);
/// The same, into the overview of this picture.
void goToPicture(Player& player, Dice& dice, int picture);
/// Gets to any picture, zooms in on a part if none is, and scribbles until its paint has changed.
void paintSomething(Player& player, Dice& dice);

/// Whether the host has yet to end its splash.
bool awaitsSplash();

/// Starts the app again if it has quit or is in a mini-game, from which there is no way back.
void restartIfOver(Player& player);

}  // namespace crayons
