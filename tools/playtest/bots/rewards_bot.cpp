/*
 * Takes or declines the extras offered around the games: chests, wheel spins, rewarded popups and
 * bubbles. Apart from LetItPass, the routines make one choice, tap at most once and end; Bot
 * starts them again while the situation lasts, so a room or wheel is worked through step by step.
 * Attempts is the memory between these runs: it holds the ids of offers already answered, so that
 * a rewarded choice is not repeated without end. Takes records as it answers and belongs at the
 * moment of choice, while IsNew changes nothing and suits the situation tests.
 */
#include "core/managers/mini_game_system_manager.h"
#include "engine/base/per_run.h"
#include "engine/canvas/button.h"
#include "engine/input/input.h"
#include "engine/input/pointer_dispatch.h"
#include "meta/chest_room/chest_room_manager.h"
#include "meta/reward_games/item_pop.h"
#include "meta/wheel/wheel_of_fortune_manager.h"
#include "playtest/bots/bots.h"
#include "playtest/sight.h"
#include "ui/overlays/bubbles.h"

namespace {

using namespace WheelOfFortune;

/// Time to take in what is on offer, or what has come of a choice.
constexpr float kLookSeconds = 1;

/// The offers that have been tried: one that comes to nothing is not tried again.
class Attempts {
public:
    static bool IsNew(const Component& offer) { return std::ranges::count(Tried(), offer.Id()) == 0; }
    /// True, once, for a bot that takes offers.
    static bool Takes(const Bot& bot, const Component& offer) {
        if (!IsNew(offer)) return false;
        // Recorded before the aim is looked at, so a losing bot uses the offer up too and then
        // declines it.
        Tried().push_back(offer.Id());
        return !bot.WantsToLose();
    }
    static void Forget(const Component& offer) { std::erase(Tried(), offer.Id()); }

private:
    static std::vector<TrackingId>& Tried() { return PerRun<Attempts>()._tried; }

    std::vector<TrackingId> _tried;
};

Routine LookAndTap(Bot& bot, Handle<SceneObject> target) {
    co_await WaitRealSeconds(kLookSeconds);
    // The target may have been destroyed or hidden during the wait, so the handle is tested again
    // before use.
    if (target && target->IsActiveInHierarchy()) co_await bot.finger.Tap(ScreenPointOf(*target));
}

Routine AnswerOffer(Bot& bot, Sashimi& offer) {
    co_await WaitRealSeconds(kLookSeconds);
    if (!offer._noThanksButton->IsInteractable()) co_return;
    const Button& choice = Attempts::Takes(bot, offer) ? *offer._rewardedButton : *offer._noThanksButton;
    co_await bot.finger.Tap(ScreenPointOf(choice.Object()));
}

Routine SpinWheels(Bot& bot, WheelOfFortuneManager& game) {
    while (!game.WaitsForTap()) co_await WaitFrame();
    const WheelOfFortuneLevelManager& layout = *game._fortuneLevels.front();
    SceneObject* target = layout.TurnButton->TakesTaps() ? &layout.TurnButton->Object() : &layout.SoftWheel->Object();
    if (game.OffersRewardedSpin()) {
        // Takes is called inside this branch so that a plain spin does not use up the wheel's one
        // attempt.
        target = &(Attempts::Takes(bot, game) ? layout.RewardedButton : layout.NoThanksButton)->Object();
    }
    co_await LookAndTap(bot, target);
}

SceneObject& NextInRoom(Bot& bot, ChestOpeningMetaMiniGameManager& room) {
    std::vector<SceneObject*> closed;
    for (const Handle<BaseChestBehaviour>& chest : room._chests) {
        auto* keyChest = dynamic_cast<ChestBehaviour*>(chest.Get());
        if (keyChest && !keyChest->IsOpened()) closed.push_back(&chest->Object());
        // The key test comes before Takes: while a key is left, this other kind of chest stays
        // untried and can still be taken once the keys have run out.
        if (!keyChest && !room.UsableKey() && Attempts::Takes(bot, *chest)) return chest->Object();
    }
    if (room.UsableKey()) return *closed[bot.random.Range(0, static_cast<int>(closed.size()))];
    const bool wantsMore = room._watchRewardedButton->IsLive() && Attempts::Takes(bot, *room._watchRewardedButton);
    return (wantsMore ? room._watchRewardedButton : room._noThanksButton)->Object();
}

Routine OpenChests(Bot& bot, ChestOpeningMetaMiniGameManager& room) {
    const auto isOpened = [](ChestBehaviour* chest) { return chest->IsOpened(); };
    // With no chest opened yet, this counts as a new visit. Ids left from an earlier one are
    // dropped, or the room's offers would be turned down unseen.
    if (std::ranges::none_of(room.Object().GetAllInChildren<ChestBehaviour>(), isOpened)) {
        Attempts::Forget(*room._watchRewardedButton);
        for (const Handle<BaseChestBehaviour>& chest : room._chests) Attempts::Forget(*chest);
    }
    co_await WaitRealSeconds(kLookSeconds);
    SceneObject& target = NextInRoom(bot, room);
    if (!target.IsActiveInHierarchy()) co_return;
    // A chest's origin is at its foot.
    const Vector2 lift{0, target.Get<BaseChestBehaviour>() ? 80 : 0};
    co_await bot.finger.Tap(ScreenPointOf(target) + lift);
}

/// A bubble is the same object in every level, so the level's game stands for a money bubble's offer.
bool IsWorthATap(BubbleElement& bubble) {
    const Handle<MiniGameManager> game = MiniGameSystemManager::CurrentMiniGameManager;
    // The handler under that point must be the bubble itself, otherwise the tap would go to
    // whatever covers it.
    if (!game || !game->IsPlayable() || Pointers::HandlerAt(ScreenPointOf(bubble.Object())) != &bubble.Object())
        return false;
    return bubble.Object().Get<Floating3DRewardedKeyBubbleUIElement>() || Attempts::IsNew(*game);
}

Routine PopBubble(Bot& bot, BubbleElement& bubble) {
    const Handle<MiniGameManager> game = MiniGameSystemManager::CurrentMiniGameManager;
    co_await WaitRealSeconds(kLookSeconds);
    const bool holdsKey = bubble.Object().Get<Floating3DRewardedKeyBubbleUIElement>();
    // A key bubble skips Takes, so popping it leaves the game's attempt free for a money bubble in
    // the same level.
    if (!holdsKey && !(game && Attempts::Takes(bot, *game))) co_return;
    // The finger has followed it meanwhile.
    bot.finger.Down(ScreenPointOf(bubble.Object()));
    co_await WaitFrame();
    co_await bot.finger.Lift();
}

/// A press that was meant for the game has landed on the bubble.
bool IsInTheWay(BubbleElement& bubble) {
    return !Input::Touches().empty() && Pointers::LastPressed() == &bubble.Object();
}

// The routine only waits. Its use is in being switched to: Bot then stops the game's routine and
// lifts the finger off the bubble.
Routine LetItPass(Bot&, BubbleElement&) {
    co_await WaitRealSeconds(kLookSeconds);
}

}  // namespace

std::vector<Situation> CollectingRewards() {
    return {When<ChestOpeningMetaMiniGameManager>(OpenChests), When<WheelOfFortuneManager>(SpinWheels),
            WhenAny<Sashimi>(AnswerOffer), WhenAny<BubbleElement>(PopBubble, IsWorthATap),
            WhenAny<BubbleElement>(LetItPass, IsInTheWay)};
}
