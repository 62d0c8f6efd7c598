/*
 * Turns taps into press strokes and counts the items they crush. A tap starts a stroke; items are
 * met either by the physics trigger or by an overlap query at the bottom, and both paths end in
 * OnTriggerEnter, which lets each item count once per stroke. Every crush shakes the camera,
 * vibrates and adds to the bar. Once enough are counted, the next tap raises OnFinished.
 * Initialize must come before the first tap.
 */
#include "minigames/crusher/crusher_behaviour.h"

#include "core/managers/vibration_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace MiniGame::CrushThings {

using namespace CrushingThings_Scripts;

namespace {

constexpr float kLegSeconds = 0.075f;
constexpr float kShakeSeconds = 0.075f;
constexpr float kPercentPerCrush = 5;

}  // namespace

void CrusherBehaviour::Initialize(Squeezer::Squeezer_Scripts::SqueezerInputManager& inputManager, Camera& camera,
                                  CrusherThingsCanvarBarBehaviour& barBehaviour) {
    _barBehaviour = barBehaviour;
    _camera = camera;
    _cameraRestX = camera.Object().LocalPosition().x;
    inputManager.OnSelected.Subscribe(*this, &CrusherBehaviour::OnSelected);
}

void CrusherBehaviour::OnSelected() {
    if (_isFinished) return;
    // With 20 crushes counted, this tap finishes the level and still plays one more stroke.
    if (HasEnoughCrushes()) {
        _isFinished = true;
        OnFinished.Raise();
    }
    MoveDown();
}

void CrusherBehaviour::MoveDown() {
    // Taps during a stroke are dropped, not queued; the flag clears when the press is back up,
    // after two legs or 0.15 seconds.
    if (std::exchange(_isCrushed, true)) return;
    _met.clear();
    Tween::MoveLocal(*_transform, Axis::Y, kBottomY, kLegSeconds).Ease(Ease::InOutQuint).PingPong(1).OnComplete([this] {
        _isCrushed = false;
    });
    Delay(*this, kLegSeconds, [this] { MeetAllAtBottom(); });
}

// A stroke is over so soon that after a long frame it can rise again before a physics step has seen it down.
void CrusherBehaviour::MeetAllAtBottom() {
    const Bounds trigger = Object().Require<Collider>().WorldBounds();
    // The press may already be rising, so the box is shifted by what is left to the bottom: from
    // local y -1.15 that is -2, turned into world space by the parent.
    const Vector3 drop = _transform->Parent()->TransformVector({0, kBottomY - _transform->LocalPosition().y, 0});
    for (Collider* collider : Physics::OverlapBox(trigger.Center() + drop, trigger.Size() / 2.0f)) {
        OnTriggerEnter(*collider);
    }
}

void CrusherBehaviour::OnTriggerEnter(Collider& other) {
    const Handle<CrushedObjectBehaviour> item = other.Object().Get<CrushedObjectBehaviour>();
    // The trigger and the overlap query can both report the same item in one stroke.
    if (!item || std::ranges::count(_met, item) > 0) return;
    _met.push_back(item);
    Crush([item] { item->CrushingGroup.Crush(); });
    item->SetTimesCrushed(item->TimesCrushed() + 1);
}

void CrusherBehaviour::Crush(const Action& action) {
    action();
    ShakeCamera();
    Vibrate();
    _barBehaviour->UpdateBar(kPercentPerCrush);
    // Equality raises this once, at the twentieth crush, when 20 * 5 = 100 percent have been
    // added. Further crushes in the same stroke pass it by.
    if (++_crushes == _totalCrushes) OnLastTapDue.Raise();
}

void CrusherBehaviour::ShakeCamera() {
    _shake.Cancel();
    const auto place = [camera = _camera](float x) { camera->Object().SetLocalPosition(Axis::X, x); };
    // Starts from the recorded rest and not from the current x, so that a shake cut short by the
    // next crush leaves no lasting offset. The curve ends at 0, which is the rest again.
    _shake = Tween::Value(*_camera, _cameraRestX, kShakeX, kShakeSeconds, place)
                 .Ease(Curve{{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}});
}

void CrusherBehaviour::Vibrate() {
    VibrationManager::TransientVibration(1, 1);
    VibrationManager::TransientVibration(1, 0);
    CrushingVibration->Vibrate();
}

}  // namespace MiniGame::CrushThings
