#pragma once

#include <deque>
#include <vector>

#include "minigames/cleaning/loose_piece.h"
#include "minigames/extraction/asmr_extracter_behaviour.h"
#include "platform/haptics/haptics.h"

class Animator;

namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated {

/// A seed or kernel that pops out when the tool meets it.
class ASMR_ExtractingPieceBehaviour : public LoosePiece {
public:
    // Set by the scene.
    HapticTypes HapticType = HapticTypes::LightImpact;

    Event<> OnExtracted;

    void OnTriggerEnter(Collider& other) override;
};

/// One part of the object, emptied in one go.
class ObjectPart {
public:
    // Set by the scene.
    /// Its pieces are below this.
    Handle<SceneObject> Parent;
    /// How the tool leans for it.
    Handle<SceneObject> PartExtracterTransform;
    /// The world x that the tool keeps within.
    float MinX = 0;
    float MaxX = 0;

    std::vector<Handle<ASMR_ExtractingPieceBehaviour>> PartPieces;
    Event<> PartFinish;

    void OnPieceExtracted() {
        if (++_totalExtractedPartPieces == PartPieces.size()) PartFinish.Raise();
    }

private:
    std::size_t _totalExtractedPartPieces = 0;
};

/// The thing being emptied: it takes the tool from one part to the next.
class ASMR_ExtractingObjectBehaviour : public Component {
public:
    // Set by the scene.
    Handle<ASMR_ExtracterBehaviour> ExtracterBehaviour;
    /// In the order they are emptied.
    std::deque<ObjectPart> PartParents;

    /// The first one on or below its object, if any.
    Handle<::Animator> Animator;

    void Initialize();
    /// Moves the tool on to the next part in the list. A part emptied out of turn moves it on too, so let each
    /// part's bounds take in the parts before it.
    void InitializeCurrentPart();

private:
    /// The next part.
    std::size_t _currentIndex = 0;
};

}  // namespace MiniGame::CleanSurface_Minigame::CleanSurface_Scripts_Updated
