#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "minigames/cleaning/loose_piece.h"

/// The seeds and crumbs that the cleaning and extraction tools knock off.
namespace Content {

/// The place of one of `count` pieces spread evenly over a disc of radius 1, as in a sunflower.
Vector2 InDisc(int index, int count);

/// Gives a piece's object its trigger and body, and the piece the forces for a scene about 2 across.
void FurnishLoosePiece(MiniGame::CleanSurface_Minigame::LoosePiece& piece, float radius);
/// Sends a piece that has just come off on its way with this velocity, and shrinks it away in flight.
void SeeOff(SceneObject& piece, Vector3 velocity);

}  // namespace Content
