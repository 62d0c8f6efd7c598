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
/// After these, the player has seen the whole of it.
constexpr int kCoachedCuts = 2;

}  // namespace

void SawHint::Start() {
    LayOut(kPush);
    InputEventHandler::PointerDownStatic.Subscribe(*this, [this](const PointerEventData&) {
        _comeBack.Cancel();
        Object().Require<TouchHint>().Stop();
        _lengthAtPress = board->_sliceableObject->GetColliderSize();
    });
    InputEventHandler::PointerUpStatic.Subscribe(*this, [this](const PointerEventData&) { ComeBackLater(); });
}

void SawHint::ComeBackLater() {
    if (board->_sliceableObject->GetColliderSize() < _lengthAtPress) ++_cuts;
    _comeBack.Cancel();
    _comeBack = Delay(*this, kWaitSeconds, [this] {
        const SliceableObject& part = *board->_sliceableObject;
        if (_cuts >= kCoachedCuts || !board->IsInteractable() || part.GetColliderSize() <= part.FinishLine) return;
        const Phase first = Next();
        LayOut(first);
        Object().Require<TouchHint>().Play(0, first);
    });
}

SawHint::Phase SawHint::Next() const {
    if (board->Object().Position().x >= SliceObjectController::kBladeX) return kDrawBack;
    return _cuts == 0 ? kPush : kToFence;
}

// The board goes along x as the finger goes up the screen and along z as it goes left, whichever way the camera
// looks, so each stroke is laid out on the screen and the hand is put where the finger would be.
void SawHint::LayOut(Phase first) {
    auto& phases = Object().Require<EasyTutorialHandler>()._tutorialPhases;
    const Camera& camera = *phases.front().RenderingCamera;
    const Vector3 here = board->Object().Position() + press;
    const Vector2 pixelsPerMetre = Screen::Size() / SliceObjectController::kMetresPerScreen;
    const Vector2 pushed = Vector2(0, push.x) * pixelsPerMetre;
    const Vector2 slid = Vector2(-toFence.z, 0) * pixelsPerMetre;
    const Vector2 start(camera.WorldToScreenPoint(here));
    // The hand's path, whichever stroke it starts from: the board drawn back, pushed, back, at the fence, pushed.
    const Vector2 back = first == kDrawBack ? start - pushed : start;
    const Vector2 points[] = {back, back + pushed, back, back + slid, back + slid + pushed};
    const Plane table = Plane::Through(here, Math::kUp);
    const auto onTable = [&](Vector2 point) { return InputPositionUtil::ScreenToWorldPosition(point, camera, table); };
    for (std::size_t stroke = 0; stroke < 4; ++stroke) {
        const Vector3 from = onTable(points[stroke]), to = onTable(points[stroke + 1]);
        phases[2 * stroke].FromObject->SetPosition(from);
        phases[2 * stroke].ToObject->SetPosition(to);
        phases[2 * stroke + 1].FromObject->SetPosition(to);
        phases[2 * stroke + 1].ToObject->SetPosition(to);
    }
}

}  // namespace Content::TableSaw
