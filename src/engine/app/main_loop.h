#pragma once

#include "engine/app/engine.h"

class Renderer;

/// Runs `engine` in real time until the player quits, feeding it the open window's events.
/// While the window is minimised the application is paused and sleeps.
void RunInWindow(Engine& engine, Renderer& renderer);

/// The user's folder for this game's data.
std::filesystem::path UserDataDirectory();
