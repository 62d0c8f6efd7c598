#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/playtest.h"

/// The whole application, headless, played by a bot. A test fails if the game logs an error.
class PlaytestFixture : public testing::Test, public Tracked {
protected:
    PlaytestFixture();
    ~PlaytestFixture() override;

    /// Ends any run before and starts one, on a fresh data folder unless the options name one.
    void Start(PlaytestOptions options);
    /// Starts on a level and runs until it is playable.
    void StartLevel(LevelIDs level, BotKind bot = BotKind::Idle);
    void StartScene(const std::string& scene, BotKind bot = BotKind::Idle);
    void RunSeconds(double seconds);
    /// False when `done` still does not hold after `limitSeconds`.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds = 30);

    /// Presses at the first point, moves through the others in `framesEach` frames for each, and lifts.
    void Drag(const std::vector<Vector2>& path, int framesEach = 10);

    /// What the tutorial hand showed of one stroke: where it was on each frame while pressed, and the frames it then
    /// stayed lifted.
    struct ShownStroke {
        std::vector<Vector2> path;
        int liftedFrames = 0;
    };
    /// Watches the hand on the screen, as a player would, for one round of what it shows: from when it shows, within
    /// `waitSeconds`, until it starts over or hides. Nothing when it does not show.
    std::vector<ShownStroke> WatchHand(double waitSeconds);
    /// Does what the hand showed, at its pace. How many strokes that was.
    int CopyHand(const std::vector<ShownStroke>& strokes);

    /// Whether this run's first level was won, or nothing if it has not ended after `limitSeconds` more.
    std::optional<bool> RunToOutcome(double limitSeconds);
    /// The same for a level that a bot plays from its start.
    std::optional<bool> Outcome(LevelIDs level, BotKind bot, double limitSeconds = 90);
    /// Each level is won by the `win` bot, and the first is not ended by the `idle` one.
    void ExpectWonByTouchAlone(std::initializer_list<LevelIDs> levels);

    /// The names of everything of this kind traced in this run.
    std::vector<std::string> Traced(Trace::Kind kind) const;

    std::optional<Playtest> _playtest;

private:
    void End();

    std::vector<Trace::Entry> _trace;
};
