/*
 * Looks only at the last entry of the touch list at each update and raises the matching event when
 * that touch has just begun or ended. The count passed on includes the touch that is ending.
 */
#include "services/maravex/analytics/touch_tracking_manager.h"

#include "engine/input/input.h"

void Quillbrook::Maravex::Scripts::TouchTrackingManager::Update() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.empty()) return;
    const int count = static_cast<int>(touches.size());
    if (touches.back().phase == Touch::Phase::Began) TouchDownTracked.Raise(count);
    if (touches.back().phase == Touch::Phase::Ended) TouchUpTracked.Raise(count);
}
