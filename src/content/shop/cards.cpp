/*
 * Assembles one shop card: a face with picture, name and badges, and an animator that flips it.
 * AddCard puts the price and picture names into a ShopMetaUICardBehaviour, AddBadges fills its
 * button fields, and each flip calls back into the card when the face stands edge-on. Which badge
 * is to be visible is not decided here.
 */
#include "content/rewards/reward_kit.h"
#include "content/shop/shops.h"

namespace Content::Shop {

namespace {

using ShopMeta::ShopMetaUICardBehaviour;

constexpr float kFlipSeconds = 0.5f;
// The moment within the 0.5 s flip at which the face has no width. The card is called back then
// because a change of picture cannot be seen.
constexpr float kOnEdgeSeconds = 0.15f;

SceneObject& AddBadge(SceneObject& face, std::string name, Color color) {
    return Look::Pill(face, std::move(name), Layout::At(Anchor::kBottom, {0, 66}, {226, 84}), color).Object();
}

/// The whole card is its button, and only while the badge shows.
Button& AddOffer(SceneObject& face, std::string name, Color color, const char* icon, const char* label) {
    SceneObject& area = AddElement(face, std::move(name));
    SceneObject& badge = AddBadge(area, "Badge", color);
    Look::Icon(badge, "Icon", Layout::At(Anchor::kLeft, {44, 0}, {64, 64}), icon);
    Look::Label(badge, "Price", Layout::Inset(80, 0, 16, 0), label, 52).wrap = false;
    return area.Add<Button>();
}

void AddBadges(ShopMetaUICardBehaviour& card, SceneObject& face, bool heaven) {
    card._moneyButton = AddOffer(face, "Buy", Palette::kGreen, heaven ? Icons::kCoin : Icons::kGem, "");
    card._priceButton = card._moneyButton->Object();
    // Found by type below the offer, so the price label has to stay the first Text in there. It is
    // created empty.
    card._priceText = card._priceButton->GetInChildren<Text>();
    card._rwButton = AddOffer(face, "Upgrade", Palette::kYellow, Icons::kPlayAd, "Epic");
    card._rewardedButton = card._rwButton->Object();
    card._tickButton = AddBadge(face, "Done", Palette::kWhite);
    Look::Icon(*card._tickButton, "Icon", Layout::Fill(8), Icons::kCheck, Palette::kTeal);
    card._lockedButton = Look::Icon(face, "Lock", Layout::Centered({130, 130}, {0, -20}), Icons::kLock).Object();
}

}  // namespace

ShopMetaUICardBehaviour& AddCard(SceneObject& row, const Layout& place, const Ware& ware, bool heaven) {
    auto& card = AddElement(row, ware.name, place).Add<ShopMetaUICardBehaviour>();
    card._price = ware.price;
    // The order is locked, open, bought, epic. The face below starts with entry 0, so the list
    // must be filled before the face is made.
    card._sprites = {"shop/card_locked.svg", "shop/card_open.svg", "shop/card_bought.svg", "shop/card_epic.svg"};
    card._normalObjectSprite = fmt::format("shop/{}.svg", ware.name);
    card._epicObjectSprite = fmt::format("shop/{}_epic.svg", ware.name);

    card._bgImage = Look::Icon(card.Object(), "Face", Layout::Fill(), card._sprites[0]);
    SceneObject& face = card._bgImage->Object();
    card._objectImage = Look::Icon(face, "Picture", Layout::Centered({186, 186}, {0, 14}), card._normalObjectSprite);
    Look::Title(face, "Name", Layout::At(Anchor::kTop, {0, -52}, {236, 64}), ware.title, 42);
    AddBadges(card, face, heaven);

    // The animator sits on the card but stretches the face, a child, so the card itself keeps its
    // scale in the row during a flip.
    card._animator = AddUnscaledAnimator(card.Object());
    card._animator->AddState("Idle", AnimationClip().Stretch(face, {{0, Vector3(1)}}));
    for (const auto& [trigger, onEdge] : {std::pair{"Flip", &ShopMetaUICardBehaviour::NormalFlipBreak},
                                          std::pair{"EpicFlip1", &ShopMetaUICardBehaviour::EpicFlip1Break},
                                          std::pair{"EpicFlip2", &ShopMetaUICardBehaviour::EpicFlip2Break}}) {
        AnimationClip flip(kFlipSeconds);
        // The width goes from 1 to 0 and back while the height peaks at 1.08 on the edge. The
        // callback keeps the card's address, so the card must not move while its animator can run.
        flip.Stretch(face,
                     {{0, Vector3(1)}, {kOnEdgeSeconds, {0, 1.08f, 1}}, {kFlipSeconds, Vector3(1), Ease::OutBack}})
            .Call(kOnEdgeSeconds, std::bind_front(onEdge, &card));
        card._animator->AddState(trigger, flip).OnTrigger(trigger);
    }
    return card;
}

}  // namespace Content::Shop
