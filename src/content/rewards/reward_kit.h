#pragma once

#include "content/common/stage.h"
#include "content/screens/screen_kit.h"
#include "core/framework/light_block.h"
#include "core/managers/sound_types.h"
#include "engine/canvas/world_text.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

/// What the reward games and the chest room have in common. All of it moves in unscaled time.
namespace Content::Rewards {

/// A screen that covers the level and shows only its own things.
struct Showroom {
    /// Put 3D things below it.
    SceneObject& world;
    Camera& camera;
    /// Drawn over the world.
    Canvas& canvas;
    LightBlock light;
};

/// The sky runs from `top` to `bottom`, with slowly turning rays behind the camera's target.
Showroom AddShowroom(SceneObject& root, const StageSetup& setup, Color top, Color bottom);

/// A ribbon with a heading, `offset` game pixels from `anchor`. By default it is where it clears both the top bar and a
/// showroom's middle on any screen.
SceneObject& AddBanner(SceneObject& parent, std::string heading, Vector2 anchor = {0.5f, 0.845f},
                       Vector2 offset = Vector2(0));
/// "NoThanksButton".
Button& AddNoThanksButton(SceneObject& parent, const Layout& layout);

/// White with an ink outline.
WorldText& AddWorldTitle(SceneObject& parent, std::string text, Vector3 position, float fontSize);
SpriteRenderer& AddSprite(SceneObject& parent, const std::string& asset, Vector3 position, float side);
/// A mesh that glows a little, so that it is bright in any light, and casts no shadow.
MeshRenderer& AddTrinket(SceneObject& parent, std::string name, MeshPtr mesh, Vector3 position, float scale);

ParticleSystem& Unscaled(ParticleSystem& particles);
/// Turns an object about its own axes by these angles in each period, for ever.
void KeepTurning(SceneObject& object, Vector3 degrees, float seconds);
/// Rocks an object between these angles and their opposites.
void KeepRocking(SceneObject& object, Vector3 degrees, float seconds);

/// Clip events.
Action Plays(SoundTypes sound, float pitch = 1);
Action Plays(ParticleSystem& particles);

}  // namespace Content::Rewards
