#include "playtest/bots/bots.h"

std::vector<Situation> KnownSituations() {
    std::vector<Situation> known;
    // System dialogs and advertisements.

    // Screens and reward games.
    known.push_back(WhenButton("NoThanksButton"));

    // Mini-games.
    known.push_back(PlayingPopIt());
    known.push_back(Sanding());
    return known;
}
