#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"
#include "meta/shop/shop_types.h"

namespace ShopMeta {

/// Its children are the clouds over a locked item.
class ShopMetaCloudParentBehaviour : public Component {
public:
    static constexpr float kCloudScale = 5.5f;

    /// Closed clouds are gone.
    void Initialize(bool startClosed);
    void CloseClouds();
    void Close();

private:
    std::vector<Tween> _myClouds;
};

/// The thing in the shop's scene that a card stands for.
class ShopMetaItemBehaviour : public Component {
public:
    // Set by the scene.
    ShopMeta::Tier Tier{};
    Handle<SceneObject> _normalObject;
    Handle<SceneObject> _epicObject;
    /// These three run parallel. The locked materials are worn until the item is bought.
    std::vector<Handle<MeshRenderer>> _materialsToBeChanged;
    std::vector<MaterialPtr> _lockedMaterials;
    std::vector<MaterialPtr> _unlockedMaterials;
    Handle<ShopMetaCloudParentBehaviour> _cloudParent;
    /// Triggers "Enable", "Evolve1" and "Evolve2".
    Handle<Animator> _animator;

    Event<> EvolveAnimComplete;

    void Initialize(ObjectState state);
    void UpdateObject(ObjectState state);
    void Close() { _cloudParent->Close(); }

    // Clip events.
    void WaitForEvolve2Break();
    void EvolveAnimEnd() { EvolveAnimComplete.Raise(); }

private:
    void Wear(const std::vector<MaterialPtr>& materials);
};

}  // namespace ShopMeta
