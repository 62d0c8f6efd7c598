/*
 * Assembles the camera, sun and floor of a 3D scene. `FurnishStage` hands the camera and sun to a
 * bridge and adds a canvas, while `AddLoneStage` has no bridge and writes the light straight to
 * the render settings.
 */
#include "content/common/stage.h"

#include "content/screens/depths.h"
#include "engine/geometry/model.h"

namespace Content {

SkyPtr Sweep(Color hue) {
    return std::make_shared<const Sky>(Sky{hue.Lighter(0.5f), hue});
}

MeshRenderer& AddMesh(SceneObject& parent, std::string name, MeshPtr mesh, Vector3 position, MaterialPtr material) {
    return parent.AddChild(std::move(name), position).Add<MeshRenderer>(std::move(mesh), std::move(material));
}

Camera& AddCamera(SceneObject& parent, const CameraPose& pose) {
    Camera& camera = parent.AddChild("Camera", pose.Position()).SetLocalRotation(pose.Rotation()).Add<Camera>();
    camera.fieldOfView = pose.fieldOfView;
    return camera;
}

Light& AddSun(SceneObject& parent, const StageSetup& setup) {
    return parent.AddChild("Sun")
        .SetLocalEulerAngles({setup.sunPitch, setup.camera.yaw + setup.sunYaw, 0})
        .Add<Light>();
}

void AddFloor(SceneObject& parent, Vector3 middle, float size) {
    if (size <= 0) return;
    // One cached unit sheet serves floors of any size, as the object's scale sets the extent.
    const MeshPtr sheet = MeshCache::Get("floor", [] { return Shape::Grid(Vector2(1)); });
    AddMesh(parent, "Floor", sheet, middle, Share(Material{.shading = Material::Shading::Backdrop}))
        .Object()
        .SetLocalScale(size);
}

void FurnishStage(MiniGameSceneBridgingManager& bridge, const StageSetup& setup) {
    SceneObject& stage = bridge.Object();
    bridge.Camera = AddCamera(stage, setup.camera);
    bridge._customSun = AddSun(stage, setup);
    bridge.Canvas = Look::AddCanvas(stage, "Canvas", Depths::kMiniGameCanvas);
    AddFloor(stage, setup.floor, setup.floorSize);
}

Camera& AddLoneStage(SceneObject& root, const StageSetup& setup, SkyPtr sky) {
    // This replaces the whole settings, so fields other than sky and sun return to their defaults.
    RenderSettings::Current() = {.sky = std::move(sky), .sun = AddSun(root, setup)};
    AddFloor(root, setup.floor, setup.floorSize);
    return AddCamera(root, setup.camera);
}

}  // namespace Content
