#pragma once

#include "engine/app/engine.h"

/// Runs `engine` in real time until the player quits, feeding it the open window's events. `draw` is called at its
/// place in each frame and `present` after it. While the window is minimised the application is paused and sleeps.
void RunInWindow(Engine& engine, const Action& draw, const Action& present);

/// The user's folder for this game's data.
std::filesystem::path UserDataDirectory();
