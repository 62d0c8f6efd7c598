#include "engine/canvas/canvas.h"
#include "engine/input/input.h"
#include "platform/look/look.h"
#include "support/engine_fixture.h"

namespace {

using Phase = Touch::Phase;

const Vector2 kMiddle{540, 960};

struct Recorder : Component, PointerHandler {
    void OnPointerDown(const PointerEventData& pointer) override {
        events += fmt::format("down@{} ", pointer.position.y);
    }
    void OnDrag(const PointerEventData&) override { moves += 1; }
    void OnPointerUp(const PointerEventData&) override { events += "up "; }
    void OnPointerClick(const PointerEventData&) override { events += "click "; }

    std::string events;
    int moves = 0;
};

/// A game that reads its fingers both ways, and a view that may cover it.
class CoverTest : public EngineFixture {
protected:
    CoverTest() { _view.Object().SetActive(false); }

    Recorder& AddPad(int depth) {
        SceneObject& pad = Look::TouchArea(NewObject().Add<Canvas>(depth).Object());
        return pad.Add<Recorder>();
    }

    /// Runs frames and gives what the game read of its fingers meanwhile, one phase a frame.
    std::string GameTouches(int frames = 1) {
        std::string read;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            for (const Touch& touch : Input::Touches()) {
                read += fmt::format("{}{} ", static_cast<int>(touch.phase), touch.delta == Vector2(0) ? "" : "+");
            }
        }
        return read;
    }

    /// The view comes and goes with its cover.
    void Cover() {
        _cover.emplace();
        _view.Object().SetActive(true);
    }
    void Uncover() {
        _cover.reset();
        _view.Object().SetActive(false);
    }

    void Press(Vector2 position) {
        Input::Feed::FingerDown(0, position);
        RunFrames();
    }
    void Lift() {
        Input::Feed::FingerUp(0);
        RunFrames();
    }

    Recorder& _game = AddPad(5);
    Recorder& _view = AddPad(9);
    std::optional<Input::Cover> _cover;
};

TEST_F(CoverTest, WhileACoverIsUpTheGameGetsNoTouchWhicheverWayItReadsThem) {
    Cover();
    Input::Feed::FingerDown(0, kMiddle);
    Input::Feed::FingerMove(0, kMiddle + Vector2(0, 300));
    EXPECT_EQ(GameTouches(3), "");
    Input::Feed::FingerUp(0);
    EXPECT_EQ(GameTouches(2), "");
    EXPECT_EQ(_view.events, "down@960 up click ");

    // A press on the view that outlasts it is still the view's.
    Input::Feed::FingerDown(0, kMiddle);
    RunFrames();
    Uncover();
    Input::Feed::FingerMove(0, kMiddle + Vector2(0, 300));
    EXPECT_EQ(GameTouches(3), "");
    Input::Feed::FingerUp(0);
    EXPECT_EQ(GameTouches(2), "");
    EXPECT_EQ(_game.events, "");
    EXPECT_EQ(_game.moves, 0);
}

TEST_F(CoverTest, AFingerDownWhenACoverCameGetsNothingUntilItLiftsAfterTheCoverHasGone) {
    // Lifted beneath the cover, or still down after it and moving on: either way it stands still for the game, then
    // lifts as cancelled once the cover has gone.
    for (const bool liftedBeneath : {true, false}) {
        _game.events.clear();
        Press(kMiddle);
        Cover();
        Input::Feed::FingerMove(0, kMiddle + Vector2(0, 300));
        if (liftedBeneath) Input::Feed::FingerUp(0);
        EXPECT_EQ(GameTouches(3), liftedBeneath ? "" : "2 2 2 ");
        Uncover();
        if (!liftedBeneath) {
            Input::Feed::FingerMove(0, kMiddle + Vector2(0, 600));
            EXPECT_EQ(GameTouches(2), "2 2 ");
            Input::Feed::FingerUp(0);
        }
        EXPECT_EQ(GameTouches(2), "4 ");
        EXPECT_EQ(_game.events, "down@960 up ") << liftedBeneath;
        EXPECT_EQ(_game.moves, 0);
    }

    // The mouse lifted beneath the view and pressed it again: the view has its click, and the game only its lift.
    _game.events.clear();
    Press(kMiddle);
    Cover();
    Lift();
    Press(kMiddle);
    Lift();
    Uncover();
    EXPECT_EQ(GameTouches(2), "4 ");
    EXPECT_EQ(_view.events, "down@960 up click ");
    EXPECT_EQ(_game.events, "down@960 up ");
}

TEST_F(CoverTest, OnlyAQuickTapWhereTheLastPressOnACoverWasIsTakenForASecondClick) {
    const Vector2 beside = kMiddle + Vector2(40, 0);
    const struct {
        const char* gesture;
        Vector2 to;
        double holdSeconds;
        const char* game;
    } cases[] = {
        {"a quick tap", beside, 0.1, ""},
        {"a tap that trembles", beside + Vector2(0, 10), 0.1, ""},
        {"a drag", beside + Vector2(0, 130), 0.1, "down@1090 up click "},
        {"a hold", beside, 0.8, "down@960 up click "},
    };
    for (const auto& [gesture, to, holdSeconds, game] : cases) {
        _game.events.clear();
        Cover();
        Press(kMiddle);
        Lift();
        Uncover();
        RunFrames(6);
        Press(beside);
        Input::Feed::FingerMove(0, to);
        RunSeconds(holdSeconds);
        Lift();
        EXPECT_EQ(_game.events, game) << gesture;
    }

    // The same spot after a cover that nobody pressed is the game's.
    _game.events.clear();
    Cover();
    Press(kMiddle);
    Lift();
    Uncover();
    Cover();
    Uncover();
    Tap(kMiddle);
    EXPECT_EQ(_game.events, "down@960 up click ");
}

}  // namespace
