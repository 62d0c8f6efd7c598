#pragma once

/// Gives the services, which cannot include the game, what they need of it: the events that they look up by name,
/// the current level and sound switch, and the reader of the game's remote keys. Call it once a run, before the boot.
void BindGameToServices();
