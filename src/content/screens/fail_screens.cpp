/*
 * Builds the two popups that make an offer after a failed level, one for a second chance and one
 * for skipping. Each popup gets its dimmer at once, but its card is made by `Furnish` when
 * `_defaultPrefab` is called. The card's animator drives everything that is timed: it brings in
 * the buttons, runs the countdown and reports through the relay when the buttons are ready and
 * when time is up.
 */
#include "content/screens/dialog_kit.h"
#include "content/screens/screens.h"
#include "ui/popups/rewarded_option_popup_ui.h"

namespace Content {
namespace {

// Both the length of the countdown in the clip and the value that counts as a full ring.
constexpr float kCountdownSeconds = 6;
constexpr float kButtonSeconds = 0.25f;

struct Offer {
    const char* heading;
    const char* picture;
    Color color;
    const char* rewardedLabel;
    const char* plainLabel;
};

constexpr Offer kSecondChance{"So close!", "screens/mended_heart.svg", Palette::kCoral, "Second Chance", "No Thanks"};
constexpr Offer kSkip{"Tricky one!", "screens/skip.svg", Palette::kBlue, "Skip Level", "Retry"};

/// A ring that runs down around the offer's picture, with the seconds left on a badge. Returns what sets them.
std::function<void(float)> AddCountdown(SceneObject& card, const Offer& offer) {
    SceneObject& dial = AddElement(card, "Countdown", Layout::At(Anchor::kTop, {0, -335}, {400, 400}));
    Look::Icon(dial, "Track", Layout::Fill(), "screens/dial.svg", offer.color.Lighter(0.82f));
    Image& ring = Look::Icon(dial, "Ring", Layout::Fill(), "screens/dial.svg", offer.color);
    ring.fill = Image::Fill::Radial;
    SceneObject& picture = Look::Icon(dial, "Picture", Layout::Fill(80), offer.picture).Object();
    AddUnscaledAnimator(picture).AddState("Beat",
                                          AnimationClip(1).Scale(picture, {{0, 1}, {0.12f, 1.1f}, {0.5f, 1}}).Loop());

    const Layout corner = Layout::At(Anchor::kBottomRight, {-50, 56}, {120, 120});
    SceneObject& badge = Look::Panel(dial, "Badge", corner, Palette::kInk, Image::kRound).Object();
    Text& number = Look::Label(badge, "Seconds", Layout::Fill(), "", 76);
    number.color = Palette::kWhite;
    // Holds references to the ring and the number, so it must not be called once the card is gone.
    // With 2.3 seconds left the ring is 0.38 full and the badge says 3; at 0 the ring is empty,
    // but the badge still says 1.
    return [&ring, &number](float secondsLeft) {
        ring.fillAmount = secondsLeft / kCountdownSeconds;
        number.text = std::to_string(std::max(1, static_cast<int>(std::ceil(secondsLeft))));
    };
}

// `Variant` is the component that receives the buttons, animator and relay; the look is the same
// for each offer.
template <class Variant>
RewardedOptionPopupVariantUI& Furnish(SceneObject& root, const Offer& offer) {
    SceneObject& card = Look::Card(root.SetName("Offer"), "Card", Layout::Centered({840, 980}, {0, -10})).Object();
    const Layout top = Layout::At(Anchor::kTop, {0, 0}, {1000, 278});
    SceneObject& ribbon = Look::Icon(card, "Ribbon", top, "screens/ribbon.svg").Object();
    Look::Title(ribbon, "Heading", Layout::Centered({640, 160}, {0, 29}), offer.heading, 100);
    const auto setCountdown = AddCountdown(card, offer);
    Button& rewarded = Look::WideButton(card, "RewardedButton", Layout::At(Anchor::kBottom, {0, 305}, {700, 170}),
                                        offer.rewardedLabel, Palette::kGreen, Icons::kPlayAd);
    Button& plain = Dialog::AddPlainButton(card, "NoThanksButton", offer.plainLabel);

    auto& relay = root.Add<AnimEventTriggerDetector>();
    Animator& animator = AddUnscaledAnimator(root);
    // Keeps the card out of sight until one of the two opening triggers is set.
    animator.AddState("Hidden", AnimationClip().Scale(card, {{0, 0}}));
    // The two ways to open differ only in how long the buttons are held back. Without delay they
    // are ready at 0.15 + 0.25 = 0.4 seconds and time is up at 6.4; with delay that is 1.45 and
    // 7.45.
    for (const auto& [trigger, wait] : {std::pair{"WithoutDelay", 0.15f}, std::pair{"WithDelay", 1.2f}}) {
        const float ready = wait + kButtonSeconds;
        const float end = ready + kCountdownSeconds;
        AnimationClip clip(end);
        clip.Scale(card, PopIn(0))
            .Scale(rewarded.Object(), PopIn(wait, kButtonSeconds))
            .Scale(plain.Object(), PopIn(wait, kButtonSeconds))
            .Value(setCountdown, {{ready, kCountdownSeconds}, {end, 0, Ease::Linear}})
            .Call(ready, relay.Sender("OnEnableFinished"))
            .Call(end, relay.Sender("CountdownEnded"));
        animator.AddState(trigger, clip).OnTrigger(trigger);
    }
    animator.AddState("Close", AnimationClip(0.2f).Scale(card, {{0, 1}, {0.2f, 0, Ease::InBack}})).OnTrigger("Close");

    Variant& content = root.Add<Variant>();
    content._animator = animator;
    content._animEventTriggerDetector = relay;
    content._retryButton = rewarded;
    content._noThanksButton = plain;
    return content;
}

template <class Variant>
void AddFailScreen(SceneObject& screens, PopupTypes kind, const Offer& offer) {
    auto& popup = AddScreen<RewardedOptionPopupUI>(screens, kind, Depths::kPopup);
    popup._backGroundInputBlocker = Look::Dimmer(popup.Object());
    SceneObject& dimmer = popup._backGroundInputBlocker->Object();
    AddUnscaledAnimator(dimmer).AddState("FadeIn", AnimationClip(0.2f).Value(OpacityOf(dimmer), {{0, 0}, {0.2f, 1}}));
    // Runs after this function has returned. The captured offer must therefore live on, which
    // holds for the constants above but would not for a local one.
    popup._defaultPrefab = [&offer](SceneObject & root) -> auto& {
        return Furnish<Variant>(root, offer);
    };
}

}  // namespace

void AddFailScreens(SceneObject& screens) {
    AddFailScreen<RewardedOptionPopupVariantUI>(screens, PopupTypes::HeavenRewardedOptionPopup, kSecondChance);
    AddFailScreen<RewardedOptionSkipUI>(screens, PopupTypes::HellRewardedOptionPopup, kSkip);
}

}  // namespace Content
