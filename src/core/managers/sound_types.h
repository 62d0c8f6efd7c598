/*
 * Names the sounds that `SoundManager` plays; a voice that has loaded nothing yet carries the
 * first of them as its `currentSound`.
 */
#pragma once

/// Every sound of the game.
enum class SoundTypes {
    PopIt,
    PopSoap,
    SanderSoftObject,
    SanderMidObject,
    SanderHardObject,
    JapanesePlaneDrag,
    JapanesePlaneRelease,
    PlasmaBallElectric,
    PlasmaBallCollectStar,
    SuccessSound,
    Aaahhh,
    EatSound,
    LevelCompleted,
    LevelFailed,
    Slice,
    CrashThings,
    EatSound2,
    FidgetSpinner,
    EatSound3,
    Squish,
    HidrolikDrag,
    Wilhelm
};
