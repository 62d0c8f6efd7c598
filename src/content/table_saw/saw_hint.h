#pragma once

#include <array>

#include "core/framework/touch_hint.h"
#include "minigames/table_saw/slice_object_controller.h"

namespace Content::TableSaw {

/// The hand that shows a whole cut: push the board through the blade, draw it back, slide it to the fence and push it
/// through again. Besides showing until the first press, it comes back whenever the player lets go and waits, until
/// the board is cut to length, starting from the stroke that the board needs next. Each stroke goes from where the
/// board is to where that stroke must take it.
class SawHint : public Component {
public:
    /// The order of the tutorial's phases: a stroke, then the hand lifted at its end.
    enum Phase : std::size_t { kPush = 0, kDrawBack = 2, kToFence = 4 };

    // Set by the scene.
    Handle<TableSawMinigame::SliceObjectController> board;
    /// From the board's held end to where the hand presses.
    Vector3 press{0};
    /// The board's x when it is pushed through the blade, and when it is drawn back clear of it.
    float pushedX = 0;
    float drawnBackX = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void ComeBackLater();
    /// The stroke that the board needs next.
    Phase Next() const;
    /// Lays the strokes out on the screen, from where the board is when `first` shows.
    void LayOut(Phase first);
    /// Puts the phases where the camera, as it is now, shows them on those points of the screen. It follows the
    /// board, so the strokes are placed again on each frame, before they show.
    void Place();

    Tween _comeBack;
    Phase _first = kPush;
    float _wholeLength = 0;
    /// The hand's path from `_first` on, and the screen that it was laid out for.
    std::array<Vector2, 5> _path{};
    Vector2 _laidOutFor{0};
};

}  // namespace Content::TableSaw
