#pragma once

#include <string>
#include <vector>

#include "core/framework/light_block.h"

class Image;

/// A thing that a scratch card can show.
struct ScratcherItems {
    std::string itemName;
    /// An asset name.
    std::string cardIcon;
};

namespace Scratcher_Meta {

class Scratcher_CellBehaviour : public Component {
public:
    // Set by the scene.
    /// The cover.
    Handle<SceneObject> _dirtyFace;
    Handle<Image> _rewardImage;

    bool isPrizeItem = false;

    void SetCell(const std::string& prizeIcon);
};

/// Deals a card: the prize fills three cells, and nothing else more than two.
class Scratcher_GamePlay : public Component {
public:
    // Set by the scene.
    std::vector<Handle<Scratcher_CellBehaviour>> _scratchableCells;
    std::vector<ScratcherItems> _scriptableItems;

    void InitializeGamePlay();
    /// With too few cells or items it logs an error and deals nothing.
    void DecideItems();
    void PlaceItemsOnCards();

private:
    /// Items are their places in the pool.
    std::vector<int> _itemsOnGame;
    int _resultItem = 0;
};

class Scratcher_Manager : public Component, public ILightAndShadowSettingsOverridable {
public:
    // Set by the scene.
    Handle<Scratcher_GamePlay> _gamePlay;
    LightBlock _light;

    const LightBlock& Lighting() const override { return _light; }
    void Initialize() { _gamePlay->InitializeGamePlay(); }

protected:
    void Start() override { Initialize(); }
};

}  // namespace Scratcher_Meta
