#include "content/table_saw/saw_hint.h"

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

void SawHint::LayOut(Phase first) {
    const Vector3 here = board->Object().Position() + press;
    // The hand's path, whichever stroke it starts from: the board drawn back, pushed, back, at the fence, pushed.
    const Vector3 back = first == kDrawBack ? here - push : here;
    const Vector3 points[] = {back, back + push, back, back + toFence, back + toFence + push};
    auto& phases = Object().Require<EasyTutorialHandler>()._tutorialPhases;
    for (std::size_t stroke = 0; stroke < 4; ++stroke) {
        phases[2 * stroke].FromObject->SetPosition(points[stroke]);
        phases[2 * stroke].ToObject->SetPosition(points[stroke + 1]);
        phases[2 * stroke + 1].FromObject->SetPosition(points[stroke + 1]);
        phases[2 * stroke + 1].ToObject->SetPosition(points[stroke + 1]);
    }
}

}  // namespace Content::TableSaw
