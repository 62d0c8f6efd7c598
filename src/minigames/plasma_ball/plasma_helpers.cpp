/*
 * Three components that work independently: a countdown that activates an object, a texture
 * scroller, and a debugging ray for a camera.
 */
#include "minigames/plasma_ball/plasma_helpers.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"

void PlasmaFinishTimer::Start() {
    // A `StartTimer` call that comes before `Start` is undone here.
    _timerRunning = false;
    _currentTime = 0;
}

void PlasmaFinishTimer::Update() {
    if (!_timerRunning) return;
    _currentTime += Clock::DeltaTime();
    if (_currentTime > _duration) FinishTimer();
}

void PlasmaFinishTimer::FinishTimer() {
    // Clearing the flag makes `Update` fire only once for each start, and a direct call to this
    // method cuts the countdown short.
    _timerRunning = false;
    _objectToActivate->SetActive(true);
}

namespace MiniGame::PlasmaBall {

void TextureScroller::Update() {
    // Taken from the clock instead of summed up frame by frame, so scrollers of equal speed stay
    // in step.
    const auto offset = static_cast<float>(Clock::Time() * _speed);
    Object().Require<MeshRenderer>().OwnMaterial().SetTextureOffset("_MainTex", {offset, 0});
}

namespace PlasmaBall_Scripts {

void StarRaycaster::Start() {
    _debugLine = Object().Add<LineRenderer>(Share(Material{.shading = Material::Shading::Unlit, .color = {1, 0, 0}}));
}

void StarRaycaster::Update() {
    constexpr float kRayLength = 100;
    const Ray ray = Object().Require<Camera>().ScreenPointToRay(Input::MousePosition());
    if (Physics::Raycast(ray, kRayLength, Layers::Mask(2))) Log::Info("!!");
    // Redrawn whether or not the ray met anything.
    _debugLine->points = {ray.origin, ray.PointAt(kRayLength)};
}

}  // namespace PlasmaBall_Scripts
}  // namespace MiniGame::PlasmaBall
