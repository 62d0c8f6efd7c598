/*
 * Deals a scratch card in two steps that share `_itemsOnGame`. `DecideItems` chooses which items
 * appear and how often, and `PlaceItemsOnCards` then spreads them over the cells at random and
 * marks the prize cells. The second step relies on the first having filled the list.
 */
#include "meta/scratch_card/scratch_card.h"

#include <numeric>

#include "core/utilities/extensions.h"
#include "engine/canvas/image.h"

namespace Scratcher_Meta {

namespace {

constexpr int kPrizeCells = 3;
constexpr int kMostCellsOfAnother = 2;

}  // namespace

void Scratcher_CellBehaviour::SetCell(const std::string& prizeIcon) {
    _rewardImage->sprite = prizeIcon;
}

void Scratcher_GamePlay::InitializeGamePlay() {
    DecideItems();
    PlaceItemsOnCards();
}

void Scratcher_GamePlay::DecideItems() {
    _itemsOnGame.clear();
    const auto cells = std::ssize(_scratchableCells), items = std::ssize(_scriptableItems);
    // Each item other than the prize can fill two cells, so 4 items cover at most 3 + 3 * 2 = 9
    // cells. Within this limit the loop below cannot run out of items to pick.
    if (cells < kPrizeCells || cells > kPrizeCells + (items - 1) * kMostCellsOfAnother) {
        return Log::Error("A scratch card of {} cells cannot be dealt from {} items", cells, items);
    }
    std::vector<int> others(items);
    std::iota(others.begin(), others.end(), 0);
    // The prize leaves the pool as it is picked, so it cannot turn up a fourth time.
    _resultItem = *Extensions::PickRandom(others, true);
    _itemsOnGame.assign(kPrizeCells, _resultItem);
    while (std::ssize(_itemsOnGame) < cells) {
        const int item = _itemsOnGame.emplace_back(*Extensions::PickRandom(others));
        if (Extensions::CheckCountOfItem(_itemsOnGame, item) == kMostCellsOfAnother) std::erase(others, item);
    }
}

void Scratcher_GamePlay::PlaceItemsOnCards() {
    // A refused deal leaves the list empty; the cells then keep their pictures.
    if (_itemsOnGame.size() != _scratchableCells.size()) return;
    std::vector<int> unplaced = _itemsOnGame;
    for (const Handle<Scratcher_CellBehaviour>& cell : _scratchableCells) {
        const int item = *Extensions::PickRandom(unplaced, true);
        cell->SetCell(_scriptableItems[item].cardIcon);
        cell->isPrizeItem = item == _resultItem;
    }
}

}  // namespace Scratcher_Meta
