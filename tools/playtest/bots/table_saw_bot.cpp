#include "engine/app/screen.h"
#include "minigames/table_saw/slice_object_controller.h"
#include "playtest/bots/bots.h"

namespace {

using TableSawMinigame::SliceObjectController;

constexpr float kMetresPerScreen = 10;
constexpr float kBeforeBlade = -565;
constexpr float kThroughBlade = -562.4f;
/// Further than the fence allows.
constexpr float kFullCut = 1;

Routine Slide(Bot& bot, float x, float z) {
    const Vector2 pixels = Vector2(-z, x) * Screen::Size() / kMetresPerScreen;
    co_await bot.finger.SlideTo(bot.finger.Position() + pixels, bot.random.Range(450.0f, 650.0f));
    co_await WaitRealSeconds(0.1f);
}

/// Draws the board back, slides it to the fence and pushes it through. To lose, it leaves the board a little too
/// long, so that the next full cut runs through the hand.
Routine Cut(Bot& bot, SliceObjectController& board) {
    constexpr float kLittle = 0.08f;
    const float length = board._sliceableObject->GetColliderSize();
    const float spare = length - board._sliceableObject->FinishLine;
    const float cut = bot.WantsToLose() && spare > 2 * kLittle ? std::min(kFullCut, spare - kLittle) : kFullCut;
    co_await bot.finger.Press(Screen::Size() * Vector2(0.6f, 0.45f));
    co_await Slide(bot, kBeforeBlade - board.Object().Position().x, 0);
    co_await Slide(bot, 0, cut - (board.Object().Position().z + length));
    co_await Slide(bot, kThroughBlade - kBeforeBlade, 0);
    co_await bot.finger.Lift();
}

bool HasMoreToCut(SliceObjectController& board) {
    return board.IsInteractable() && board._sliceableObject->GetColliderSize() > board._sliceableObject->FinishLine;
}

}  // namespace

Situation Sawing() {
    return When(Cut, HasMoreToCut);
}
