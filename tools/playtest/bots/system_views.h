#pragma once

#include "playtest/bots/bot.h"

/// A dialog or full-screen ad of the services covers the game: the bot waits for its way out, and takes it.
Situation WhenSystemView();
