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
        EXPECT_EQ(GameTouches(3), "2 2 2 ") << liftedBeneath;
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
        // Pressed where it went down, as a grab must be.
        {"a drag", beside + Vector2(0, 130), 0.1, "down@960 up click "},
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

    // The same spot after a cover that nobody pressed is the game's, and so is a spot pressed long before its cover
    // went.
    for (const double pressedBefore : {0.1, 5.0}) {
        _game.events.clear();
        Cover();
        Press(kMiddle);
        Lift();
        RunSeconds(pressedBefore);
        Uncover();
        if (pressedBefore < 1) {
            Cover();
            Uncover();
        }
        Tap(beside);
        EXPECT_EQ(_game.events, "down@960 up click ") << pressedBefore;
    }
}

TEST_F(CoverTest, APressNearWhereTheWayOutOfACoverWasJustAfterItWentIsTheCoversAlone) {
    const Vector2 wayOut = kMiddle + Vector2(300, 600);
    const struct {
        const char* press;
        Vector2 at;
        double after;
        const char* game;
    } cases[] = {
        {"beside the way out", wayOut + Vector2(-50, 30), 0.1, ""},
        {"away from it", kMiddle, 0.1, "down@960 up click "},
        {"a moment later", wayOut, 0.6, "down@1560 up click "},
    };
    for (const auto& [press, at, after, game] : cases) {
        _game.events.clear();
        Cover();
        _cover->SetWayOut(wayOut);
        RunSeconds(3);
        Uncover();
        RunSeconds(after);
        Tap(at);
        EXPECT_EQ(_game.events, game) << press;
    }
}

TEST_F(CoverTest, AStrokeThatWaitedReachesTheGameWholeFromWhereItWentDown) {
    // Slowly, or quicker than a frame.
    for (const int framesPerStep : {1, 0}) {
        Cover();
        Press(kMiddle);
        Lift();
        Uncover();
        std::optional<Vector2> pressed;
        Vector2 travelled(0);
        const auto read = [&](int frames) {
            for (int frame = 0; frame < frames; ++frame) {
                RunFrames();
                for (const Touch& touch : Input::Touches()) {
                    if (touch.phase == Phase::Began) pressed = touch.position;
                    travelled += touch.delta;
                }
            }
        };
        Input::Feed::FingerDown(0, kMiddle);
        for (int step = 1; step <= 8; ++step) {
            Input::Feed::FingerMove(0, kMiddle + Vector2(0, step * 10.0f));
            read(framesPerStep);
        }
        Input::Feed::FingerUp(0);
        read(4);
        EXPECT_EQ(pressed, kMiddle) << framesPerStep;
        EXPECT_EQ(travelled, Vector2(0, 80)) << framesPerStep;
        RunSeconds(1);
    }
}

/// Notes each pointer event, with the finger's id.
struct PointerLog : Component, PointerHandler {
    void OnPointerDown(const PointerEventData& pointer) override { Note("down", pointer); }
    void OnPointerUp(const PointerEventData& pointer) override { Note("up", pointer); }
    void OnPointerClick(const PointerEventData& pointer) override { Note("click", pointer); }
    void OnPointerEnter(const PointerEventData& pointer) override { Note("enter", pointer); }
    void OnPointerExit(const PointerEventData& pointer) override { Note("exit", pointer); }
    void Note(const char* event, const PointerEventData& pointer) {
        events += fmt::format("{}{} ", event, pointer.pointerId);
    }

    std::string events;
};

TEST_F(CoverTest, AFingerThatWentDownWithThePressThatBroughtACoverIsHeardOfFromItsPressToItsLift) {
    _game.Object().SetActive(false);
    SceneObject& pad = Look::TouchArea(NewObject().Add<Canvas>(5).Object());
    PointerLog& log = pad.Add<PointerLog>();
    Input::Feed::FingerDown(0, kMiddle);
    Input::Feed::FingerDown(1, kMiddle + Vector2(200, 0));
    // The first press brings the cover, in the frame in which both went down.
    struct CoverOnPress : Component, PointerHandler {
        std::function<void()> cover;
        void OnPointerDown(const PointerEventData& pointer) override {
            if (pointer.pointerId == 0) cover();
        }
    };
    pad.Add<CoverOnPress>().cover = [this] { _cover.emplace(); };
    RunFrames();
    Input::Feed::FingerUp(0);
    Input::Feed::FingerUp(1);
    RunFrames(2);
    _cover.reset();
    RunFrames(2);
    EXPECT_EQ(log.events, "enter0 down0 enter1 down1 up0 exit0 up1 exit1 ");
}

}  // namespace
