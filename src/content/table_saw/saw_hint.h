#pragma once

#include "core/framework/touch_hint.h"
#include "minigames/table_saw/slice_object_controller.h"

namespace Content::TableSaw {

/// The hand that shows a whole cut: push the board through the blade, draw it back, slide it to the fence and push it
/// through again. Besides showing until the first press, it comes back whenever the player lets go and waits, for
/// the first cuts, starting from the stroke that the board is ready for.
class SawHint : public Component {
public:
    /// The order of the tutorial's phases: a stroke, then the hand lifted at its end.
    enum Phase : std::size_t { kPush = 0, kDrawBack = 2, kToFence = 4 };

    // Set by the scene.
    Handle<TableSawMinigame::SliceObjectController> board;
    /// From the board's held end to where the hand presses.
    Vector3 press{0};
    /// Takes the board through the blade.
    Vector3 push{0};
    /// Takes it against the fence.
    Vector3 toFence{0};

protected:
    void Start() override;

private:
    void ComeBackLater();
    /// Puts the strokes where they start from the board when `first` shows.
    void LayOut(Phase first);
    Phase Next() const;

    Tween _comeBack;
    int _cuts = 0;
    float _lengthAtPress = 0;
};

}  // namespace Content::TableSaw
