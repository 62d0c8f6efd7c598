/*
 * Runs one visit to a card shop, from opening to closing, and plays the evolutions of bought items
 * one at a time. A purchase saves the cards and queues its card. The front card's sequence goes
 * out through `NewSequenceReceived`, the camera's `SequenceCompleted` starts the item's evolution,
 * and the end of that removes the card and starts the next.
 */
#include "meta/shop/shop.h"

#include "core/managers/game_data_manager.h"
#include "core/managers/vibration_manager.h"
#include "meta/shop/shop_analytics.h"

namespace ShopMeta {

void ShopMetaMinigame::Open(const UICardStates& cardStates) {
    Object().SetActive(true);
    // A visit closed during an evolution leaves its card queued. Kept, it would hold the size
    // above 1 at the next purchase, and no evolution would start.
    _sequencedUICards.clear();
    const Tracked& visit = _visit.emplace();
    _chest->Initialize(IsHeaven() ? GameDataManager::HeavenShopOpenedBefore() : GameDataManager::HellShopOpenedBefore(),
                       *this);
    _canvas->Initialize();
    _shopMetaCamera->Initialize();
    _shopMetaCamera->SequenceCompleted.Subscribe(visit, [this] { OnSequenceCompleted(); });
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        // Saved states are matched by position; a card without one, as on a first visit, starts
        // locked.
        const UICardState state = i < cardStates.size() ? cardStates[i] : UICardState::Locked;
        _cards[i]->Initialize(*this, state, *_items.at(i));
        _items[i]->Initialize(ObjectStateOf(state));
        _cards[i]->UICardBought.Subscribe(visit, std::bind_front(&ShopMetaMinigame::OnUICardBought, this));
    }
}

void ShopMetaMinigame::Close() {
    // Ends the subscriptions first, so nothing that the closing steps below raise can reach this
    // shop.
    _visit.reset();
    _shopMetaCamera->Close();
    for (const auto& card : _cards) card->Close();
    _chest->Close();
    Object().SetActive(false);
    VibrationManager::StopAllHaptics();
}

// An empty list gives false, and so does a prerequisite of a type other than `TierCount`.
bool ShopMetaMinigame::CheckPrerequsities(const std::vector<Prerequisite>& prerequisites) const {
    return std::ranges::any_of(prerequisites, [this](const Prerequisite& needed) {
        return needed.PrerequisiteType == PrerequisiteType::TierCount && BoughtCount(needed.TierType) >= needed.Count;
    });
}

int ShopMetaMinigame::BoughtCount(Tier tier) const {
    return static_cast<int>(std::ranges::count_if(_cards, [tier](const auto& card) {
        // Relies on the order of the enum: `Rewarded` and every state after it count as bought.
        return card->CorrespondingItem().Tier == tier && card->UICardState() >= UICardState::Rewarded;
    }));
}

void ShopMetaMinigame::OnUICardBought(ShopMetaUICardBehaviour& card, bool primary, int price) {
    UnlockAndSaveCards();
    // Sent before `ShopBoughtItem` is raised, so the money reported is the amount before its
    // listeners act on the price.
    Analytics::Send("UI_Button_Meta_Buy", IsHeaven(), ItemNo(card),
                    {{"ItemNo_CurrentMoney", ItemNo(card) + " " + Analytics::Money(IsHeaven())}});
    if (price == 0) _shopMetaCamera->ReleaseAllFingers();
    ShopBoughtItem.Raise(primary, price);
    card.UpdateCard();
    _sequencedUICards.push_back(card);
    // Behind another card it waits its turn: asking now would play that card's evolution twice and skip its own.
    if (_sequencedUICards.size() == 1) ShowNextEvolution();
}

void ShopMetaMinigame::UnlockAndSaveCards() {
    UICardStates states;
    for (const auto& card : _cards) {
        // Each card is checked before its state is read, so that fresh unlocks are part of what is
        // saved.
        card->CheckPrerequisites();
        states.push_back(card->UICardState());
    }
    GameDataManager::UpdateUICards(IsHeaven(), std::move(states));
}

void ShopMetaMinigame::ShowNextEvolution() {
    if (!_sequencedUICards.empty()) NewSequenceReceived.Raise(_sequencedUICards.front()->AnimationSequence);
}

void ShopMetaMinigame::OnSequenceCompleted() {
    // The camera may complete a sequence when no purchase is waiting.
    if (_sequencedUICards.empty()) return;
    const ShopMetaUICardBehaviour& card = *_sequencedUICards.front();
    // Subscribed before the update, so that an evolution which ends at once is not missed. The
    // card stays at the front until then, which keeps later purchases waiting.
    card.CorrespondingItem().EvolveAnimComplete.SubscribeOnce(*_visit, [this] { OnObjectEvolutionComplete(); });
    card.CorrespondingItem().UpdateObject(ObjectStateOf(card.UICardState()));
    VibrationManager::ContinuousHaptic(0.5f, 0.22f, 0.5f);
}

void ShopMetaMinigame::OnObjectEvolutionComplete() {
    _sequencedUICards.pop_front();
    ShowNextEvolution();
}

std::string ShopMetaMinigame::ItemNo(const ShopMetaUICardBehaviour& card) const {
    // Numbers start at 1: the third card gives 2 + 1 = "3".
    const auto place = std::ranges::find(_cards, &card, &Handle<ShopMetaUICardBehaviour>::Get);
    return std::to_string(place - _cards.begin() + 1);
}

void ShopMetaMinigame::SendRWWatchedEvent(const ShopMetaUICardBehaviour& card) const {
    Analytics::Send("UI_Button_Meta_Rewarded_Buy", IsHeaven(), ItemNo(card), {{"ItemNo", ItemNo(card)}});
}

void ShopMetaMinigame::SendChestRWWatchedEvent() const {
    Analytics::Send("UI_Button_Meta_Rewarded_Chest", IsHeaven(), "-", {{"CurrentMoney", Analytics::Money(IsHeaven())}});
}

}  // namespace ShopMeta
