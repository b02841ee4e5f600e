/*
 * Ties each music loop's file name to the function that composes it and to a line of text for
 * listings.
 */
#include "music_catalog.h"

#include "music_themes.h"

namespace sfxgen {

const std::vector<ThemeSpec>& MusicCatalog::themes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Entries hold function pointers, so reading the table composes nothing.
    static const std::vector<ThemeSpec> list = {
        {"menu", composeMenuTheme, "D minor, 84 bpm: harp, strings, flute, distant taiko"},
        {"world1", composeHauntedForest, "haunted forest, E minor, 96 bpm: echoing harp, flute"},
        {"world2", composeGraveyard, "graveyard, C harmonic minor waltz, 120 bpm: celesta, bell"},
        {"world3", composeCatacombs, "catacombs, A phrygian, 80 bpm: drone, choir, marimba, toms"},
        {"world4", composeFrozenPeaks, "frozen peaks, B dorian, 70 bpm: glassy bells, celesta"},
        {"world5", composeInfernalFortress, "infernal fortress, D harmonic minor, 132 bpm: rock"},
        {"world6", composeDemonsThrone, "demon's throne, G harmonic minor, 110 bpm: organ, choir"},
        {"boss", composeBossTheme, "boss fight, A harmonic minor, 150 bpm: brass over fast drums"},
        {"story", composeStoryTheme, "closing story, G major, 66 bpm: piano, strings, flute"},
    };
    return list;
}

std::string MusicCatalog::fileName(const ThemeSpec& theme) {
    // The std::string comes first because two C strings cannot be joined with +.
    return std::string("music/") + theme.name + ".ogg";
}

}  // namespace sfxgen
