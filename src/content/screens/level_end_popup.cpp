/*
 * Builds the popup that closes a level, with a won and a lost look under one shared ribbon. Both
 * looks are always built, and both add their tracks to the same opening clip, so one "Opening"
 * state serves either result. The relay tells the popup when the opening is far enough along and
 * when the closing has ended.
 */
#include "content/screens/screen_kit.h"
#include "content/screens/screens.h"
#include "ui/popups/level_end_popup_ui.h"

namespace Content {
namespace {

// When "OpeningFinished" is sent, well before the opening clip itself ends.
constexpr float kOpeningSeconds = 0.7f;
constexpr float kClosingSeconds = 0.25f;
/// The opening clip goes on turning the rays until the closing one takes over.
constexpr float kTurningSeconds = 4;
constexpr Color kWashTop = Color::Hex(0x6A3FE0, 0.62f);
constexpr Color kWashBottom = Color::Hex(0x35208F, 0.8f);
const Vector2 kEmblem{0, 190};

// Adds its track to the caller's clip, which must therefore be complete before it is given to the
// animator.
void AddVerdict(SceneObject& look, std::string words, Color color, AnimationClip& opening) {
    Text& verdict = Look::Title(look, "Verdict", Layout::Centered({900, 190}, {0, -330}), std::move(words), 140);
    verdict.color = color;
    opening.Scale(verdict.Object(), PopIn(0.3f));
}

SceneObject& AddWonLook(SceneObject& parent, AnimationClip& opening) {
    SceneObject& look = AddElement(parent, "Won");
    SceneObject& rays = Look::Icon(look, "Rays", Layout::Centered({1240, 1240}, kEmblem), "screens/rays.svg").Object();
    // Turns by 25 degrees a second, at an even pace for the whole clip.
    opening.Scale(rays, PopIn(0, 0.5f)).Rotation(rays, Spin(0, -100, 0, kTurningSeconds));

    struct Star {
        Vector2 offset;
        float side;
        float degrees;
        float start;
    };
    // The side stars come first and the big one last, each 0.12 seconds after the one before. The
    // first turns from 88 to 18 degrees between 0.1 and 0.5 seconds.
    for (const Star& star :
         {Star{{-285, -40}, 270, 18, 0.1f}, Star{{285, -40}, 270, -18, 0.22f}, Star{{0, 50}, 400, 0, 0.34f}}) {
        const Layout place = Layout::Centered(Vector2(star.side), kEmblem + star.offset);
        SceneObject& icon = Look::Icon(look, "Star", place, "screens/big_star.svg").Object();
        opening.Scale(icon, PopIn(star.start))
            .Rotation(icon, Spin(star.degrees + 70, star.degrees, star.start, star.start + 0.4f, Ease::OutBack));
    }
    AddVerdict(look, "Complete!", Palette::kYellow, opening);
    return look;
}

SceneObject& AddLostLook(SceneObject& parent, AnimationClip& opening) {
    SceneObject& look = AddElement(parent, "Lost");
    const Layout place = Layout::Centered({420, 420}, kEmblem + Vector2(0, 30));
    SceneObject& heart = Look::Icon(look, "Heart", place, "screens/mended_heart.svg").Object();
    // Starts tilted by 20 degrees and swings out to rest at -6.
    opening.Scale(heart, PopIn(0.1f)).Rotation(heart, Spin(20, -6, 0.1f, 1, Ease::OutElastic));
    AddVerdict(look, "Nice try!", Palette::kWhite, opening);
    return look;
}

}  // namespace

void AddLevelEndPopup(SceneObject& screens) {
    auto& popup = AddScreen<LevelEndPopupUI>(screens, PopupTypes::LevelEndPopup, Depths::kPopup);
    SceneObject& root = popup.Object();
    auto& relay = root.Add<AnimEventTriggerDetector>();
    popup._eventTriggerDetector = relay;
    popup._backGroundInputBlocker = Look::Dimmer(root);
    popup._backGroundInputBlocker->color = kWashTop;
    popup._backGroundInputBlocker->bottomColor = kWashBottom;

    SceneObject& content = AddElement(root, "Content");
    AnimationClip opening(kTurningSeconds);
    popup._wonLook = AddWonLook(content, opening);
    popup._lostLook = AddLostLook(content, opening);
    SceneObject& ribbon =
        Look::Icon(content, "Ribbon", Layout::Centered({900, 250}, {0, -100}), "screens/ribbon.svg").Object();
    popup._levelText = Look::Title(ribbon, "Level", Layout::Centered({560, 150}, {0, 26}), "", 112);

    // The closing clip leaves the root transparent and the content at 0.4 of its size. The opening
    // sets both again, or a second showing would start from there.
    opening.Value(OpacityOf(root), {{0, 0}, {0.15f, 1}})
        .Scale(content, {{0, 1}})
        .Scale(ribbon, PopIn(0, 0.35f))
        .Call(kOpeningSeconds, relay.Sender("OpeningFinished"));
    AnimationClip closing(kClosingSeconds);
    // The event comes at the very end, when nothing is visible any more.
    closing.Value(OpacityOf(root), {{0, 1}, {kClosingSeconds, 0}})
        .Scale(content, {{0, 1}, {kClosingSeconds, 0.4f, Ease::InBack}})
        .Call(kClosingSeconds, relay.Sender("ClosingFinished"));

    Animator& animator = AddUnscaledAnimator(root);
    animator.AddState("Opening", opening);
    animator.AddState("Closing", closing).OnTrigger("End");
    popup._levelEndAnimator = animator;
}

}  // namespace Content
