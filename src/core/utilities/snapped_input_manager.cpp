/*
 * Ties one finger to one control, through a list of claimed finger ids that all controls of a run
 * share. Pointer events make the claim; from then on Update follows the finger by its id until it
 * lifts.
 */
#include "core/utilities/snapped_input_manager.h"

#include "engine/base/per_run.h"
#include "engine/input/input.h"

namespace {

struct ClaimedFingers {
    std::vector<int> ids;
};

}  // namespace

std::vector<int>& SnappedInputManager::TouchIdList() {
    return PerRun<ClaimedFingers>().ids;
}

void SnappedInputManager::Claim(const PointerEventData& data) {
    // Refuses a second finger, and a finger that another control holds.
    if (ThisSnaps || std::ranges::count(TouchIdList(), data.pointerId) > 0) return;
    _pointerId = data.pointerId;
    _lastTouchPosition = data.position;
    TouchIdList().push_back(_pointerId);
    ThisSnaps = true;
    ObjectSelected.Raise(data);
}

void SnappedInputManager::Update() {
    const std::span<const Touch> touches = Input::Touches();
    // With no finger down, no claim can still be valid.
    if (touches.empty()) TouchIdList().clear();
    if (!ThisSnaps) return;

    const auto touch = std::ranges::find(touches, _pointerId, &Touch::id);
    if (touch != touches.end()) _lastTouchPosition = touch->position;
    if (touch != touches.end() && !touch->IsLifted()) {
        SnapAndDrag.Raise(_lastTouchPosition);
        return;
    }
    // A finger missing from the touches counts as lifted too, at its last known position.
    ThisSnaps = false;
    std::erase(TouchIdList(), _pointerId);
    ObjectReleased.Raise(_lastTouchPosition);
}
