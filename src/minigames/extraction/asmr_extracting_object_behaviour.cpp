/*
 * Pops out the pieces that the tool touches and takes the tool through the object's parts in list
 * order. Initialize subscribes to each part's PartFinish and sets up the first part itself; each
 * later finish runs the same set-up for the next entry, through the shared _currentIndex. A second
 * call of Initialize would move the tool on by a part.
 */
#include "minigames/extraction/asmr_extracting_object_behaviour.h"

#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated {
namespace {

constexpr float kLowestPitch = 0.8f;
constexpr float kHighestPitch = 1.2f;
constexpr float kPopVolume = 0.8f;

}  // namespace

void ASMR_ExtractingPieceBehaviour::OnTriggerEnter(Collider& other) {
    if (Collected() || !other.Object().Get<ASMR_ExtracterBehaviour>()) return;
    VibrationManager::Vibrate(HapticType);
    SoundManager::PlayOneShotWithRandomPitch(SoundTypes::PopSoap, kLowestPitch, kHighestPitch, true, false, kPopVolume);
    // The piece must have a parent and a grandparent, as both are dereferenced here.
    Object().SetParent(*Object().Parent()->Parent());
    KnockOff();
    OnExtracted.Raise();
}

void ASMR_ExtractingObjectBehaviour::Initialize() {
    Animator = Object().GetInChildren<::Animator>();
    for (ObjectPart& part : PartParents)
        part.PartFinish.Subscribe(*this, &ASMR_ExtractingObjectBehaviour::InitializeCurrentPart);
    InitializeCurrentPart();
}

void ASMR_ExtractingObjectBehaviour::InitializeCurrentPart() {
    // With two parts the index goes 0, 1, 2, so the second finish returns here and the tool keeps
    // the last part's bounds.
    if (_currentIndex >= PartParents.size()) return;
    const ObjectPart& part = PartParents[_currentIndex++];
    ASMR_ExtracterBehaviour& tool = *ExtracterBehaviour;
    tool.MinX = part.MinX;
    tool.MaxX = part.MaxX;
    tool.ExtractingTransform = part.PartExtracterTransform;
    tool.Enabled = true;
    // The target is read back from the tool, so it has to be assigned first.
    if (tool.Type == ASMR_ExtracterBehaviour::Type::Spoon) tool.LeanToTarget(tool.ExtractingTransform.Get());
}

}  // namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated
