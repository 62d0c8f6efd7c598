/*
 * Assembles the parts of a card popup and the clips that open and close it. `AddCard` comes first,
 * since the other parts are placed from the top or bottom of the card it returns; the clips then
 * scale that card with all it holds.
 */
#include "content/screens/dialog_kit.h"

#include "content/rewards/reward_kit.h"

namespace Content::Dialog {

SceneObject& AddCard(SceneObject& parent, std::string heading, float height) {
    SceneObject& card = Look::Card(parent, "Card", Layout::Centered({840, height}, {0, -20})).Object();
    Rewards::AddBanner(card, std::move(heading), Anchor::kTop).SetLocalScale(1.4f);
    return card;
}

Image& AddPicture(SceneObject& card, std::string sprite, Color disc, float drop) {
    const Layout place = Layout::At(Anchor::kTop, {0, -drop}, {400, 400});
    SceneObject& backing = Look::Panel(card, "Disc", place, disc, Image::kRound).Object();
    // Only the rays turn, not the disc, so the picture beside them stays upright and just rocks.
    Rewards::KeepTurning(Look::Icon(backing, "Rays", Layout::Fill(), "screens/rays.svg").Object(), {0, 0, -360}, 20);
    Image& picture = Look::Icon(backing, "Picture", Layout::Fill(40), std::move(sprite));
    Rewards::KeepRocking(picture.Object(), {0, 0, 5}, 2.4f);
    return picture;
}

Text& AddMessage(SceneObject& card, std::string text, float rise) {
    return Look::Label(card, "Message", Layout::At(Anchor::kBottom, {0, rise}, {720, 130}), std::move(text), 50);
}

// Covers 220 to 390 above the card's bottom, 25 below a message at its default rise.
Button& AddMainButton(SceneObject& card, std::string name, std::string label, std::string icon) {
    return Look::WideButton(card, std::move(name), Layout::At(Anchor::kBottom, {0, 305}, {700, 170}), std::move(label),
                            Palette::kGreen, std::move(icon));
}

Button& AddPlainButton(SceneObject& card, std::string name, std::string label) {
    const Layout place = Layout::At(Anchor::kBottom, {0, 115}, {480, Look::kButtonSize});
    SceneObject& pill =
        Look::Panel(card, std::move(name), place, Palette::kLilac.Lighter(0.7f), Image::kRound).Object();
    Look::Label(pill, "Label", Layout::Fill(20), std::move(label), 58);
    return pill.Add<Button>();
}

// `seconds` sets the clip's length, not the speed of the pop, so a longer clip leaves time for
// further tracks.
AnimationClip Opening(SceneObject& card, float seconds) {
    return AnimationClip(seconds).Scale(card, PopIn(0, kOpenSeconds));
}

// `onClosed` runs at the clip's end, once the card has shrunk to nothing.
AnimationClip Closing(SceneObject& card, Action onClosed) {
    return AnimationClip(kCloseSeconds)
        .Scale(card, {{0, 1}, {kCloseSeconds, 0, Ease::InBack}})
        .Call(kCloseSeconds, std::move(onClosed));
}

}  // namespace Content::Dialog
