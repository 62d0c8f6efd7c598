/*
 * Builds the dialogs that offer the player an item, a doubled reward or the chance to rate the
 * game. Each builder lays out a card and stores its buttons and animator in the component that
 * runs the dialog, which then decides when to open and close it. The clips report back through an
 * event component on that same object, so the card and the event component have to exist before
 * the clips that refer to them. The animators run on unscaled time, so a stopped game clock does
 * not hold up a dialog.
 */
#include "content/screens/offer_screens.h"

#include "content/rewards/reward_kit.h"
#include "content/screens/dialog_kit.h"
#include "core/config/game_config.h"
#include "core/managers/game_data_manager.h"
#include "ui/overlays/android_rate_us.h"
#include "ui/popups/level_complete_popup_ui.h"

namespace Content {

namespace {

constexpr const char* kGift = "screens/gift.svg";
constexpr float kDialogHeight = 1110;
// Goes into the rate prompt's `_maxShowCount`.
constexpr int kMostRatePrompts = 3;
/// The way out of an offer opens a moment after the offer itself.
constexpr float kNoThanksSeconds = 0.8f;

/// Gives a step of the level-complete popup its way out, and its animations.
template <class Step>
Animator::State& FurnishStep(Step& step, SceneObject& card) {
    // The relay turns moments of the clips into named events: `OnEnableFinished` at 0.8 seconds,
    // the same time that the dialog is given for its way out, and `ClosingFinished` from the
    // closing clip. Each step has a relay and an animator of its own, so the two steps can open
    // and close separately.
    step._noThanksButton = Dialog::AddPlainButton(card, "NoThanksButton", "No Thanks");
    auto& relay = step.Object().template Add<AnimEventTriggerDetector>();
    step._animEventTriggerDetector = relay;
    step._animator = AddUnscaledAnimator(step.Object());
    // Kept for the return value, because only the reward bar goes on to tie its opening speed to a
    // parameter.
    Animator::State& opening = step._animator->AddState(
        "Open", Dialog::Opening(card, kNoThanksSeconds).Call(kNoThanksSeconds, relay.Sender("OnEnableFinished")));
    step._animator->AddState("Close", Dialog::Closing(card, relay.Sender("ClosingFinished"))).OnTrigger("Close");
    return opening;
}

// Furnishes an object that it is handed instead of making one, which lets the popup hold this
// function as its prefab.
LevelCompletePopupVariantUI& FurnishRewardBar(SceneObject& root) {
    auto& step = root.SetName("RewardBar").Add<LevelCompletePopupVariantUI>();
    SceneObject& card = Dialog::AddCard(root, "Level Complete!", kDialogHeight);
    Dialog::AddPicture(card, kGift, Palette::kYellow.Lighter(0.3f));
    step._bar = Look::ProgressBar(card, "Bar", Layout::At(Anchor::kBottom, {0, 480}, {700, 116}));
    // `ProgressBar` returns the fill, which lies deeper than the bar's root, so the root is found
    // by the name given just above. The two names must stay the same, as the result is
    // dereferenced at once.
    step._percentageText = Look::Label(*card.Find("Bar"), "Percentage", Layout::Fill(), "", 60);
    step._doubleRewardButton = Dialog::AddMainButton(card, "DoubleButton", "Double It", Icons::kPlayAd);
    FurnishStep(step, card).SpeedBy("Speed");
    return step;
}

// Both members point at string literals, so a look can be copied freely and kept for any length of
// time.
struct ItemLook {
    const char* name;
    const char* picture;
};

/// What the character is given when the bar fills, as the player sees it.
ItemLook LookOf(const CharacterData::Item& item) {
    using Data = CharacterData;
    // The slot alone decides the look and the value in it is ignored, so all items for the head
    // share one headband. There is no catch-all overload: a new kind of item does not compile
    // until it is given a look here.
    struct Looks {
        ItemLook operator()(Data::HandSlotTypes) const { return {"Boxing Gloves", "items/boxing_gloves.svg"}; }
        ItemLook operator()(Data::HeadSlotTypes) const {
            return {"A Fighter's Headband", "items/fighter_headband.svg"};
        }
        ItemLook operator()(Data::FeetSlotTypes) const { return {"Boxing Boots", "items/boxing_boots.svg"}; }
        ItemLook operator()(Data::BackSlotTypes) const { return {"A Hero's Cape", "items/cape.svg"}; }
        ItemLook operator()(Data::BeltSlotTypes) const { return {"A Champion's Belt", "items/champion_belt.svg"}; }
        ItemLook operator()(Data::FaceSlotTypes) const { return {"Cool Sunglasses", "items/sunglasses.svg"}; }
        ItemLook operator()(Data::NeckSlotTypes) const { return {"A Pearl Necklace", "items/pearl_necklace.svg"}; }
        ItemLook operator()(Data::CompanionTypes) const { return {"A New Friend", "screens/open_gift.svg"}; }
    };
    return std::visit(Looks{}, item);
}

ItemAcquiredPopupUI& AddItemStep(SceneObject& popup) {
    auto& step = AddElement(popup, "ItemAcquired").SetActive(false).Add<ItemAcquiredPopupUI>();
    SceneObject& card = Dialog::AddCard(step.Object(), "New Item!", kDialogHeight);
    // The subscription below keeps references to this picture and to the message, so neither may
    // be destroyed while `step` is still subscribed.
    Image& picture = Dialog::AddPicture(card, "screens/open_gift.svg", Palette::kSky);
    Text& message = Dialog::AddMessage(card, "The bar is full:\nyour gift is ready!");
    // Shows the item that the bar has earned, which the popup knows only as it opens.
    LevelCompletePopupUI::OnLevelCompletePopUpOpen.Subscribe(step, [&picture, &message] {
        // Read afresh at each opening, since the reward level changes during play. If the level
        // has no item, the picture and message keep what they last showed, which at first is the
        // open gift and the general text. An item for the back gives "A Hero's Cape for you!" on
        // the second line.
        const auto item = GameConfig::GetRewardedItemAtLevel(GameDataManager::RewardLevel());
        if (!item) return;
        const ItemLook look = LookOf(*item);
        picture.sprite = look.picture;
        message.SetText(fmt::format("The bar is full:\n{} for you!", look.name));
    });
    step._getRewardButton = Dialog::AddMainButton(card, "GetRewardButton", "Get It", Icons::kPlayAd);
    FurnishStep(step, card);
    return step;
}

// `type` also names the popup's canvas, so `Mystery` gives `MysteryPopup`. `picture` is the prize
// that takes the teaser's place at the burst.
struct ItemOffer {
    RewardedPopupBase::RewardedPopupType type;
    std::string heading;
    std::string message;
    /// What is on show until the item has been earned.
    std::string teaser;
    std::string picture;
    Color disc;
};

// Swaps the teaser for the prize and then ends the popup. Taking the item and turning it down both
// finish with the same `Finish` event, sent at the end of `Open` or by the closing clip.
void AnimateOffer(AnimatedRewardedPopup& popup, SceneObject& card, SceneObject& teaser, SceneObject& prize) {
    constexpr float kBurst = 0.4f, kEnd = 1.7f;
    auto& relay = popup.Object().Add<AnimEventTriggerDetector>();
    AnimationClip open(kEnd);
    // The teaser swells until 0.25 seconds and is gone at 0.4, just as the prize starts to grow
    // and the sound plays. The prize settles at 0.9, the card shrinks over the last
    // `kCloseSeconds`, and `Finish` goes out at 1.7, when nothing is left to see.
    open.Scale(teaser, {{0, 1}, {0.25f, 1.25f}, {kBurst, 0, Ease::InBack}})
        .Scale(prize, {{kBurst, 0}, {0.9f, 1.3f, Ease::OutElastic}})
        .Scale(card, {{kEnd - Dialog::kCloseSeconds, 1}, {kEnd, 0, Ease::InBack}})
        .Call(kBurst, Rewards::Plays(SoundTypes::SuccessSound))
        .Call(kEnd, relay.Sender("Finish"));

    Animator& animator = AddUnscaledAnimator(popup.Object());
    // Puts the teaser back to full size and the prize to nothing, because an earlier `Open` leaves
    // them at 0 and 1.3.
    animator.AddState("Start", Dialog::Opening(card).Scale(teaser, {{0, 1}}).Scale(prize, {{0, 0}})).OnTrigger("Start");
    animator.AddState("Open", open).OnTrigger("Open");
    animator.AddState("Close", Dialog::Closing(card, relay.Sender("Finish"))).OnTrigger("Close");
    popup._animator = animator;
    popup._animEventTrigger = relay;
}

template <class Popup>
RewardedPopupBase& AddItemPopup(SceneObject& parent, const ItemOffer& offer) {
    SceneObject& root =
        Look::AddCanvas(parent, EnumName(offer.type) + "Popup", Depths::kPopup).Object().SetActive(false);
    auto& popup = root.Add<Popup>();
    popup._popupType = offer.type;
    Look::Dimmer(root);
    SceneObject& card = Dialog::AddCard(root, offer.heading, kDialogHeight);
    SceneObject& teaser = Dialog::AddPicture(card, offer.teaser, offer.disc).Object();
    // A sibling of the teaser and not its child, or it would shrink to nothing along with the
    // teaser at the burst.
    SceneObject& prize = Look::Icon(*teaser.Parent(), "Prize", Layout::Fill(40), offer.picture).Object();
    Dialog::AddMessage(card, offer.message);
    popup._rewardedButton = Dialog::AddMainButton(card, "RewardedButton", "Get It", Icons::kPlayAd);
    popup._noThanksButton = Dialog::AddPlainButton(card, "NoThanksButton", "No Thanks");
    AnimateOffer(popup, card, teaser, prize);
    return popup;
}

}  // namespace

void AddRateUs(SceneObject& screens) {
    constexpr int kStars = 5;
    constexpr float kStarGap = 0.09f;
    auto& prompt = AddScreen<AndroidRateUs>(screens, OverlayTypes::AndroidRateUsOverlayUI, Depths::kOverlay + 40);
    prompt._maxShowCount = kMostRatePrompts;
    Look::Dimmer(prompt.Object());
    SceneObject& card = Dialog::AddCard(prompt.Object(), "Having Fun?", 930);
    Dialog::AddMessage(card, "A rating helps others\nfind Fiddlebox!");
    prompt._rateButton = Dialog::AddMainButton(card, "RateButton", "Rate Us", Icons::kStar);
    prompt._noThanksButton = Dialog::AddPlainButton(card, "NoThanksButton", "No Thanks");

    AnimationClip opening = Dialog::Opening(card, 1);
    for (int index = 0; index < kStars; ++index) {
        // Runs from -2 to 2, so the stars form an arch around the middle one. The first, at -2, is
        // 300 to the left, at a height of -230 - 52 = -282, 136 wide and turned by 24 degrees. The
        // middle one is at -230, 176 wide and upright.
        const auto side = static_cast<float>(index - kStars / 2);
        const Layout place =
            Layout::At(Anchor::kTop, {side * 150, -230 - side * side * 13}, Vector2(176 - std::abs(side) * 20));
        SceneObject& star =
            Look::Icon(card, "Star", place, Icons::kStar).Object().SetLocalEulerAngles({0, 0, side * -12});
        // Each star starts 0.09 seconds after the one before. The last starts at 0.56 and is full
        // size at 0.86, within the second that the opening is given above.
        opening.Scale(star, PopIn(0.2f + kStarGap * static_cast<float>(index)));
    }
    auto& events = prompt.Object().Add<UI::Overlays::AndroidRateUsPopUpAnimatorEvents>();
    prompt._animEvents = events;
    prompt._animator = AddUnscaledAnimator(prompt.Object());
    // Added only after the loop, when the clip holds the keys of all the stars.
    prompt._animator->AddState("Rate_Us_Opening", opening);
    prompt._animator
        ->AddState("Rate_Us_Ending", Dialog::Closing(card, [&events] { events.OnEndingAnimFinishedAnimEvent(); }))
        .SpeedBy("Direction");
}

// The item step is built here and stays hidden, while the reward bar is handed over as a function
// and is not built by this call.
void AddLevelCompletePopup(SceneObject& screens) {
    auto& popup = AddScreen<LevelCompletePopupUI>(screens, PopupTypes::LevelCompletePopup, Depths::kPopup);
    popup._backGroundInputBlocker = Look::Dimmer(popup.Object());
    popup._defaultPrefab = FurnishRewardBar;
    popup._itemAcquiredPopupUI = AddItemStep(popup.Object());
}

// The teaser and the prize are the same picture, so the item is known from the start and the burst
// only makes it jump out larger.
RewardedPopupBase& AddRegularItemPopup(SceneObject& parent, const std::string& name, const std::string& picture) {
    return AddItemPopup<RegularRewardedPopup>(parent, {RewardedPopupBase::RewardedPopupType::Sashimi, "New Tool!",
                                                       name + "\nis yours to keep!", picture, picture, Palette::kSky});
}

// Here the teaser is the wrapped gift, so `picture` stays unseen until the burst.
RewardedPopupBase& AddMysteryItemPopup(SceneObject& parent, const std::string& picture) {
    return AddItemPopup<MysteryRewardedPopup>(
        parent, {RewardedPopupBase::RewardedPopupType::Mystery, "Mystery Gift",
                 "Something rattles inside.\nWhat could it be?", kGift, picture, Palette::kLilac});
}

}  // namespace Content
