/*
 * Builds two guides for a level: a hand that shows where to drag or tap, and a line of text that
 * says what to do. Each overlay gets an animator whose triggers select what is shown. The hand is
 * one layer above the text.
 */
#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "ui/overlays/mini_game_description_overlay_ui.h"
#include "ui/overlays/tutorial_hand_overlay_ui.h"

namespace Content {
namespace {

constexpr float kPressedScale = 0.84f;
// A fraction of the hand's picture, from its lower left corner: in a 250 square, the point (104,
// 230).
const Vector2 kFingertip{0.415f, 0.92f};

}  // namespace

void AddTutorialHand(SceneObject& screens) {
    auto& overlay =
        AddScreen<TutorialHandOverlayUI>(screens, OverlayTypes::TutorialHandOverlayUI, Depths::kOverlay + 1);
    // Has no size and hangs on the screen's lower left corner, so its offset is the spot the
    // fingertip points at.
    SceneObject& point = AddElement(overlay.Object(), "TutorialHand", Layout::At(Anchor::kBottomLeft, {0, 0}, {0, 0}));
    point.SetActive(false);
    SceneObject& ripple =
        Look::Icon(point, "Ripple", Layout::Centered({190, 190}), Icons::kRing, Palette::kYellow).Object();
    Layout atFingertip = Layout::Centered({250, 250});
    // With the pivot at the fingertip, tilting and pressing leave the tip in place, in the middle
    // of the ripple.
    atFingertip.pivot = kFingertip;
    SceneObject& hand = Look::Icon(point, "Hand", atFingertip, Icons::kHand).Object().SetLocalEulerAngles({0, 0, 22});

    // The ripple has faded at 0.7 seconds, so `seconds` must not be less.
    const auto press = [&](float seconds) {
        return AnimationClip(seconds)
            .Scale(ripple, {{0.15f, 0}, {0.6f, 1, Ease::OutCubic}})
            .Value(OpacityOf(ripple), {{0.3f, 1}, {0.7f, 0}});
    };
    AnimationClip lifted(0.2f);
    lifted.Scale(hand, {{0, 1}}).Scale(ripple, {{0, 0}});

    Animator& animator = point.Add<Animator>();
    animator.AddState("Free", lifted).OnTrigger("Free").OnTrigger("DragEnd").Blend(0.2f);
    // Does not loop: the hand stays pressed until "DragEnd" or "Free" lifts it.
    animator.AddState("Drag", press(0.7f).Scale(hand, {{0, 1}, {0.2f, kPressedScale}})).OnTrigger("Drag");
    animator.AddState("Click", press(0.9f).Scale(hand, {{0, 1}, {0.18f, kPressedScale}, {0.5f, 1}}).Loop())
        .OnTrigger("Click");
    overlay._handTransform = point.Require<RectTransform>();
    overlay._handAnimator = animator;
}

// The title is 140 high around y = 235, so its lower edge is at 165. It pops in at 0.2 seconds,
// fades from 3.0 to 3.4 and then tells the overlay.
void AddDescription(SceneObject& screens) {
    constexpr float kSeconds = 3.4f;
    auto& overlay =
        AddScreen<MiniGameDescriptionOverlayUI>(screens, OverlayTypes::MiniGameDescriptionOverlayUI, Depths::kOverlay);
    // Just above the 150 pixels of the banner.
    Text& title =
        Look::Title(overlay.Object(), "Description", Layout::At(Anchor::kBottom, {0, 235}, {980, 140}), "", 92);
    AnimationClip show(kSeconds);
    show.Scale(title.Object(), PopIn(0.2f))
        .Value(OpacityOf(title.Object()), {{kSeconds - 0.4f, 1}, {kSeconds, 0}})
        .Call(kSeconds, [&overlay] { overlay.OnDescriptionFadedAway(); });

    Animator& animator = AddUnscaledAnimator(overlay.Object());
    animator.AddState("Hidden", AnimationClip().Scale(title.Object(), {{0, 0}}));
    animator.AddState("Show", show).OnTrigger("Show");
    overlay._descriptionText = title;
    overlay._animator = animator;
}

}  // namespace Content
