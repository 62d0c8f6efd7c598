#include "playtest/bots/bots.h"

std::vector<Situation> KnownSituations() {
    std::vector<Situation> known;
    // System dialogs and advertisements.

    // Screens and reward games.

    // Mini-games.
    return known;
}
