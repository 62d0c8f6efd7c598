/*
 * Turns changes of money into what the player sees, hears and feels: a running counter, a gain or
 * loss text, phrases, a jingle and vibration. The score handlers update the counter first and then
 * choose small feedback, which starts at once, or large feedback, which waits for a delay in
 * ScheduleLargeFeedback. The field _playing names the large feedback that began last; it is set
 * here and cleared by animation events wired on opening. The counter expects the session's score
 * to include the change already.
 */
#include "core/managers/level_manager.h"
#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "core/utilities/extensions.h"
#include "engine/animation/animator.h"
#include "engine/canvas/text.h"
#include "ui/panels/game_panel_ui.h"

namespace UI::Panels {
namespace {

constexpr float kCountSeconds = 0.85f;
// Waits between a score change and the start of its large feedback, in unscaled seconds.
constexpr float kHeavenPositiveSeconds = 0.7f;
constexpr float kHellPositiveSeconds = 0.5f;
constexpr float kNegativeSeconds = 0.3f;
constexpr float kJingleVolume = 0.8f;
constexpr float kCheerSeconds = 1;
constexpr float kCheerPulsesPerSecond = 5;

bool HasSmall(FeedbackType feedback) {
    return feedback == FeedbackType::SmallFeedback || feedback == FeedbackType::SmallAndLargeFeedback;
}

bool HasLarge(FeedbackType feedback) {
    return feedback == FeedbackType::LargeFeedback || feedback == FeedbackType::SmallAndLargeFeedback;
}

void Cheer() {
    VibrationManager::TriggerVibration(HapticTypes::MediumImpact, kCheerSeconds, kCheerPulsesPerSecond, true);
}

void ShowAndTrigger(Animator& animator, const std::string& trigger) {
    // The object may have been switched off by CloseAllFeedbackAnimators or HideSmallFeedback, so
    // it is activated before it gets its trigger.
    animator.Object().SetActive(true);
    animator.SetTrigger(trigger);
}

}  // namespace

// Apart from None, the feedback type makes no difference here: a score above zero gets the small
// positive feedback and the rest the large negative one. Zero counts as a failure, unlike in the
// two handlers below.
void GamePanelUI::OnLevelSessionScored(int score, FeedbackType feedbackTypes) {
    HeavenScoreTextChange(score, true);
    if (feedbackTypes == FeedbackType::None) return;
    score > 0 ? ShowSmallHeavenPositiveFeedback() : ShowLargeHeavenNegativeFeedBack();
    SoundManager::PlayOneShot(score > 0 ? SoundTypes::LevelCompleted : SoundTypes::LevelFailed, 1, true, false,
                              kJingleVolume);
}

void GamePanelUI::OnNonMiniGameRelatedScoreUpdated(int score, bool showTextChange, FeedbackType feedbackTypes) {
    HeavenScoreTextChange(score, showTextChange);
    // A loss has no small form, so a negative score with SmallFeedback changes only the texts.
    if (score >= 0 && HasSmall(feedbackTypes)) ShowSmallHeavenPositiveFeedback();
    if (HasLarge(feedbackTypes)) score >= 0 ? ShowLargeHeavenPositiveFeedBack() : ShowLargeHeavenNegativeFeedBack();
}

void GamePanelUI::OnLevelSessionSecondaryScored(int score, FeedbackType feedbackTypes) {
    HellScoreTextChange(score, true);
    if (score >= 0 && HasSmall(feedbackTypes)) ShowSmallHellPositiveFeedback();
    if (HasLarge(feedbackTypes)) score >= 0 ? ShowLargeHellPositiveFeedBack() : ShowLargeHellNegativeFeedBack();
}

// A gain shows its text even when showTextChange is false; the flag matters only for scores below
// 1. A session must exist, as its score is read without a check.
void GamePanelUI::HeavenScoreTextChange(int score, bool showTextChange) {
    _heavenScoreTween.Cancel();
    if (score >= 1) {
        _gainedPrimaryScoreText->text = fmt::format("+{}", score);
        _heavenScoreAnimator->SetTrigger("Gain");
    } else if (showTextChange) {
        // llabs widens to long long, so even the lowest int has a magnitude.
        _lostPrimaryScoreText->text = fmt::format("-{}", std::llabs(score));
        _heavenScoreAnimator->SetTrigger("Loss");
    }
    // In doubles, as a float cannot hold a large sum of money exactly.
    const auto count = [this, score, target = LevelManager::Session()->Score()](float progress) {
        // Counts from the total before the change up or down to the current one. With a total of
        // 150 after a gain of 50, it shows 100 at the start, 125 halfway and 150 at the end. The
        // target is captured once, so a later change needs a new count.
        _currentPrimaryScoreText->text = std::to_string(Saturated(target - score * (1.0 - progress)));
    };
    _heavenScoreTween = Tween::Value(*this, 0.0f, 1.0f, kCountSeconds, count).Unscaled();
}

void GamePanelUI::ShowSmallHeavenPositiveFeedback() {
    // An active particle object means that the last small feedback is still running, so the phrase
    // and the vibration are skipped too. HideSmallFeedback opens the way again.
    if (_heavenSmallFeedbackParticle->Object().IsActive()) return;
    ShowPositivePhrase();
    ShowAndTrigger(*_heavenSmallFeedbackParticle, "Play");
    Cheer();
}

void GamePanelUI::ShowLargeHeavenPositiveFeedBack() {
    // The vibration comes at once, while the phrase waits for the delay; neither happens if this
    // feedback is already playing.
    if (ScheduleLargeFeedback(LargeFeedback::HeavenPositive, _heavenPositiveDelay, kHeavenPositiveSeconds,
                              [this] { ShowPositivePhrase(); })) {
        VibrationManager::Vibrate(HapticTypes::Success);
    }
}

void GamePanelUI::ShowLargeHeavenNegativeFeedBack() {
    ScheduleLargeFeedback(LargeFeedback::HeavenNegative, _heavenNegativeDelay, kNegativeSeconds, [this] {
        _heavenNegativeFeedbackText->text = Extensions::PickRandom(_heavenNegativeFeedbacks).value_or("");
        ShowAndTrigger(*_heavenNegativeFeedbackAnimator, "Fail");
    });
}

void GamePanelUI::ShowSmallHellPositiveFeedback() {
    Cheer();
}

void GamePanelUI::ShowLargeHellPositiveFeedBack() {
    if (ScheduleLargeFeedback(LargeFeedback::HellPositive, _hellPositiveDelay, kHellPositiveSeconds)) {
        VibrationManager::Vibrate(HapticTypes::Success);
    }
}

void GamePanelUI::ShowLargeHellNegativeFeedBack() {
    ScheduleLargeFeedback(LargeFeedback::HellNegative, _hellNegativeDelay, kNegativeSeconds);
}

// Each kind has its own delay, so different kinds can wait side by side, and the one that begins
// later replaces the other. A repeat during the wait starts the wait afresh: with 0.3 seconds,
// calls at 0 and 0.2 give one show at 0.5. Both calls return true.
bool GamePanelUI::ScheduleLargeFeedback(LargeFeedback kind, Tween& delay, float seconds, Action show) {
    if (_playing == kind) return false;
    delay.Cancel();
    const Action begin = [this, kind, show = std::move(show)] {
        // Set only when the show begins, so a feedback that is still waiting does not block its
        // own kind.
        _playing = kind;
        // This must precede show, which activates one of the animators that are switched off here.
        CloseAllFeedbackAnimators();
        if (show) show();
    };
    delay = Delay(*this, seconds, begin).Unscaled();
    return true;
}

void GamePanelUI::ShowPositivePhrase() {
    // With no phrases to pick from, the text is blank.
    _heavenPositiveFeedbackText->text = Extensions::PickRandom(_heavenPositiveFeedbacks).value_or("");
    ShowAndTrigger(*_heavenPositiveFeedbackAnimator, "Success");
}

// Leaves _playing alone, since the start of a feedback calls this just after setting it.
void GamePanelUI::CloseAllFeedbackAnimators() {
    _heavenPositiveFeedbackAnimator->Object().SetActive(false);
    _heavenNegativeFeedbackAnimator->Object().SetActive(false);
}

void GamePanelUI::HideSmallFeedback() {
    _heavenSmallFeedbackParticle->Object().SetActive(false);
}

}  // namespace UI::Panels
