#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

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
    /// In frames of 1/60 s unless told otherwise, as a slower device draws them.
    void RunSeconds(double seconds, double frameSeconds = Playtest::kFrameSeconds);
    /// False when `done` still does not hold after `limitSeconds`.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds = 30);

    /// Presses at the first point, moves through the others in `framesEach` frames for each, and lifts.
    void Drag(const std::vector<Vector2>& path, int framesEach = 10);
    /// Presses at `from` and moves straight to `to` in `seconds`, in frames of `frameSeconds`; the finger stays down.
    void Stroke(Vector2 from, Vector2 to, double seconds, double frameSeconds = Playtest::kFrameSeconds);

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

    /// A movement of the tutorial hand, as a line of the trace file gives it.
    struct HandMovement {
        /// Real seconds since the start of the run.
        double time = 0;
        std::string action;
        Vector2 from;
        Vector2 to;
        float seconds = 0;
        bool loop = false;
    };
    /// Plays the game's level from its start, as the playtest does with `--trace`, until the hand has shown a whole
    /// looping gesture or `limitSeconds` have passed, and gives the hand's movements that the trace file holds.
    std::vector<HandMovement> TraceHand(const Options& game, double limitSeconds = 10);
    /// Starts on the game's level with a script in place of the bot, as `--script` does, and runs until the level is
    /// playable. The script is `steps`, one a line.
    void StartScript(const Options& game, const std::string& steps);
    /// A file of remote configuration: the shipped one with these values in place.
    static std::string ConfigWith(const nlohmann::json& values);
    /// The script steps that wait for the hand's first press and do what it shows from there to its lift: `down`,
    /// `wait`, `move` at the hand's pace and `up`.
    static std::string CopyGesture(const std::vector<HandMovement>& movements);
    /// The frame rate for which the games were tuned, and two slower devices'.
    static constexpr double kFrameRates[] = {60, 30, 10};

    std::optional<Playtest> _playtest;

private:
    /// Starts and runs until the level is playable.
    void StartPlaying(PlaytestOptions options);
    void End();

    std::vector<Trace::Entry> _trace;
};
