/*
 * Plays the part of a social platform for one player, with the records kept in the settings.
 * `Activate` must come before a sign-in can succeed, and reports are recorded only while signed
 * in. Each report passes through `Accept`, which schedules the answer and tells the caller whether
 * to store the value. Scores, progress and steps each have a `Records`, a JSON object under its
 * own key that is loaded anew for every use.
 */
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/storage/settings.h"
#include "platform/local/json_document.h"
#include "platform/local/later.h"
#include "platform/social/social_sdk.h"
#include "platform/views/dialogs.h"

namespace {

/// Numbers by name, kept as one stored setting.
class Records {
public:
    explicit Records(std::string key) : _key(std::move(key)) {}

    template <class Number>
    std::optional<Number> Get(const std::string& name) const {
        const nlohmann::json all = Load();
        const auto found = all.find(name);
        return found != all.end() && found->is_number() ? std::optional(found->template get<Number>()) : std::nullopt;
    }

    template <class Number>
    void KeepBest(const std::string& name, Number value) {
        nlohmann::json all = Load();
        // With nothing kept, the value competes with itself, so a first score of -5 is kept as it
        // is. After 120, a report of 90 leaves 120 and one of 150 replaces it.
        all[name] = std::max(value, Get<Number>(name).value_or(value));
        // A name that is not valid UTF-8 would make `dump` throw; this handler replaces the bad
        // bytes instead.
        Settings::SetString(_key, all.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }

    void List(TextMap& rows, const std::string& unit) const {
        const nlohmann::json all = Load();
        for (const auto& [name, value] : all.items()) rows[name] = value.dump() + unit;
    }

private:
    // Missing, malformed and non-object settings all read as an empty object, which the next
    // `KeepBest` then writes over them.
    nlohmann::json Load() const {
        try {
            nlohmann::json all = JsonDocument::Read(Settings::GetString(_key));
            if (all.is_object()) return all;
        } catch (const std::runtime_error&) {
            // None kept yet.
        }
        return nlohmann::json::object();
    }

    std::string _key;
};

/// One player, on this device.
class LocalSocial final : public SocialSdk {
public:
    void Activate(bool debugLog) override {
        _active = true;
        if (debugLog) Log::Info("The local social platform is active");
    }

    void SignIn(const Tracked& owner, Answer onAnswer) override {
        Later(owner, [this, onAnswer] {
            // `_active` is read when the delayed call runs, so an `Activate` shortly after the
            // request still counts. Until then `IsSignedIn` gives the old state.
            _signedIn = _active;
            onAnswer(_signedIn);
        });
    }

    bool IsSignedIn() const override { return _signedIn; }
    void SignOut() override { _signedIn = false; }

    void ReportScore(const Tracked& owner, std::int64_t score, const std::string& board, Answer onAnswer) override {
        if (Accept(owner, true, onAnswer)) _scores.KeepBest(board, score);
    }

    void ReportProgress(const Tracked& owner, const std::string& achievement, double progress,
                        Answer onAnswer) override {
        // Progress is a percentage. NaN fails both comparisons and is refused.
        if (Accept(owner, progress >= 0 && progress <= 100, onAnswer)) _progress.KeepBest(achievement, progress);
    }

    void IncrementAchievement(const Tracked& owner, const std::string& achievement, int steps,
                              Answer onAnswer) override {
        if (!Accept(owner, steps > 0, onAnswer)) return;
        // `KeepBest` serves as a sum here: `steps` is positive, so the new total beats the old.
        // With 3 kept, 2 more steps store 5.
        _steps.KeepBest(achievement, _steps.Get<std::int64_t>(achievement).value_or(0) + steps);
    }

    void ShowLeaderboards() override {
        TextMap rows;
        _scores.List(rows, "");
        Dialogs::ShowList("Best scores", rows);
    }

    void ShowAchievements() override {
        TextMap rows;
        _progress.List(rows, "%");
        _steps.List(rows, " steps");
        Dialogs::ShowList("Achievements", rows);
    }

private:
    /// Answers a report, and tells whether to record it.
    bool Accept(const Tracked& owner, bool valid, const Answer& onAnswer) const {
        const bool accepted = valid && _signedIn;
        // The answer comes later, while the caller records at once, so the record is stored by the
        // time `onAnswer` runs.
        Later(owner, [onAnswer, accepted] { onAnswer(accepted); });
        return accepted;
    }

    bool _active = false;
    // Held in memory only: after a restart the player must sign in again, though the records are
    // still there.
    bool _signedIn = false;
    Records _scores{"Social.Scores"};
    Records _progress{"Social.Progress"};
    Records _steps{"Social.Steps"};
};

}  // namespace

std::unique_ptr<SocialSdk> SocialSdk::MakeLocal() {
    return std::make_unique<LocalSocial>();
}
