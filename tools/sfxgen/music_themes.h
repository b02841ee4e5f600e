#pragma once

#include "song.h"

namespace sfxgen {

// The game's music, one loop each.
Song composeMenuTheme();
Song composeHauntedForest();
Song composeGraveyard();
Song composeCatacombs();
Song composeFrozenPeaks();
Song composeInfernalFortress();
Song composeDemonsThrone();
Song composeBossTheme();
Song composeStoryTheme();

}  // namespace sfxgen
