#pragma once

#include "engine/audio/synth.h"

/// How each of the game's sounds is made.
namespace Content::Recipes {

// Things being worked on.
AudioClipPtr BubblePop();
AudioClipPtr SoapCrumb();
AudioClipPtr PlaneStroke();
AudioClipPtr ShavingFlick();
AudioClipPtr Slice();
AudioClipPtr Crash();
AudioClipPtr Squish();
AudioClipPtr Bite();
AudioClipPtr Gulp();

// Loops.
AudioClipPtr SandingSoft();
AudioClipPtr SandingMedium();
AudioClipPtr SandingHard();
AudioClipPtr Electricity();
AudioClipPtr Bearing();
AudioClipPtr Chewing();
AudioClipPtr Hydraulics();

// Phrases and voices.
AudioClipPtr StarNote();
AudioClipPtr Sparkle();
AudioClipPtr Fanfare();
AudioClipPtr Letdown();
AudioClipPtr Ouch();
AudioClipPtr Yelp();

/// One close of the jaws on something crisp; each seed is a different bite.
Synth Crunch(std::uint64_t seed);

}  // namespace Content::Recipes
