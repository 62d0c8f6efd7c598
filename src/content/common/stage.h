#pragma once

#include "core/framework/mini_game_scene_bridging_manager.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "platform/look/look.h"

/// What every 3D scene starts from: a camera, a sun and a floor that melts into the backdrop.
namespace Content {

/// A camera that looks at `target`. At 40 degrees it sees 0.41 of `distance` across, and 0.73 of it from top to bottom.
struct CameraPose {
    Vector3 target;
    float distance = 5;
    /// Downwards.
    float pitch = 35;
    float yaw = 0;
    float fieldOfView = 40;

    Quaternion Rotation() const { return Math::Euler({pitch, yaw, 0}); }
    Vector3 Position() const { return target - Rotation() * Math::kForward * distance; }
};

struct StageSetup {
    CameraPose camera;
    /// The middle of the floor, which shows only the shadows that fall on it.
    Vector3 floor;
    /// Drawing it is not free: it need only reach as far as the shadows do. 0 leaves it out.
    float floorSize = 5;
    /// Relative to the camera's yaw, so that the light comes from over the player's left shoulder.
    float sunYaw = 42;
    float sunPitch = 54;
};

/// A backdrop that runs from a pale tint of `hue` at the top to the hue itself.
SkyPtr Sweep(Color hue);

MeshRenderer& AddMesh(SceneObject& parent, std::string name, MeshPtr mesh, Vector3 position = {},
                      MaterialPtr material = Materials::Plain());
Camera& AddCamera(SceneObject& parent, const CameraPose& pose);
Light& AddSun(SceneObject& parent, const StageSetup& setup);
void AddFloor(SceneObject& parent, Vector3 middle, float size);

/// Gives a bridge its camera, sun, floor and canvas, as children of its object.
void FurnishStage(MiniGameSceneBridgingManager& bridge, const StageSetup& setup);

/// Starts a mini-game's scene. Put everything else below the bridge's object, so that it is shown and hidden with it.
template <class Bridge>
Bridge& AddStage(SceneObject& root, const StageSetup& setup) {
    Bridge& bridge = root.AddChild("Stage").Add<Bridge>();
    FurnishStage(bridge, setup);
    return bridge;
}

/// An input manager that takes presses anywhere on the screen.
template <class InputManager>
InputManager& AddTouchInput(Canvas& canvas) {
    return Look::TouchArea(canvas.Object()).Add<InputManager>();
}

/// For a scene that is opened alone: the stage and its light, with no mini-game to apply it.
Camera& AddLoneStage(SceneObject& root, const StageSetup& setup, SkyPtr sky);

}  // namespace Content
