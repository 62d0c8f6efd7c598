/*
 * Plays levels, the key bubble and the chest room by tapping objects and pressing buttons, and
 * checks keys, money, timing and screen layout. StartWithKeys saves a key count and starts the
 * game, EnterRoom goes on from two keys to the open room by collecting a third, and TapChests
 * opens chests there. Payouts arrive through the ChestOpened event and gather in _payouts. Three
 * keys make a full set, a chest that pays spends one, and the level stands still with a time scale
 * of 0 while the room is open.
 */
#include <numeric>

#include "core/managers/micro_game_system_manager.h"
#include "core/managers/rewarded_keys_manager.h"
#include "engine/animation/animator.h"
#include "engine/app/screen.h"
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "meta/chest_room/chest_room_manager.h"
#include "support/rewards_fixture.h"
#include "ui/overlays/bubbles.h"
#include "ui/overlays/key_slots_overlay_ui.h"
#include "ui/panels/game_panel_ui.h"

namespace {

using namespace testing;

// Seconds of tolerance for timed waits, between three and four frames at 60 a second.
constexpr double kSlack = 0.06;
constexpr const char* kKeysKey = "__REWARDEDKEYKEY__";
constexpr const char* kCoinBubble = "MoneyBubbleFloating3DRewardedPrimaryMoneyOverlayUI";
/// Game pixels from the top of the screen to the lower edge of a game's own bar, such as the sander's.
constexpr float kGameBarBelowTop = 308;
constexpr float kBannerHeight = 150;
/// The scale of the overlay camera's picture.
constexpr float kWorldPerPixel = 1.0f / 960;

class KeysTest : public RewardsFixture {
protected:
    KeysTest() {
        ChestPayouts::ChestOpened.Subscribe(*this, [this](int money, bool, bool) { _payouts.push_back(money); });
    }

    void StartWithKeys(int keys, const std::vector<std::string>& order = {"Ga", "Gb"}) {
        Settings::SetInt(kKeysKey, keys);
        GameConfig::SetKeyUsingGames({"G"});
        GameConfig::SetCanShowKeySlotsOverlay(true);
        StartGame(order);
        RunSeconds(0.1);
    }

    void EnterRoom(const std::vector<std::string>& order = {"Ga", "Gb"}) {
        StartWithKeys(2, order);
        TapObject("KeyBubble");
        ASSERT_TRUE(RunUntil(IsRoomShown));
        RunSeconds(1.5);
    }

    void TapChests(int first, int count) {
        // Indices follow the order of GetAllInChildren, and the caller must keep first + count
        // within the number of chests.
        const auto chests = Room().Object().GetAllInChildren<ChestBehaviour>();
        for (int index = first; index < first + count; ++index) TapObject(chests[index]->Object(), {0, 80});
    }

    static ChestOpeningMetaMiniGameManager& Room() {
        // The cast on a reference throws std::bad_cast for another type of manager; the pointer is
        // dereferenced first, so the room has to exist.
        return dynamic_cast<ChestOpeningMetaMiniGameManager&>(*RewardedKeysManager::ChestOpeningMetaMiniGameManager());
    }
    static bool IsRoomShown() { return Scenes::FindObject("ChestRoom"); }
    static int FilledSlots() {
        auto& slots =
            GameManager::UIManager().GetOverlayUI<KeySlotsRect3DOverlayUI>(OverlayTypes::KeySlotsRect3DOverlayUI);
        return std::ranges::count_if(slots._keySlots,
                                     [](const auto& slot) { return slot->_activeKey->IsActiveInHierarchy(); });
    }
    // The room stops time and turns off the level's camera, so both have to be restored along with
    // its removal.
    static void ExpectLevelIsBack() {
        EXPECT_FALSE(IsRoomShown());
        EXPECT_EQ(Clock::TimeScale(), 1);
        EXPECT_EQ(Camera::Main(), Game().MiniGameCamera().Get());
    }

    std::vector<int> _payouts;
};

TEST_F(KeysTest, EachLevelGivesOneKeyWhetherTappedOrLeftAndARestartGivesNoSecond) {
    // A saved count of -4 has to act as 0, so that the first key fills one slot.
    StartWithKeys(-4);
    TapObject("KeyBubble");
    RunSeconds(1.5);
    EXPECT_EQ(FilledSlots(), 1);
    Press("RestartButton");
    RunSeconds(0.2);
    // The restarted level has already given its key, so no bubble returns.
    EXPECT_FALSE(Scenes::FindObject("KeyBubble"));
    Game().FinishMiniGame(true);
    RunUntil([] { return LevelManager::Session()->LevelNumber() == 2 && Scenes::FindObject("KeyBubble"); });
    EXPECT_EQ(GameDataManager::KeyCount(), 1);

    Game().FinishMiniGame(false);
    // Left untapped, the bubble still gives its key as the level ends, which makes the saved count
    // 2 below.
    EXPECT_NEAR(SecondsUntil([&] { return _completions.size() == 2; }), 0.1 + 0.5, kSlack);
    EXPECT_EQ(Settings::GetInt(kKeysKey), 2);
}

TEST_F(KeysTest, AGameWithKeysOfItsOwnHasNoBubbleButItsKeysCount) {
    // Replaces the fixture's games before the start; a game that collects keys itself gets no
    // bubble, and its CollectKey fills the same slots.
    _games = {BlankGame(MiniGameTypes::PopIt, {.HasOwnKeyCollectionImplementation = true})};
    StartWithKeys(1);
    EXPECT_FALSE(Scenes::FindObject("KeyBubble"));
    Game().CollectKey(NewObject());
    RunSeconds(1.5);
    EXPECT_EQ(FilledSlots(), 2);
    Game().CollectKey(NewObject());
    EXPECT_TRUE(RunUntil(IsRoomShown, 1));
}

TEST_F(KeysTest, TheThirdKeyStopsPlayForTheRoomAndAFullSetInTheSaveOpensItAtTheStart) {
    // Two needs one more key from the bubble; 3 and 50 are full sets already, so the room opens
    // without a tap.
    for (const int stored : {2, 3, 50}) {
        SCOPED_TRACE(stored);
        Restart();
        // Settings outlast Restart, so the record that this level gave its key must be cleared for
        // each round.
        Settings::SetInt("THISLEVELCOLLECTEDKEYCOUNT", 0);
        StartWithKeys(stored);
        if (stored < 3) {
            EXPECT_EQ(FilledSlots(), stored);
            TapObject("KeyBubble");
            EXPECT_NEAR(SecondsUntil(IsRoomShown), 0.5, kSlack);
        } else {
            EXPECT_TRUE(RunUntil(IsRoomShown, 0.5));
        }
        EXPECT_EQ(Clock::TimeScale(), 0);
        EXPECT_FALSE(Game().MiniGameCamera()->IsLive());
        EXPECT_FALSE(Scenes::FindObject("RestartButton"));

        RunSeconds(1.5);
        TapChests(0, 3);
        RunSeconds(1);
        // Three chests empty the count even from 50, so a surplus does not lead to a second visit.
        EXPECT_EQ(GameDataManager::KeyCount(), 0);
        Press("NoThanksButton");
        EXPECT_NEAR(SecondsUntil(std::not_fn(IsRoomShown)), 0.5, kSlack);
        ExpectLevelIsBack();
        EXPECT_EQ(FilledSlots(), 0);
        EXPECT_FALSE(Scenes::FindObject("KeyBubble"));
    }
}

TEST_F(KeysTest, AThirdKeyLeftToTheEndHoldsTheLevelUntilASecondAfterTheRoom) {
    StartWithKeys(2);
    Game().FinishMiniGame(true);
    // The key left over is collected first, then the room takes its 0.5 s to appear.
    EXPECT_NEAR(SecondsUntil(IsRoomShown), 1.1 + 0.5, kSlack);
    RunSeconds(5);
    Room().ChestGameFinished.Raise();
    // The sum is 0.5 s for the room to close, the second of waiting, and the usual 0.5 s before a
    // completion. Had the level ended during the five seconds above, the wait would be 0.
    EXPECT_NEAR(SecondsUntil([&] { return !_completions.empty(); }), 0.5 + 1 + 0.5, 2 * kSlack);
    EXPECT_THAT(_completions, ElementsAre(true));
}

TEST_F(KeysTest, ChestsPayOnceEvenWhenTheRoomClosesOnThem) {
    EnterRoom();
    TapChests(0, 1);
    // Chest 0 is tapped a second time while opening, so three taps may give just two payouts.
    TapChests(0, 2);
    EXPECT_THAT(_payouts, IsEmpty());
    RunSeconds(1);
    EXPECT_THAT(_payouts, SizeIs(2));

    // One key is left for two chests, so one of them pays.
    TapChests(2, 2);
    Room()._noThanksButton->Clicked.Raise();
    Room()._noThanksButton->Clicked.Raise();
    // Three requests to close arrive while that chest is still opening; it must still pay, and the
    // close is reported once.
    Room().Close();
    RunSeconds(2);
    ASSERT_THAT(_payouts, AllOf(SizeIs(3), Each(AllOf(Ge(50), Le(500)))));
    // A payout can go to either kind of money, so it is the sum of both that has to match.
    EXPECT_EQ(GameDataManager::Score() + GameDataManager::SecondaryScore(), _payouts[0] + _payouts[1] + _payouts[2]);
    EXPECT_EQ(RewardedKeysManager::SessionScoreOnlyNonRewarded(), GameDataManager::Score());
    EXPECT_EQ(EventCount("UI_Screen_ChestRoom_Close"), 1);
}

TEST_F(KeysTest, ThePraiseForAChestStaysInTheBarAboveTheHeadingAndBesideTheLevel) {
    EnterRoom();
    for (int chest = 0; chest < static_cast<int>(std::size(kWindows)); ++chest) {
        const glm::ivec2 window = kWindows[chest];
        Screen::SetWindowSize(window);
        RunSeconds(0.5);
        // Past the first row, which holds the chest that an advertisement opens.
        TapChests(3 + chest, 1);
        const Rect praise = ShownPraise();
        // Screen y grows upwards, so the praise's lower edge has to be above the heading's upper
        // edge.
        EXPECT_GT(praise.min.y, ScreenRect(*Room().Object().Find("Banner")).max.y) << window.y;
        EXPECT_LT(praise.max.x, ScreenRect(*Scenes::FindObject("Level")).min.x) << window.y;
        EXPECT_LE(praise.max.y, Screen::Height()) << window.y;
        EXPECT_GE(praise.min.x, 0) << window.y;
        RunSeconds(2);
    }
}

TEST_F(KeysTest, AStopAtAnyMomentOfAVisitKeepsEveryKeyWhoseChestHasNotPaid) {
    struct Moment {
        const char* name;
        std::function<void()> play;
        // Keys expected in the save after the kill: three less the chests that had paid.
        int keysLeft;
    };
    // Chests pay half a second after their tap.
    const auto open = [this](int paid, int opening) {
        // The first group gets a full second and pays; the second is cut off after 0.2 s, before
        // its payout. So open(2, 1) leaves 3 - 2 = 1 key.
        EnterRoom();
        TapChests(0, paid);
        RunSeconds(1);
        TapChests(paid, opening);
        RunSeconds(0.2);
    };
    const std::vector<Moment> moments = {
        {"as the room opens",
         [this] {
             StartWithKeys(2);
             TapObject("KeyBubble");
             RunSeconds(0.2);
         },
         3},
        {"in the open room", [&] { open(0, 0); }, 3},
        {"as a chest opens", [&] { open(0, 1); }, 3},
        {"once a chest has paid", [&] { open(1, 0); }, 2},
        {"as the last chest opens", [&] { open(2, 1); }, 1},
        {"once every chest has paid", [&] { open(3, 0); }, 0},
        {"as the room closes",
         [&] {
             open(3, 0);
             Press("NoThanksButton");
             RunSeconds(0.2);
         },
         0},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        _payouts.clear();
        const int paid = KilledRun([&] {
            // Money from the previous moment is cleared, so the total afterwards equals what this
            // run paid.
            Settings::SetInt("__SCORESAVEKEY__", 0);
            Settings::SetInt("__SECONDARYSCOREKEY__", 0);
            Settings::SetInt("THISLEVELCOLLECTEDKEYCOUNT", 0);
            moment.play();
            return std::accumulate(_payouts.begin(), _payouts.end(), 0);
        });
        ASSERT_GE(paid, 0);
        _payouts.clear();
        // Writes back the count just read, so starting again leaves the saved keys unchanged.
        StartWithKeys(GameDataManager::KeyCount());
        EXPECT_EQ(GameDataManager::KeyCount(), moment.keysLeft);
        EXPECT_EQ(GameDataManager::Score() + GameDataManager::SecondaryScore(), paid);
        EXPECT_FALSE(Scenes::FindObject("KeyBubble"));
        const bool roomIsBack = RunUntil(IsRoomShown, 1);
        // The room returns just for a full set, which means that no chest had paid.
        EXPECT_EQ(roomIsBack, moment.keysLeft == 3);
        if (!roomIsBack) {
            EXPECT_EQ(FilledSlots(), moment.keysLeft);
            continue;
        }
        RunSeconds(1.5);
        TapChests(0, 4);
        RunSeconds(1);
        ASSERT_THAT(_payouts, SizeIs(3));
        EXPECT_EQ(GameDataManager::Score() + GameDataManager::SecondaryScore(),
                  paid + std::accumulate(_payouts.begin(), _payouts.end(), 0));
        EXPECT_EQ(GameDataManager::KeyCount(), 0);
    }
}

TEST_F(KeysTest, ARestartOrAFinishAtAnyPointOfAVisitGivesTheLevelBack) {
    for (const bool restarts : {true, false}) {
        // Opening, open, and closing.
        for (const double seconds : {0.2, 0.48, 1.0, 1.6}) {
            SCOPED_TRACE(fmt::format("{} after {} s", restarts ? "restart" : "finish", seconds));
            Restart();
            Settings::SetInt("THISLEVELCOLLECTEDKEYCOUNT", 0);
            StartWithKeys(2, {"Ga3"});
            TapObject("KeyBubble");
            // Unscaled, because game time stands still in the room. It closes the room at 1.5 s,
            // so the round at 1.6 s acts during the closing; 0.2 and 0.48 act before the room
            // appears at about 0.5 s.
            Delay(*this, 1.5f, [] { Room().ChestGameFinished.Raise(); }).Unscaled();
            RunSeconds(seconds);
            restarts ? GamePanelUI::RestartLevelClicked.Raise() : Game().FinishMiniGame(false);
            RunSeconds(2.5 - seconds);
            if (!restarts) {
                // The reward game waits for the room, whose closing would otherwise relight it.
                EXPECT_EQ(Clock::TimeScale(), 0);
                const auto rewardGame = GameManager::MicroGameSystemManager().CurrentMicroGameManager;
                EXPECT_EQ(RenderSettings::Current().sky, rewardGame->Lighting().CustomSkyBox);
                // The reward game holds time at 0 as well, so it has to go before the level can be
                // checked.
                rewardGame->DeActivateMicroGame();
            }
            ExpectLevelIsBack();
        }
    }
}

TEST_F(KeysTest, BubblesStayInThePartOfTheScreenThatTheLevelShowsAndTheSlotsStayBesideTheBar) {
    GameConfig::SetPrimaryMoneyBubbleGames({"G"});
    StartWithKeys(0);
    for (const char* name : {"RestartButton", "VibrationButton", "KeyBubble", "MoneyBubble"}) {
        ASSERT_TRUE(Scenes::FindObject(name)) << name;
    }
    const auto boxOf = [](const char* name) { return ScreenRect(*Scenes::FindObject(name)); };
    for (const glm::ivec2& window : kWindows) {
        Screen::SetWindowSize(window);
        // Long enough to end a leg that was aimed before the change.
        RunSeconds(30);
        const Camera& camera = *Camera::OnScreen().back();
        const auto onScreen = [&](const char* name) {
            return Vector2(camera.WorldToScreenPoint(Scenes::FindObject(name)->Position()));
        };
        EXPECT_THAT(onScreen("KeySlot"), IsNear(Vector2(1000, Screen::Height() - 230), 30)) << window.y;

        // What the level does not show: the top bar and a game's own bar below it, the side buttons, the key slots,
        // the banner.
        const float barBottom = Screen::Height() - kGameBarBelowTop;
        std::vector<Rect> buttons;
        for (const char* button : {"RestartButton", "VibrationButton", "SoundButton", "StudioButton"}) {
            // The studio's button shows only where recording is on.
            if (Scenes::FindObject(button)) buttons.push_back(boxOf(button));
        }
        // Slots are kept as squares 82 pixels wide round their centres, in the same list as the
        // buttons.
        for (const auto& slot : Scenes::Find<KeySlotsRect3DOverlayUI>(true)->_keySlots) {
            const Vector2 middle(camera.WorldToScreenPoint(slot->Object().Position()));
            buttons.push_back({middle - 41.0f, middle + 41.0f});
        }
        const float bannerTop = kBannerHeight;
        for (const char* bubble : {"KeyBubble", "MoneyBubble"}) {
            const SceneObject& object = *Scenes::FindObject(bubble);
            // Turns world units into pixels: a world radius of 0.1 divided by 1/960 is 96 pixels.
            const float radius = object.Require<SphereCollider>().Radius * object.WorldScale().x / kWorldPerPixel;
            // Starts inside out, so that the first sample sets both corners.
            Rect reach{Vector2(1e4f), Vector2(0)};
            // 480 steps of 0.25 s follow each bubble for two minutes per window size.
            for (int step = 0; step < 480; ++step) {
                RunSeconds(0.25);
                const Vector2 middle = onScreen(bubble);
                reach.min = glm::min(reach.min, middle - radius);
                reach.max = glm::max(reach.max, middle + radius);
                for (const Rect& button : buttons) {
                    // The clamp gives the button's nearest point to the bubble's centre; closer
                    // than the radius means overlap, and a centre inside the button gives 0.
                    ASSERT_GE(glm::distance(glm::clamp(middle, button.min, button.max), middle), radius)
                        << bubble << " at " << window.y << " after " << step / 4.0 << " s";
                }
            }
            EXPECT_GT(reach.min.y, bannerTop) << bubble << " at " << window.y;
            EXPECT_LT(reach.max.y, barBottom) << bubble << " at " << window.y;
            // It roams that part, not a corner of it: the whole width, which the columns leave below them, and much of
            // the height, as at 3:4 the toy and the hint's strokes fill the middle above the columns' foot.
            EXPECT_GT(reach.Size().x, Screen::Width() * 0.9f) << bubble << " at " << window.y;
            EXPECT_GT(reach.Size().y, (barBottom - bannerTop) * 0.5f) << bubble << " at " << window.y;
        }
    }
}

TEST_F(KeysTest, TheConfettiThatCoversTheCutIntoTheRoomAndBackEndsWithTheCut) {
    const auto confetti = [] { return Scenes::FindObject("HeavenParticles") != nullptr; };
    StartWithKeys(2);
    TapObject("KeyBubble");
    // Confetti has to appear before the room does and be gone by the time the room is first seen.
    ASSERT_TRUE(RunUntil(confetti));
    ASSERT_TRUE(RunUntil(IsRoomShown));
    EXPECT_FALSE(confetti());

    RunSeconds(1.5);
    TapChests(0, 3);
    RunSeconds(1.5);
    Press("NoThanksButton");
    ASSERT_TRUE(RunUntil(confetti));
    ASSERT_TRUE(RunUntil([] { return !IsRoomShown(); }));
    EXPECT_FALSE(confetti());
}

TEST_F(KeysTest, MoneyGainedShowsBetweenTheMoneyAndTheBarAndClearOfTheKeySlots) {
    StartWithKeys(0);
    for (const glm::ivec2& window : kWindows) {
        Screen::SetWindowSize(window);
        RunSeconds(0.5);
        // Triggers the animation directly, without earning money, and measures it 0.4 s in.
        Scenes::FindObject("Money")->Require<Animator>().SetTrigger("Gain");
        RunSeconds(0.4);
        const Camera& camera = *Camera::OnScreen().back();
        const Rect gain = ScreenRect(*Scenes::FindObject("Gain"));
        const auto slots = Scenes::FindAll<KeySlotRect3DOverlayUIElement>();
        ASSERT_THAT(slots, SizeIs(3));
        for (const auto* slot : slots) {
            const Vector2 middle(camera.WorldToScreenPoint(slot->Object().Position()));
            EXPECT_LT(gain.max.x, middle.x - 41) << window.y;
        }
        EXPECT_LT(gain.max.y, ScreenRect(*Scenes::FindObject("Money")).min.y) << window.y;
        // 308 - 84 puts the limit 224 pixels below the top of the screen.
        EXPECT_GT(gain.min.y, Screen::Height() - kGameBarBelowTop + 84) << window.y;
    }
}

TEST_F(KeysTest, AMoneyBubblePaysForItsOwnAdvertisementAndNeverOutlivesTheLevel) {
    GameConfig::SetPrimaryMoneyBubbleGames({"G"});
    GameConfig::SetSecondaryMoneyBubbleGames({"G"});
    StartGame({"Ga", "Da"});
    // Neither an advertisement from another placement nor one that ends with CLOSE may pay, so the
    // score is still 0 before the one that counts.
    EndAd("Elsewhere");
    EndAd(kCoinBubble, AdResult::CLOSE);
    EXPECT_EQ(GameDataManager::Score(), 0);
    EndAd(kCoinBubble);
    RunSeconds(1);
    EXPECT_THAT(std::pair(GameDataManager::Score(), GameDataManager::SecondaryScore()), Pair(500, 0));
    EXPECT_THAT(UIManager::ActiveOverlayTypes(),
                AllOf(Contains(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI),
                      Not(Contains(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI))));

    Game().FinishMiniGame(true);
    RunSeconds(6);
    EXPECT_FALSE(Scenes::FindObject("MoneyBubble"));
}

}  // namespace
