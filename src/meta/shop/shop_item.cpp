/*
 * Shows a shop item in each of its states and clears the clouds over it. UpdateObject picks the
 * objects, materials and animation trigger for a state; the clip events then finish the change and
 * raise EvolveAnimComplete.
 */
#include "meta/shop/shop_item.h"

#include "core/managers/vibration_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"

namespace ShopMeta {

namespace {

constexpr int kTriggerFrames = 3;
constexpr float kQuickestCloudSeconds = 0.5f;
constexpr float kSlowestCloudSeconds = 1.5f;

}  // namespace

Routine TriggerSoon(Handle<Animator> animator, const char* trigger) {
    // The handle is copied into the coroutine, but the trigger is a bare pointer and must outlive
    // the wait, as a string literal does.
    for (int frame = 0; frame < kTriggerFrames; ++frame) co_await WaitEndOfFrame();
    animator->SetTrigger(trigger);
}

void ShopMetaCloudParentBehaviour::Initialize(bool startClosed) {
    // Tweens left from before would go on writing the scale that is set here.
    Close();
    for (const auto& cloud : Object().Children()) cloud->SetLocalScale(startClosed ? 0 : kCloudScale);
}

void ShopMetaCloudParentBehaviour::CloseClouds() {
    for (const auto& cloud : Object().Children()) {
        const float seconds = Random::Looks().Range(kQuickestCloudSeconds, kSlowestCloudSeconds);
        _myClouds.push_back(Tween::Scale(*cloud, 0.0f, seconds).Ease(Ease::InBack).Unscaled());
    }
}

void ShopMetaCloudParentBehaviour::Close() {
    for (const Tween& tween : std::exchange(_myClouds, {})) tween.Cancel();
}

void ShopMetaItemBehaviour::Initialize(ObjectState state) {
    _cloudParent->Initialize(state != ObjectState::Locked);
    UpdateObject(state);
}

void ShopMetaItemBehaviour::UpdateObject(ObjectState state) {
    _normalObject->SetActive(state != ObjectState::Locked);
    _epicObject->SetActive(false);
    // No clip is triggered for a locked item, so the event that ends one is raised here.
    if (state == ObjectState::Locked) return EvolveAnimComplete.Raise();

    _cloudParent->CloseClouds();
    if (state == ObjectState::Unlocked) {
        Wear(_lockedMaterials);
        StartRoutine(TriggerSoon(_animator, "Enable"));
    } else if (state == ObjectState::Opened) {
        Wear(_unlockedMaterials);
        StartRoutine(TriggerSoon(_animator, "Evolve1"));
    } else {
        // The normal object stays in view until WaitForEvolve2Break swaps in the epic one.
        StartRoutine(TriggerSoon(_animator, "Evolve2"));
    }
}

void ShopMetaItemBehaviour::WaitForEvolve2Break() {
    _normalObject->SetActive(false);
    _epicObject->SetActive(true);
    VibrationManager::Vibrate(HapticTypes::Success);
}

void ShopMetaItemBehaviour::Wear(const std::vector<MaterialPtr>& materials) {
    // Extra renderers keep their materials, but too few make at() throw.
    for (std::size_t i = 0; i < materials.size(); ++i) _materialsToBeChanged.at(i)->materials = {materials[i]};
}

}  // namespace ShopMeta
