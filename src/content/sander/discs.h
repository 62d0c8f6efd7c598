#pragma once

#include "core/framework/mini_game_manager.h"

namespace Content::Sander {

enum class Disc { Ruby, Sapphire, Lollipop, Pizza, Bullseye, Galaxy };

/// A disc 1.4 across that faces -z from its origin.
SceneObject& AddDisc(SceneObject& spindle, Disc disc);
/// Makes these the game's two items to unlock.
void OfferDiscs(MiniGameManager& manager, Disc first, Disc second);

}  // namespace Content::Sander
