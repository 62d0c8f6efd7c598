/*
 * Turns vertical drag into steps along a fixed line from the knife's start to its end. Input
 * events only store a pixel delta, and `Update` spends it once per frame. Going down, the knife
 * takes the plane along; going up, it leaves the plane at the depth reached and picks it up again
 * on return. At the end of the line a tween carries the knife to the next layer's start, during
 * which input is off.
 */
#include "minigames/soap/soap_cutting_knife.h"

#include "core/framework/tuned_frame.h"
#include "engine/scene/scene_object.h"
#include "engine/time/tween.h"

namespace {

/// The most that one tuned frame's drag moves the knife.
constexpr float kLongestDragPixels = 30;
/// Closer than this in z counts as having arrived.
constexpr float kArrived = 0.001f;
constexpr float kLayerChangeSeconds = 0.2f;

}  // namespace

void SoapCutting_Knife::Init(SoapCutting_InputManager& input, Soap_PlaneController& plane) {
    input.OnDrag.Subscribe(*this, &SoapCutting_Knife::OnDrag);
    input.OnSelected.Subscribe(*this, &SoapCutting_Knife::OnSelected);
    input.OnReleased.Subscribe(*this, &SoapCutting_Knife::OnRelease);
    input.OnDragEnd.Subscribe(*this, [this] { _deltaY = 0; });
    _levelCompleted = false;
    // Points from the end back to the start, so a negative drag cuts and a positive one withdraws.
    _direction = Math::Normalized(Object().Position() - _endTransform->Position());
    _plane = plane;
    BeginLayer();
}

// Takes the knife's and the plane's present positions as the start of the layer, so both must be
// in place before the call. Connecting then leaves the plane where it is.
void SoapCutting_Knife::BeginLayer() {
    _initialPos = Object().Position();
    _planeOffset = _initialPos - _plane->Object().Position();
    _inputDisabled = false;
    ConnectPlane();
}

void SoapCutting_Knife::SetPlaneConnected(bool connected) {
    _planeConnected = connected;
    _plane->SetConnection(connected);
}

void SoapCutting_Knife::OnDrag(const PointerEventData& data) {
    if (_inputDisabled || _levelCompleted) return;
    // The cap is on the finger's pace, so a slow device's longer frame lets its drag event carry more.
    const float longest = kLongestDragPixels * TunedFrame::Count();
    // A later event replaces an earlier one. With a count of 2 the limit is 60 pixels, so a delta
    // of -100 becomes -60, or 0.03 metres at the default step size.
    _deltaY = Math::Clamp(data.delta.y, -longest, longest);
}

void SoapCutting_Knife::OnSelected() {
    _deltaY = 0;
    _handReleased = false;
}

void SoapCutting_Knife::OnRelease() {
    _deltaY = 0;
    _handReleased = true;
}

void SoapCutting_Knife::Update() {
    if (!_plane || _inputDisabled || _handReleased) return;
    const Vector3 position = Object().Position();
    const Vector3 step = _direction * _deltaY * _stepSize;
    // Any upward drag parts the two, so the cut never closes again behind a rising knife. The
    // plane is rejoined once the knife is back at the z where it left it.
    if (_deltaY > 0 && _planeConnected) {
        DisconnectPlane();
    } else if (!_planeConnected && position.z - _lastConnectPlanePosition.z < kArrived) {
        ConnectPlane();
    }
    if (_planeConnected) _plane->MoveTarget(step);

    const Vector3 target = position + step;
    // A step beyond the bounds is dropped whole, since clamping z alone would take the knife off
    // its line.
    if (target.z <= _maxZ && target.z >= _minZ) Object().SetPosition(target);
    CheckIfLayerCompleted();
    // Without this, a finger held still would keep the knife sliding on its last delta.
    _deltaY = 0;
}

void SoapCutting_Knife::ConnectPlane() {
    _plane->PlaceAt(Object().Position() - _planeOffset);
    SetPlaneConnected(true);
}

void SoapCutting_Knife::DisconnectPlane() {
    _lastConnectPlanePosition = _plane->Object().Position() + _planeOffset;
    SetPlaneConnected(false);
}

void SoapCutting_Knife::CheckIfLayerCompleted() {
    // The signed difference also catches a knife that has overshot. `_minZ` must lie less than
    // `kArrived` above the end's z, or the layer could not be completed.
    if (Object().Position().z - _endTransform->Position().z < kArrived) GoNextLayer();
}

void SoapCutting_Knife::GoNextLayer() {
    // Stops `Update`, which would otherwise find the layer complete again in the next frame and
    // start a second tween.
    _inputDisabled = true;
    _planeConnected = false;
    // Each start is one layer below the previous: with a `_layerSpace` of 0.1, a knife that began
    // at height 1.0 goes to 0.9, then 0.8.
    Tween::Move(Object(), _initialPos - Math::kUp * _layerSpace, kLayerChangeSeconds).OnComplete([this] {
        // Comes before `BeginLayer`, which measures the knife's offset from the plane at its
        // start. If this was the last layer, the call also marks the level completed, and that
        // flag keeps drags out after `BeginLayer` enables input again.
        _plane->ResetPosition();
        BeginLayer();
    });
}
