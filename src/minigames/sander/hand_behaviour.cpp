/*
 * A hurt is stored as a flag in the game data and turned into one more plaster the next time a
 * level is prepared.
 */
#include "minigames/sander/hand_behaviour.h"

#include "core/managers/game_data_manager.h"
#include "core/managers/game_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/animation/animator.h"

namespace MiniGame::SpinningSander_Minigame::Scripts {

void HandBehaviour::CheckForActivationNextPlaster() {
    if (!GameManager::Initialized()) return;
    if (GameDataManager::IsHandHurt()) {
        // Any index below -1 counts as no plaster. With three plasters, -1 becomes 0 and 2 stays
        // 2, but the flag is cleared either way.
        const int index = std::max(GameDataManager::CurrentHandPlasterIndex(), -1);
        if (index < std::ssize(Plasters) - 1) GameDataManager::SetCurrentHandPlasterIndex(index + 1);
        GameDataManager::SetIsHandHurt(false);
    }
    ActivatePlastersUntilIndex(GameDataManager::CurrentHandPlasterIndex());
}

// Shows plasters 0 to `index` and hides none; a negative index shows nothing.
void HandBehaviour::ActivatePlastersUntilIndex(int index) {
    for (int i = 0; i <= index && i < std::ssize(Plasters); ++i) {
        if (Plasters[i]) Plasters[i]->SetActive(true);
    }
}

void HandBehaviour::PlayHandHurtAnim() {
    GameDataManager::SetIsHandHurt(true);
    VibrationManager::Vibrate(HapticTypes::Failure);
    Animator->SetTrigger(Hurt);
}

}  // namespace MiniGame::SpinningSander_Minigame::Scripts
