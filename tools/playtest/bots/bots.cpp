/*
 * Builds the one list that decides what a bot attends to first. Bot takes the first entry that
 * finds a subject, so position is priority: system views interrupt whatever else is going on,
 * rewards come before play, and a mini-game is played when nothing above it matches.
 */
#include "playtest/bots/bots.h"

#include "playtest/bots/system_views.h"
#include "ui/popups/level_end_popup_ui.h"

std::vector<Situation> KnownSituations() {
    std::vector<Situation> known;
    // System dialogs and advertisements.
    known.push_back(WhenSystemView());

    // Screens and reward games.
    known.push_back(When(WaitOut<LevelEndPopupUI>));
    std::ranges::move(CollectingRewards(), std::back_inserter(known));
    // Stays below the reward situations, which weigh an offer before declining it; higher up, this
    // would press the button first.
    known.push_back(WhenButton("NoThanksButton"));

    // Mini-games.
    known.push_back(Planing());
    known.push_back(Extracting());
    known.push_back(Spraying());
    known.push_back(Scrubbing());
    known.push_back(Erasing());
    known.push_back(PlayingPopIt());
    known.push_back(Sanding());
    known.push_back(Squeezing());
    known.push_back(Crushing());
    known.push_back(SpinningFidget());
    known.push_back(BurstingStars());
    known.push_back(CuttingSoap());
    known.push_back(Sawing());
    known.push_back(SlicingVegetables());
    known.push_back(Shredding());
    known.push_back(ShreddingInStages());
    return known;
}
