#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <span>

#include "playtest/playtest.h"
#include "playtest/script.h"

/// A movement of the tutorial hand, as its line of the trace gives it.
struct HandMovement {
    /// Real seconds since the start of the run.
    double time = 0;
    std::string action;
    Vector2 from;
    Vector2 to;
    float seconds = 0;
    bool loop = false;
};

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
    bool RunUntil(const std::function<bool()>& done, double limitSeconds = 30,
                  double frameSeconds = Playtest::kFrameSeconds);

    /// Presses at the first point, moves through the others in `framesEach` frames for each, and lifts.
    void Drag(const std::vector<Vector2>& path, int framesEach = 10);
    /// Presses at `from` and moves straight to `to` in `seconds`, in frames of `frameSeconds`; the finger stays down.
    void Stroke(Vector2 from, Vector2 to, double seconds, double frameSeconds = Playtest::kFrameSeconds);

    /// Whether this run's first level was won, or nothing if it has not ended after `limitSeconds` more.
    std::optional<bool> RunToOutcome(double limitSeconds);
    /// The same for a level that a bot plays from its start.
    std::optional<bool> Outcome(LevelIDs level, BotKind bot, double limitSeconds = 90);
    /// Each level is won by the `win` bot, and the first is not ended by the `idle` one.
    void ExpectWonByTouchAlone(std::initializer_list<LevelIDs> levels);

    /// The names of everything of this kind traced in this run.
    std::vector<std::string> Traced(Trace::Kind kind) const;

    /// One round of what the hand shows, as a player watching it sees it: of the show under way, or else of one that
    /// starts within `waitSeconds`, from its start until it starts over, or until and with its going. Nothing when it
    /// does not show.
    std::vector<HandMovement> WatchHand(double waitSeconds);
    /// Does with the finger what these movements of the hand show, at their pace, in frames of `frameSeconds`, played
    /// by the script player as `--script` plays a script. How many presses and taps that was.
    int CopyHand(std::span<const HandMovement> movements, double frameSeconds = Playtest::kFrameSeconds);
    /// Plays the game's level from its start, as the playtest does with `--trace`, until the hand has shown a whole
    /// round or `limitSeconds` have passed, and gives the round that the trace file holds.
    std::vector<HandMovement> TraceHand(const Options& game, double limitSeconds = 10);
    /// A script for a run from the start that waits for the round to start and then does what it shows, as `CopyHand`
    /// does.
    static std::string CopyGesture(std::span<const HandMovement> round);
    /// Starts on the game's level with a script in place of the bot, as `--script` does, and runs until the level is
    /// playable. The script is `steps`, one a line.
    void StartScript(const Options& game, const std::string& steps);
    /// A file of remote configuration: the shipped one with these values in place.
    static std::string ConfigWith(const nlohmann::json& values);
    /// The frame rate for which the games were tuned, and two slower devices'.
    static constexpr double kFrameRates[] = {60, 30, 10};

    std::optional<Playtest> _playtest;

private:
    /// Starts and runs until the level is playable.
    void StartPlaying(PlaytestOptions options);
    /// Moves the finger that is down from `from` to `to` in even steps, one a frame of `frameSeconds`, arriving on the
    /// last of `frames`.
    void Glide(Vector2 from, Vector2 to, long frames, double frameSeconds = Playtest::kFrameSeconds);
    void End();

    std::vector<Trace::Entry> _trace;
    std::vector<HandMovement> _hand;
};
