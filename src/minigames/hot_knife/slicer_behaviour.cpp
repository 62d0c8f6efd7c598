/*
 * Moves the knife with the button and keeps the belt in step with its cuts. Update lowers the
 * blade while the button is held, and otherwise raises it and checks whether the belt must wait.
 * Trigger contacts carry the stroke forward: a mesh collider without a slice component is cut, a
 * slice's mesh collider slows the blade, and a slice's box collider drops the slice. OnInstaller
 * has to run first, since it records both ends of the stroke and lets Update work.
 */
#include "minigames/hot_knife/slicer_behaviour.h"

#include "core/framework/tuned_frame.h"
#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/hot_knife/slicer_mini_game_manager.h"

namespace HotKnife {
namespace {

constexpr Color kRedColor{1, 0.355f, 0, 1};
constexpr Color kRedEmissionColor{0.132f, 0.0128f, 0, 1};
/// At a speed of 1, the knife goes this many sixtieths of the way left to the bottom, or to the top, in a frame of
/// 1/60 s.
constexpr float kSinkRate = 1.5f;
constexpr float kRiseRate = 7;
constexpr float kAtBottom = 0.01f;
constexpr float kAtTop = 0.06f;
constexpr float kSoundVolume = 0.7f;
constexpr float kHumIntensity = 0.3f;
constexpr float kHumSeconds = 10;

void PlaySliceSound() {
    SoundManager::PlayOneShot(SoundTypes::Slice, 1, true, false, kSoundVolume);
}

}  // namespace

void SlicerProcessLine::Update() {
    if (Moving) Object().SetPosition(Object().Position() - Math::kForward * (kSpeed * Clock::DeltaTime()));
    TreadMill->SetEnabled(Moving);
}

void SlicerBehaviour::OnInstaller() {
    _upperBorder = Object().Position();
    _lowerBorder = _upperBorder - Math::kUp * kStroke;
    _isGameRunning = true;
    ShowGlow();
}

void SlicerBehaviour::OnClick() {
    _onClick = true;
    _processLine->Moving = false;
}

void SlicerBehaviour::OnReleased() {
    SliceReleased.Raise();
    _onClick = _onSlicing = _onVibrating = false;
    VibrationManager::StopContinuousHaptic();
    _speed = kFreeSpeed;
    // After a cut the belt stays still here; Rise restarts it once the slice has dropped and the
    // blade is nearly back at the top.
    if (!_onKnifeTouch) _processLine->Moving = true;
    HoldForTheKnife();
}

void SlicerBehaviour::Update() {
    if (!_isGameRunning) return;
    const float seconds = Clock::DeltaTime();
    // The glow takes a full second to fade or return: from 1, a press of 0.4 s leaves 0.6.
    _holdDownCount = Math::Clamp01(_holdDownCount + (_onClick ? -seconds : seconds));
    if (!_onClick) {
        Rise();
        HoldForTheKnife();
    } else if (!Sink()) {
        return;
    }
    ShowGlow();
}

bool SlicerBehaviour::Sink() {
    // Each frame covers only a share of the way left, so the blade would never quite arrive; this
    // distance counts as the bottom.
    if (glm::distance(Object().Position(), _lowerBorder) < kAtBottom) return false;
    // In a frame of 1/60 s the free speed of 3 covers 0.075 of the way left, and a speed of 1
    // inside a slice 0.025.
    const float share = TunedFrame::Share(TunedFrame::kSeconds * _speed * kSinkRate);
    Object().SetPosition(Math::LerpUnclamped(Object().Position(), _lowerBorder, share));
    // The exchange starts the haptic once in a press; OnReleased clears the flag for the next.
    if (_onSlicing && !std::exchange(_onVibrating, true)) {
        VibrationManager::ContinuousHaptic(kHumIntensity, 1, kHumSeconds);
    }
    return true;
}

void SlicerBehaviour::Rise() {
    if (_onSliced && glm::distance(Object().Position(), _upperBorder) < kAtTop) {
        _processLine->Moving = true;
        // Clearing _onKnifeTouch allows the next cut, as CutVegetable ignores contacts while it is
        // set.
        _onSliced = _onKnifeTouch = false;
    }
    Object().SetPosition(
        Math::Lerp(Object().Position(), _upperBorder, TunedFrame::Share(TunedFrame::kSeconds * _speed * kRiseRate)));
}

void SlicerBehaviour::HoldForTheKnife() {
    const auto manager = SlicerMiniGameManager::Instance();
    if (!_processLine->Moving || !manager || !manager->CurrentSliceableObject().Main) return;
    const SceneObject& vegetable = *manager->CurrentSliceableObject().Main;
    // Once the root has dropped, nothing is left to wait for.
    if (!vegetable.Require<RigidBody>().IsKinematic) return;
    const float front = vegetable.Require<MeshRenderer>().WorldBounds().min.z;
    // With the blade at z = 1 and _longestSlice at 0.4, the belt stops once the front of the
    // vegetable reaches 0.6.
    if (front <= Object().Position().z - _longestSlice) _processLine->Moving = false;
}

void SlicerBehaviour::ShowGlow() {
    // The blend is written to the shown material alone, so the cold one stays intact as the
    // starting point for each frame.
    _changeableMaterial->color = Math::Lerp(_originalMaterial->color, kRedColor, _holdDownCount);
    _changeableMaterial->emission = Math::Lerp(_originalMaterial->emission, kRedEmissionColor, _holdDownCount);
}

void SlicerBehaviour::OnTriggerEnter(::Collider& other) {
    auto* slice = other.Object().Get<SlicerMiniGameSlicedObject>();
    if (dynamic_cast<BoxCollider*>(&other)) {
        if (slice) DropSlice(*slice);
    } else if (dynamic_cast<MeshCollider*>(&other)) {
        if (!slice) {
            CutVegetable();
        } else if (!slice->Sliced) {
            EnterSlice();
        }
    }
}

void SlicerBehaviour::OnTriggerExit(::Collider& other) {
    // The blade has left the slice, so the slower rate set by EnterSlice ends here, or at the
    // release if that comes first.
    if (dynamic_cast<MeshCollider*>(&other) && other.Object().Get<SlicerMiniGameSlicedObject>()) _speed = kFreeSpeed;
}

void SlicerBehaviour::CutVegetable() {
    if (_onKnifeTouch) return;
    // The belt waits for the slice to drop, so a graze, which makes no slice, must not count as the stroke's cut.
    _onKnifeTouch = Slicer->OnKnifeTouchVegetable();
    PlaySliceSound();
    if (!_onKnifeTouch) return;
    // A blade that cuts on its way up must not let the slice be carried out of its reach.
    _processLine->Moving = false;
    Bit.Raise();
}

void SlicerBehaviour::EnterSlice() {
    _onSlicing = true;
    _speed = _onSliceSpeed;
    PlaySliceSound();
}

void SlicerBehaviour::DropSlice(SlicerMiniGameSlicedObject& slice) {
    _onSlicing = false;
    // Rise waits for this flag before it restarts the belt, so a slice that has not dropped keeps
    // the belt still.
    _onSliced = true;
    slice.EnablePhysics();
    VibrationManager::Vibrate(HapticTypes::HeavyImpact);
    VibrationManager::StopContinuousHaptic();
    SlicerMiniGameManager::Instance()->OnScored();
    SliceDropped.Raise();
}

}  // namespace HotKnife
