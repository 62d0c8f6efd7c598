/*
 * Builds the panel over a running level: the menu, the money, the praise and pity phrases and a
 * burst of stars. Each `Add` function creates its objects and animators and stores them in the
 * fields of `GamePanelUI`, which sets the triggers and hears from the relays. Phrases and burst
 * start inactive, and a `PhraseSpot` on each picks the place anew whenever it is switched on. It
 * finds its neighbours by the names "Level", "Money" and "Banner", so these names must stay as
 * they are.
 */
#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "core/managers/micro_game_system_manager.h"
#include "core/managers/rewarded_keys_manager.h"
#include "engine/app/screen.h"
#include "engine/canvas/rect_transform.h"
#include "ui/panels/game_panel_ui.h"

namespace Content {
namespace {

/// The middle of the top bar, from the top of the screen.
constexpr float kBarY = -108;
constexpr float kLeftColumnX = 104;
constexpr float kSwitchSide = 92;
// Measured from the middle of the screen's top edge, with y pointing up.
const Vector2 kPhrasePosition{0, -470};
const Vector2 kPhraseSize{780, 220};
/// The largest phrase over a reward screen, whose heading, wheel pointer or chests sit where a level's phrase would:
/// there it goes into the top bar, at its left, above the heading.
constexpr float kTopBarPhraseScale = 0.5f;
/// Still readable.
constexpr float kLeastTopBarPhraseScale = 0.3f;
/// Game pixels that the phrase keeps from the screen's edge, the heading and what else is in the bar.
constexpr float kPhraseClearance = 16;

/// A small disc, with a full-size area to press, whose two looks are `on` and `off`.
Button& AddSwitch(SceneObject& parent, std::string name, float y, const char* onIcon, const char* offIcon,
                  Handle<SceneObject>& on, Handle<SceneObject>& off) {
    const Layout place = Layout::At(Anchor::kTopLeft, {82, y}, Vector2(kSwitchSide));
    Button& button = Look::IconButton(parent, std::move(name), place, onIcon);
    // The margin is added on either side, so the area to press is `kButtonSize` wide although the
    // disc is only 92.
    button.Object().Add<InputBlocker>().touchMargin = (Look::kButtonSize - kSwitchSide) / 2;
    // Relies on the icon button having a child named "Icon". The other look copies its layout, so
    // that the two lie exactly over each other.
    on = button.Object().Find("Icon");
    off = Look::Icon(button.Object(), "Off", Layout(on->Require<RectTransform>()), offIcon, Palette::kCoral).Object();
    return button;
}

void AddMenu(GamePanelUI& panel) {
    SceneObject& menu = AddElement(panel.Object(), "Menu");
    // Only the menu is listed as hideable; money, phrases and burst are its siblings and are not
    // hidden with it.
    panel._hideableObjects = {menu};
    panel._levelText = Look::Title(menu, "Level", Layout::At(Anchor::kTop, {0, kBarY}, {440, 120}), "", 78);
    panel._refreshLevelButton = Look::IconButton(
        menu, "RestartButton", Layout::At(Anchor::kTopLeft, {kLeftColumnX, kBarY}, Vector2(Look::kButtonSize)),
        Icons::kRestart);
    panel._vibrateButton = AddSwitch(menu, "VibrationButton", -266, Icons::kVibrationOn, Icons::kVibrationOff,
                                     panel._vibrateOn, panel._vibrateOff);
    panel._soundButton =
        AddSwitch(menu, "SoundButton", -402, Icons::kSoundOn, Icons::kSoundOff, panel._soundOn, panel._soundOff);
}

void AddMoney(GamePanelUI& panel) {
    SceneObject& money = AddElement(panel.Object(), "Money", Layout::At(Anchor::kTopRight, {-166, kBarY}, {264, 100}));
    SceneObject& pill = Look::Pill(money, "Pill", Layout::Fill()).Object();
    SceneObject& coin = Look::Icon(pill, "Coin", Layout::At(Anchor::kLeft, {52, 0}, {78, 78}), Icons::kCoin).Object();
    // The coin is 78 wide around x = 52 and so ends at 91; the amount starts at 94, just clear of
    // it.
    panel._currentPrimaryScoreText = Look::Label(pill, "Amount", Layout::Inset(94, 0, 22, 0), "0", 54);
    panel._currentPrimaryScoreText->wrap = false;

    // In the gap between the pill and the bar, far enough left that even "+1500" stays off the key slots' column.
    const Layout below = Layout::At(Anchor::kBottom, {-60, -33}, {170, 64});
    panel._gainedPrimaryScoreText = Look::Title(money, "Gain", below, "", 58);
    panel._gainedPrimaryScoreText->color = Palette::kYellow;
    panel._lostPrimaryScoreText = Look::Title(money, "Loss", below, "", 58);
    panel._lostPrimaryScoreText->color = Palette::kCoral.Lighter(0.2f);
    // Both texts start at scale 0, since no state has scaled them yet while the animator is in
    // "Idle".
    SceneObject& gain = panel._gainedPrimaryScoreText->Object().SetLocalScale(0);
    SceneObject& loss = panel._lostPrimaryScoreText->Object().SetLocalScale(0);

    // Pops up within 0.2 seconds, stays until 0.75 and is gone at 1, the end of either clip.
    const Keyframes<float> comeAndGo{{0, 0}, {0.2f, 1, Ease::OutBack}, {0.75f, 1}, {1, 0, Ease::InBack}};
    Animator& animator = AddUnscaledAnimator(money);
    animator.AddState("Idle");
    // Each of the two clips also sets the other text to scale 0. Without that, a loss soon after a
    // gain would leave the gain standing half faded in the same place.
    animator
        .AddState("Gain", AnimationClip(1)
                              .Scale(gain, comeAndGo)
                              .Position(gain, {{0, {0, -20, 0}}, {0.2f, {}, Ease::OutBack}})
                              .Scale(loss, {{0, 0}})
                              .Scale(coin, {{0, 1}, {0.12f, 1.4f}, {0.7f, 1, Ease::OutElastic}}))
        .OnTrigger("Gain");
    animator
        .AddState("Loss", AnimationClip(1)
                              .Scale(loss, comeAndGo)
                              .Position(loss, {{0, {0, 20, 0}}, {0.5f, {}, Ease::OutQuad}})
                              .Scale(gain, {{0, 0}})
                              .Scale(coin, {{0, 1}, {0.12f, 0.8f}, {0.4f, 1, Ease::OutBack}}))
        .OnTrigger("Loss");
    panel._heavenScoreAnimator = animator;
}

/// Puts a phrase, or its stars, where it covers nothing that matters on the screen it is shown over.
class PhraseSpot : public Component {
protected:
    // Runs at each showing, because a reward screen may have opened or closed since the last one.
    // With no such screen the phrase has its usual place and full size.
    void OnEnable() override {
        const SceneObject* heading = RewardScreenHeading();
        if (!heading) {
            Place(kPhrasePosition, 1);
            return;
        }
        // Left of the level's number where it shows, else left of the money.
        const SceneObject& panel = *Object().Parent();
        const SceneObject* title = panel.Find("Level");
        const SceneObject* money = panel.Find("Money");
        // When the level's number is hidden, its place in the bar is free and the phrase may reach
        // as far as the money.
        const SceneObject* neighbour = title && title->IsActiveInHierarchy() ? title : money;
        const float right = neighbour ? ScreenRect(*neighbour).min.x : Screen::Width();
        // Screen rectangles measure y from the bottom; this turns the heading's upper edge into a
        // distance from the top.
        const float headingTop = Screen::Height() - ScreenRect(*heading).max.y;
        // The phrase must fit both the width up to its neighbour and the height above the heading,
        // with clearance on either side. With `right` at 400 and `headingTop` at 150 the limits
        // are 368 / 780 = 0.47 and 118 / 220 = 0.54, so the scale is 0.47.
        const float fit = std::min({kTopBarPhraseScale, (right - 2 * kPhraseClearance) / kPhraseSize.x,
                                    (headingTop - 2 * kPhraseClearance) / kPhraseSize.y});
        // The least scale wins over the fit, so in a very narrow gap the phrase stays readable
        // rather than keeping its clearance.
        const float scale = std::max(fit, kLeastTopBarPhraseScale);
        const Vector2 size = kPhraseSize * scale;
        // Level with the bar's middle, or higher if the heading would come too close. In the
        // example the phrase is 104 high, so its middle is at 150 - 16 - 52 = 82 instead of 108.
        const float fromTop = std::min(-kBarY, headingTop - kPhraseClearance - size.y / 2);
        // The offset counts from the middle of the screen, so half the width is taken off to put
        // the left edge at the clearance.
        Place({kPhraseClearance + size.x / 2 - Screen::Width() / 2, -fromTop}, scale);
    }

private:
    /// The heading of the chest room or of a reward game, if one is on show.
    static const SceneObject* RewardScreenHeading() {
        // The chest room is asked first, then the reward game. If the one on show has no "Banner",
        // the result is null and the phrase takes its usual place.
        const Handle<ChestRoom> room = RewardedKeysManager::ChestOpeningMetaMiniGameManager();
        if (room && room->Object().IsActiveInHierarchy()) return room->Object().Find("Banner");
        const Handle<MicroGameSystemManager> host = MicroGameSystemManager::Instance();
        const bool overRewardGame =
            host && host->CurrentMicroGameManager && host->CurrentMicroGameManager->Object().IsActiveInHierarchy();
        return overRewardGame ? host->CurrentMicroGameManager->Object().Find("Banner") : nullptr;
    }

    // Scales the object itself, while the clips scale its children. The two multiply, so an
    // animation does not undo the fitted size.
    void Place(Vector2 offset, float scale) {
        Object().Require<RectTransform>().offset = offset;
        Object().SetLocalScale(scale);
    }
};

/// Stars that fly out from behind the phrase.
void AddSmallBurst(GamePanelUI& panel) {
    constexpr int kPieces = 16;
    constexpr float kSeconds = 0.85f;
    SceneObject& burst = AddElement(panel.Object(), "Burst", Layout::At(Anchor::kTop, kPhrasePosition, {0, 0}));
    // Switched off before `PhraseSpot` is added, so that it does not look for its place while the
    // panel is still being built.
    auto& relay = burst.SetActive(false).Add<AnimEventTriggerDetector>();
    burst.Add<PhraseSpot>();
    AnimationClip play(kSeconds);
    for (int index = 0; index < kPieces; ++index) {
        const bool isStar = index % 2 == 0;
        // The shift of 0.4 steps keeps pieces off the exact horizontal and vertical; the first
        // flies at 9 degrees.
        const float angle = Math::kTau * (static_cast<float>(index) + 0.4f) / kPieces;
        // Ends on a wide ellipse, with the sparkles on a smaller one inside it: they get 351 by
        // 179 where stars get 450 by 230.
        const Vector3 reach = Vector3(std::cos(angle) * 450, std::sin(angle) * 230, 0) * (isStar ? 1 : 0.78f);
        SceneObject& piece = Look::Icon(burst, "Piece", Layout::Centered(Vector2(isStar ? 84 : 64)),
                                        isStar ? Icons::kStar : Icons::kSparkle)
                                 .Object();
        play.Position(piece, {{0, reach * 0.2f}, {kSeconds, reach, Ease::OutQuart}})
            .Scale(piece.SetLocalScale(0), {{0, 0}, {0.12f, 1}, {0.5f, 1}, {kSeconds, 0}})
            .Rotation(piece, Spin(0, reach.x > 0 ? -160 : 160, 0, kSeconds, Ease::OutQuad));
    }
    Animator& animator = AddUnscaledAnimator(burst);
    animator.AddState("Idle");
    // The relay reports the end only after every piece has shrunk to nothing.
    animator.AddState("Play", play.Call(kSeconds, relay.Sender("Finished"))).OnTrigger("Play");
    panel._heavenSmallFeedbackParticle = animator;
    panel._heavenSmallFeedbackParticleAnimEventTrigger = relay;
}

// What `AddPhrase` made, for the caller to store in the matching fields of the panel.
struct Phrase {
    Handle<Text> text;
    Handle<Animator> animator;
    Handle<AnimEventTriggerDetector> relay;
};

// `trigger` names the object, the state and the trigger that starts it. `wobble` should end within
// the 1.3 seconds of the clip, as both callers' do.
Phrase AddPhrase(SceneObject& parent, const std::string& trigger, Color color, Keyframes<Vector3> wobble) {
    constexpr float kSeconds = 1.3f;
    SceneObject& phrase = AddElement(parent, trigger, Layout::At(Anchor::kTop, kPhrasePosition, kPhraseSize));
    auto& relay = phrase.SetActive(false).Add<AnimEventTriggerDetector>();
    phrase.Add<PhraseSpot>();
    Text& text = Look::Title(phrase, "Phrase", Layout::Fill(), "", 150);
    text.color = color;
    const Keyframes<float> size{{0, 0}, {0.3f, 1, Ease::OutBack}, {1.05f, 1.05f}, {kSeconds, 0, Ease::InBack}};

    Animator& animator = AddUnscaledAnimator(phrase);
    // "Stop" leads back here and hides the text at once, even in the middle of a phrase.
    animator.AddState("Idle", AnimationClip().Scale(text.Object(), {{0, 0}})).OnTrigger("Stop");
    // The reset comes first, so that a phrase which is cut short does not hold back all later ones.
    AnimationClip show(kSeconds);
    show.Scale(text.Object(), size).Rotation(text.Object(), std::move(wobble));
    show.Call(0, relay.Sender("OverlapReset")).Call(kSeconds, relay.Sender("FeedBackAnimEnd"));
    animator.AddState(trigger, show).OnTrigger(trigger);
    return {text, animator, relay};
}

void AddPhrases(GamePanelUI& panel) {
    // Swings from -16 to 4 degrees and keeps that slight tilt until it shrinks; the pity phrase
    // tips over from 6 to -7 instead.
    const Phrase praise =
        AddPhrase(panel.Object(), "Success", Palette::kYellow, Spin(-16, 4, 0, 0.7f, Ease::OutElastic));
    panel._heavenPositiveFeedbackText = praise.text;
    panel._heavenPositiveFeedbackAnimator = praise.animator;
    panel._heavenPositiveFeedBackAnimEventTrigger = praise.relay;
    panel._heavenPositiveFeedbacks = {"Perfect!", "So good!", "Lovely!", "Amazing!", "Smooth!", "Nailed it!"};

    const Phrase pity =
        AddPhrase(panel.Object(), "Fail", Palette::kCoral.Lighter(0.2f), Spin(6, -7, 0.2f, 0.9f, Ease::OutBounce));
    panel._heavenNegativeFeedbackText = pity.text;
    panel._heavenNegativeFeedbackAnimator = pity.animator;
    panel._heavenNegativeFeedBackAnimEventTrigger = pity.relay;
    panel._heavenNegativeFeedbacks = {"Oops!", "Uh-oh!", "Whoops!", "Oh no!"};
}

}  // namespace

void AddGamePanel(SceneObject& screens) {
    auto& panel = AddScreen<GamePanelUI>(screens, PanelTypes::GamePanel, Depths::kPanel);
    AddMenu(panel);
    AddMoney(panel);
    AddSmallBurst(panel);
    AddPhrases(panel);
}

}  // namespace Content
