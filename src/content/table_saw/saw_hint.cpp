#include "content/table_saw/saw_hint.h"

#include "content/screens/mini_game_widgets.h"
#include "core/utilities/input_position_util.h"
#include "engine/app/screen.h"
#include "engine/math/shapes.h"
#include "engine/render/camera.h"
#include "minigames/table_saw/sliceable_object.h"

namespace Content::TableSaw {
namespace {

using TableSawMinigame::SliceableObject;
using TableSawMinigame::SliceObjectController;

constexpr float kWaitSeconds = 1.2f;
/// Metres: a slide goes this much further than the fence, where the board stops, so that a finger a little short of
/// the hand's still gets there.
constexpr float kSlideSpare = 0.1f;
/// Metres: less than this past the blade's line leaves nothing to cut, and less than this from the fence is at it.
constexpr float kNothing = 0.02f;

}  // namespace

void SawHint::Start() {
    _wholeLength = board->_sliceableObject->GetColliderSize();
    LayOut(Next());
    InputEventHandler::PointerDownStatic.Subscribe(*this, [this](const PointerEventData&) {
        _comeBack.Cancel();
        Object().Require<TouchHint>().Stop();
    });
    InputEventHandler::PointerUpStatic.Subscribe(*this, [this](const PointerEventData&) { ComeBackLater(); });
}

void SawHint::Update() {
    if (Screen::Size() != _laidOutFor) LayOut(_first);
    Place();
}

void SawHint::ComeBackLater() {
    _comeBack.Cancel();
    _comeBack = Delay(*this, kWaitSeconds, [this] {
        const SliceableObject& part = *board->_sliceableObject;
        if (!board->IsInteractable() || part.GetColliderSize() <= part.FinishLine) return;
        LayOut(Next());
        Place();
        Object().Require<TouchHint>().Play(0, _first);
    });
}

SawHint::Phase SawHint::Next() const {
    if (board->Object().Position().x >= SliceObjectController::kBladeX) return kDrawBack;
    const bool whole = board->_sliceableObject->GetColliderSize() >= _wholeLength;
    // A whole board is first trimmed where it reaches past the blade; a cut one is cut against the fence.
    if (board->RoomToFence() < kNothing || (whole && board->Overhang() > kNothing)) return kPush;
    return kToFence;
}

// The board goes along x as the finger goes up the screen and along z as it goes left, whichever way the camera
// looks, so each stroke is laid out on the screen and the hand is put where the finger would be.
void SawHint::LayOut(Phase first) {
    _first = first;
    _laidOutFor = Screen::Size();
    const Camera& camera = *Object().Require<EasyTutorialHandler>()._tutorialPhases.front().RenderingCamera;
    const Vector3 held = board->Object().Position();
    const Vector2 pixelsPerMetre = Screen::Size() / SliceObjectController::kMetresPerScreen;
    const auto along = [&](float x, float z) { return Vector2(-z * pixelsPerMetre.x, x * pixelsPerMetre.y); };
    // A push through cuts off what reaches past the blade, and then the fence is the blade's gap away.
    const float slide = board->RoomToFence() + (first == kPush ? std::max(board->Overhang(), 0.0f) : 0) + kSlideSpare;
    // Pushed, drawn back, slid to the fence and pushed again, as the board would go from the first stroke on.
    _path[first / 2] = Vector2(camera.WorldToScreenPoint(held + press));
    if (first == kPush) _path[1] = _path[0] + along(pushedX - held.x, 0);
    if (first <= kDrawBack) _path[2] = _path[1] + along(drawnBackX - (first == kPush ? pushedX : held.x), 0);
    _path[3] = _path[2] + along(0, slide);
    _path[4] = _path[3] + along(pushedX - (first == kToFence ? held.x : drawnBackX), 0);
}

void SawHint::Place() {
    auto& phases = Object().Require<EasyTutorialHandler>()._tutorialPhases;
    const Camera& camera = *phases.front().RenderingCamera;
    const Plane table = Plane::Through(board->Object().Position() + press, Math::kUp);
    const auto onTable = [&](Vector2 point) { return InputPositionUtil::ScreenToWorldPosition(point, camera, table); };
    for (std::size_t stroke = _first / 2; stroke < 4; ++stroke) {
        const Vector3 from = onTable(_path[stroke]), to = onTable(_path[stroke + 1]);
        phases[2 * stroke].FromObject->SetPosition(from);
        phases[2 * stroke].ToObject->SetPosition(to);
        phases[2 * stroke + 1].FromObject->SetPosition(to);
        phases[2 * stroke + 1].ToObject->SetPosition(to);
    }
}

}  // namespace Content::TableSaw
