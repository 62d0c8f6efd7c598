#pragma once

#include "playtest/bots/bot.h"

/// Everything the `win` and `lose` bots know how to deal with, most urgent first.
std::vector<Situation> KnownSituations();

/// Bubbles, the chest room and the reward games. The `win` bot tries each offer once.
std::vector<Situation> CollectingRewards();

// Each is in the file of its game.
Situation Planing();
Situation Extracting();
Situation Spraying();
Situation Scrubbing();
Situation Erasing();
Situation PlayingPopIt();
Situation Sanding();
Situation Squeezing();
Situation Crushing();
Situation SpinningFidget();
Situation BurstingStars();
Situation CuttingSoap();
Situation Sawing();
Situation SlicingVegetables();
Situation Shredding();
Situation ShreddingInStages();
