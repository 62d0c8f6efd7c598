/*
 * Builds the screens for filming a short clip and sharing it, and connects them to one controller.
 * The button that leads in sits in the game panel's menu, while the popup, countdown, recording
 * badge and sharing popup are hidden elements on a canvas below the controller. Each helper fills
 * in the controller's fields for its own part, and the controller shows and hides the parts
 * through them. The game panel has to be built first.
 */
#include "content/screens/recording_screens.h"

#include "content/screens/dialog_kit.h"
#include "ui/panels/game_panel_ui.h"

namespace Content {

namespace {

constexpr const char* kCameraPicture = "screens/movie_camera.svg";
constexpr float kStudioButtonSide = 92;
constexpr float kDialogHeight = 1110;

/// In the panel's menu, so that it hides whenever that does.
void AddStudioButton(RecordingItemsController& flow, SceneObject& menu) {
    const Layout place = Layout::At(Anchor::kTopLeft, {82, -538}, Vector2(kStudioButtonSide));
    flow._studioButton = Look::IconButton(menu, "StudioButton", place, "icons/record.svg", Palette::kWhite);
    flow._studioButtonObject = flow._studioButton->Object().SetActive(false);
    // Half the difference goes on each side, which brings the touch area of the smaller button up
    // to the usual `kButtonSize`.
    flow._studioButtonObject->Add<InputBlocker>().touchMargin = (Look::kButtonSize - kStudioButtonSide) / 2;
}

// The parts start inactive, so nothing of the flow shows until the controller switches a part on.
SceneObject& AddHidden(SceneObject& items, std::string name) {
    return AddElement(items, std::move(name)).SetActive(false);
}

void AddRecordingPopup(RecordingItemsController& flow, SceneObject& popup) {
    Look::Dimmer(popup);
    SceneObject& card = Dialog::AddCard(popup, "Studio", kDialogHeight);
    Dialog::AddPicture(card, kCameraPicture, Palette::kSky);
    Dialog::AddMessage(card, "Film a short clip of your\nbest moves!");
    flow._recordingPopUpStartButton = Dialog::AddMainButton(card, "RecordStartButton", "Record");
    flow._recordingPopUpExitButton = Dialog::AddPlainButton(card, "RecordExitButton", "Not Now");
    flow._recordingPopUpObject = popup;

    auto& closed = popup.Add<AnimatorEventActivator>();
    // Closing travels in three steps: the `Close` clip calls the activator, the activator runs
    // this function, and the controller then deactivates the popup. Capturing `flow` by reference
    // works because the popup lies below the controller's own object.
    closed._eventToActivate = [&flow] { flow.RecordingPopUp_DeActivate_AnimatorEvent(); };
    Animator& animator = AddUnscaledAnimator(popup);
    animator.AddState("Open", Dialog::Opening(card));
    animator.AddState("Close", Dialog::Closing(card, [&closed] { closed.AnimatorEvent(); })).OnTrigger("Close");
    flow._recordingPopUpAnimator = animator;
}

void AddCountdown(RecordingItemsController& flow, SceneObject& countdown) {
    Look::Dimmer(countdown, "Dimmer", 0.3f);
    SceneObject& disc = Look::Pill(countdown, "Disc", Layout::Centered({420, 420}), Palette::kCoral).Object();
    Look::Icon(disc, "Ring", Layout::Fill(20), "screens/dial.svg");
    flow._countDownText = Look::Title(disc, "Count", Layout::Fill(50), "", 240);
    flow._countDownAnimator = AddUnscaledAnimator(countdown);
    // The ring and the number are children of the disc, so they shrink with it from 1.4 times
    // their size to 1. The text is empty until the controller sets it.
    flow._countDownAnimator->AddState("Count", AnimationClip(0.4f).Scale(disc, {{0, 1.4f}, {0.4f, 1, Ease::OutBack}}))
        .OnTrigger("Count");
    flow._recordCountdownObject = countdown;
}

void AddRecordingScene(RecordingItemsController& flow, SceneObject& scene) {
    const Layout corner = Layout::At(Anchor::kTopLeft, {150, -108}, {220, 100});
    SceneObject& badge = Look::Pill(scene, "Badge", corner).Object();
    const Layout left = Layout::At(Anchor::kLeft, {58, 0}, {54, 54});
    SceneObject& lamp = Look::Panel(badge, "Lamp", left, Palette::kCoral, Image::kRound).Object();
    // The first and last keys are equal, so the loop repeats without a jump.
    AddUnscaledAnimator(lamp).AddState("Blink", AnimationClip(1).Scale(lamp, {{0, 1}, {0.5f, 0.6f}, {1, 1}}).Loop());
    flow._recordingCountDownText = Look::Label(badge, "SecondsLeft", Layout::Inset(94, 0, 24, 0), "", 64);

    Text& cue = Look::Title(scene, "Cue", Layout::Centered({800, 220}), "Action!", 170);
    cue.color = Palette::kYellow;
    // The group is on the cue alone, so fading it leaves the badge, with its lamp and seconds,
    // fully visible.
    flow._hideObjectsCanvasGroup = cue.Object().Add<CanvasGroup>();
    flow._recordingSceneObject = scene;
}

// Has no `Close` state and no event at the end of a clip, unlike the recording popup, so no
// animation delays its closing.
void AddSharingPopup(RecordingItemsController& flow, SceneObject& popup) {
    Look::Dimmer(popup);
    SceneObject& card = Dialog::AddCard(popup, "That's a Wrap!", kDialogHeight);
    Dialog::AddPicture(card, "screens/clapperboard.svg", Palette::kYellow.Lighter(0.3f));
    Dialog::AddMessage(card, "Show your video\nto your friends!");
    flow._shareButton = Dialog::AddMainButton(card, "ShareButton", "Share");
    flow._exitShareButton = Dialog::AddPlainButton(card, "ShareExitButton", "Close");
    AddUnscaledAnimator(popup).AddState("Open", Dialog::Opening(card));
    flow._sharingPopupObject = popup;
}

}  // namespace

RecordingItemsController& AddRecording(SceneObject& screens) {
    auto& flow = screens.AddChild("Recording").Add<RecordingItemsController>();
    SceneObject& items = Look::AddCanvas(flow.Object(), "RecordingItems", Depths::kRecording).Object();
    flow._recordingItemsParent = items;

    // Passing `true` includes inactive children, which matters because screens are added closed.
    // The panel and its `Menu` are dereferenced at once, so both must exist by now and the menu
    // must keep that name.
    SceneObject& panel = screens.GetInChildren<GamePanelUI>(true)->Object();
    AddStudioButton(flow, *panel.Find("Menu"));
    // Found by name in the same panel, so renaming `Money` there would leave this list without its
    // object.
    flow._closeOnOpeningObjects = {panel.Find("Money")};
    AddRecordingPopup(flow, AddHidden(items, "RecordingPopup"));
    AddCountdown(flow, AddHidden(items, "RecordCountdown"));
    AddRecordingScene(flow, AddHidden(items, "RecordingScene"));
    AddSharingPopup(flow, AddHidden(items, "SharingPopup"));
    return flow;
}

}  // namespace Content
