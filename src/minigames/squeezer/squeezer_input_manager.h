#pragma once

#include "core/framework/input_relay.h"

namespace MiniGame::Squeezer::Squeezer_Scripts {

/// The press and release of one finger; further fingers are ignored.
class SqueezerInputManager : public InputRelay {
protected:
    void InitOnActivate() override {}
};

}  // namespace MiniGame::Squeezer::Squeezer_Scripts
