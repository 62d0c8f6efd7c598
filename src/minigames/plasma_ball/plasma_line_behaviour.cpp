/*
 * Turns the finger's place on the screen into an arc to the globe and bursts the stars it reaches.
 * Presses and drags only record the position; `DetectPlasmaBall` casts the ray once a frame and
 * moves the line's end and the spot. Stars burst through the spot's own trigger where it rests,
 * and through `SweepStars` for the places it skips or leaves. `SetTouching` switches the arc,
 * spot, emission and haptics together.
 */
#include "minigames/plasma_ball/plasma_line_behaviour.h"

#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "minigames/plasma_ball/floating_star.h"

namespace MiniGame::PlasmaBall {
namespace {

constexpr float kRayLength = 100;
constexpr float kCracklePitch = 1.2f;
constexpr float kCrackleVolume = 0.7f;
constexpr float kCrackleFadeSeconds = 0.3f;
constexpr float kHapticIntensity = 0.37f;
// Long enough to outlast a usual touch; `SetTouching` is what ends it.
constexpr float kHapticSeconds = 99;
/// Degrees of lean for each metre of the touch's height, and of its distance to the side.
constexpr float kPitchPerMetre = 5;
constexpr float kYawPerMetre = -10;

}  // namespace

void PlasmaLineBehaviour::Start() {
    _lineRenderer = Object().Require<LineRenderer>();
    _inputManager->OnDrag.Subscribe(*this, &PlasmaLineBehaviour::OnDragging);
    _inputManager->OnReleased.Subscribe(*this, &PlasmaLineBehaviour::OnReleased);
    _inputManager->OnSelected.Subscribe(*this, &PlasmaLineBehaviour::OnSelected);
}

void PlasmaLineBehaviour::OnSelected(const PointerEventData& data) {
    _dragPosition = data.position;
    // The crackle lasts from press to release, even where the finger misses the globe, while the
    // haptic follows the touch itself.
    SoundManager::PlayOneShot(SoundTypes::PlasmaBallElectric, kCracklePitch, true, true, kCrackleVolume);
}

void PlasmaLineBehaviour::OnReleased() {
    // A path of no length, at the last touch. It has to run before `_lastTouch` is cleared, and
    // with `stays` false, since the spot is about to go.
    if (_lastTouch) SweepStars(*_lastTouch, *_lastTouch, false);
    SetTouching(false);
    SoundManager::StopSound(SoundTypes::PlasmaBallElectric, true, kCrackleFadeSeconds);
    _dragPosition.reset();
    _lastTouch.reset();
}

void PlasmaLineBehaviour::DetectPlasmaBall() {
    std::optional<RaycastHit> hit;
    if (_dragPosition) hit = TouchAt(*_dragPosition);
    if (hit) {
        // Needs the previous frame's touch, so it comes before `_lastTouch` is overwritten. A
        // finger that has just come onto the globe has no path to sweep.
        if (_lastTouch) SweepStars(*_lastTouch, *_dragPosition, true);
        _clickPosition = hit->point;
        // The line must already have two points, or `at` throws.
        _lineRenderer->points.at(1) = _clickPosition;
        _touchBall->Object().SetPosition(_clickPosition).LookAt(_camera->Object().Position());
    }
    // A miss forgets the last touch, so a finger that leaves the globe and returns does not sweep
    // the gap between.
    _lastTouch = hit ? _dragPosition : std::nullopt;
    SetTouching(hit.has_value());
}

std::optional<RaycastHit> PlasmaLineBehaviour::TouchAt(Vector2 screenPoint) const {
    return Physics::Raycast(_camera->ScreenPointToRay(screenPoint), kRayLength, LayerMask);
}

void PlasmaLineBehaviour::SweepStars(Vector2 from, Vector2 to, bool stays) const {
    if (!_stars) return;
    for (const Handle<PlasmaBall_Scripts::FloatingStar>& star : _stars->_floatingStars) {
        if (star->HasExploded()) continue;
        // The rays from the camera through the finger's path on the screen make a fan, and the one nearest the star
        // passes through the path's point nearest the star's place on the screen.
        const Vector2 onScreen(_camera->WorldToScreenPoint(star->Object().Position()));
        const Vector2 nearest = Math::NearestOnSegment(onScreen, from, to);
        // With `stays`, a star also within reach at `to` is skipped, because the trigger will meet
        // it there.
        if (Reaches(nearest, *star) && !(stays && Reaches(to, *star))) star->Explode();
    }
}

bool PlasmaLineBehaviour::Reaches(Vector2 screenPoint, const PlasmaBall_Scripts::FloatingStar& star) const {
    const std::optional<RaycastHit> touch = TouchAt(screenPoint);
    if (!touch) return false;
    // The spot stands at the touch and looks at the camera, so its capsule lies along the ray, centred `Center.z`
    // along its +z.
    const auto& reach = _touchBall->Object().Require<CapsuleCollider>();
    const Vector3 towardsCamera = Math::Normalized(_camera->Object().Position() - touch->point);
    const Vector3 centre = touch->point + towardsCamera * reach.Center.z;
    // Half the length of the capsule's straight core: height 2 and radius 0.5 give 0.5. A height
    // below the diameter gives 0, which makes it a sphere.
    const float halfCore = std::max(0.0f, reach.Height / 2 - reach.Radius);
    const Vector3 offset = star.Object().Position() - centre;
    // Finds the core's point nearest the star; the two shapes meet when the star's centre is no
    // further from it than both radii together.
    const float along = Math::Clamp(glm::dot(offset, towardsCamera), -halfCore, halfCore);
    const float apart = glm::distance(offset, towardsCamera * along);
    return apart <= reach.Radius + star.Object().Require<SphereCollider>().Radius;
}

void PlasmaLineBehaviour::SetTouching(bool touching) {
    _lineRenderer->SetEnabled(touching);
    _touchBall->Object().SetActive(touching);
    // Visibility is set on every call, but what follows runs only on a change, or the haptic would
    // be started anew each frame of a touch.
    if (std::exchange(_onTouch, touching) == touching) return;
    EmitPlasma(touching ? kTouchedEmission : kIdleEmission);
    if (touching) {
        VibrationManager::ContinuousHaptic(kHapticIntensity, 1, kHapticSeconds);
    } else {
        VibrationManager::StopAllHaptics();
        VibrationManager::StopContinuousHaptic();
    }
}

void PlasmaLineBehaviour::EmitPlasma(int value) {
    _plasmaParticle->SetRate(static_cast<float>(value));
    _plasmaInnerParticle->SetRate(static_cast<float>(value));
}

void PlasmaLineBehaviour::RotateCamera() {
    Vector3 angles = _outerBall->EulerAngles();
    // Signed, or a lean just below zero would be undone the long way round.
    angles.x = Math::DeltaAngle(0, angles.x);
    angles.y = Math::DeltaAngle(0, angles.y);
    // A touch 2 m up and 1 m to the right in x gives a pitch of 10 degrees and a yaw of -10. The
    // roll is kept.
    const Vector3 goal{_clickPosition.y * kPitchPerMetre, _clickPosition.x * kYawPerMetre, angles.z};
    // Covers a share of the remaining lean, so it slows as it nears the goal: at `Speed` 1 and 60
    // frames a second, a sixtieth each frame.
    _outerBall->SetEulerAngles(Math::Lerp(angles, goal, Clock::DeltaTime() * Speed));
}

}  // namespace MiniGame::PlasmaBall
