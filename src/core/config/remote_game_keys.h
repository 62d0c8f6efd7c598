#pragma once

/// Reads the game's keys from the current remote configuration into `GameConfig`. A missing key changes nothing.
void ApplyRemoteGameKeys();
