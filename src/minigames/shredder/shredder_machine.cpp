/*
 * Connects a level's object to the machine and answers pieces that enter the machine's trigger.
 * `PutInPlay` ties the object's events to the particles and the hand's shaking. Each piece caught
 * then sets off the sound, the shaking, a vibration and a denser stream of shreds before it is
 * told to break loose. Releasing the object sends 0 to `HandleParticle`, which stops the stream
 * and the hand.
 */
#include "minigames/shredder/shredder_machine.h"

#include "core/managers/sound_manager.h"
#include "core/managers/vibration_manager.h"
#include "engine/physics/collider.h"

namespace MiniGame::ShredderMachine_Minigame::ShredderMachine_Scripts {
namespace {

constexpr int kLeastEmission = 5;
constexpr float kEmissionSeconds = 0.1f;
constexpr float kSoundVolume = 0.8f;
constexpr float kSoundSeconds = 1;
constexpr float kSoundFadeSeconds = 0.25f;

}  // namespace

void ShredderMachineLevelManager::Initialize(ShredderMachineInputManager& inputManager,
                                             ShredderMachineBehaviour& machineBehaviour) {
    PutInPlay(inputManager, machineBehaviour);
    // Here the one object decides the level, so its result is passed straight on.
    ObjectController->OnFinished.Subscribe(*this, [this](bool isSuccess) { OnLevelComplete.Raise(isSuccess); });
    HandBehaviour->CheckForActivationNextPlaster();
}

void ShredderMachineLevelManager::PutInPlay(ShredderMachineInputManager& inputManager,
                                            ShredderMachineBehaviour& machineBehaviour) {
    // Given before `Initialize` subscribes to the finger, because the drag and release handlers
    // use the bar.
    ObjectController->CanvasBarBehaviour = CanvasBarBehaviour;
    ObjectController->Initialize(inputManager);
    ObjectController->StopMachine.Subscribe(machineBehaviour, &ShredderMachineBehaviour::HandleParticle);
    ObjectController->ShakeHand.Subscribe(*this, &ShredderMachineLevelManager::Shake);
}

void ShredderMachineBehaviour::OnTriggerStay(Collider& other) {
    auto* piece = other.Object().Get<ShreddedObjectPieceBehaviour>();
    // A piece can stay in the trigger over many physics steps; once it is marked as shredded it no
    // longer counts.
    if (!piece || piece->Shredded) return;
    PlaySound();
    LevelController->Shake(true);
    VibrationManager::Vibrate(HapticTypes::MediumImpact);
    // The stream thickens with the running count: the first catch asks for 6 shreds a second, the
    // tenth for 15.
    HandleParticle(static_cast<float>(++_shreddedCount + kLeastEmission));
    piece->OnTriggered();
    // `OnTriggered` ignores a piece that is not enabled, so the flag is read again. A `Detail`
    // piece is reported here, when caught, though it breaks loose 0.3 s later.
    if (piece->Shredded) PieceCaught.Raise(*piece);
}

void ShredderMachineBehaviour::OnTriggerExit(Collider& other) {
    // One piece leaving stills the hand even if others remain; the next unshredded piece in
    // `OnTriggerStay` sets it shaking again.
    if (other.Object().Get<ShreddedObjectPieceBehaviour>()) LevelController->Shake(false);
}

void ShredderMachineBehaviour::PlaySound() {
    // Pieces caught while the sound plays neither restart nor lengthen it.
    if (std::exchange(_soundPlaying, true)) return;
    SoundManager::PlayOneShot(SoundTypes::SanderHardObject, 1, true, true, kSoundVolume);
    Delay(*this, kSoundSeconds, [this] {
        SoundManager::StopSound(SoundTypes::SanderHardObject, true, kSoundFadeSeconds);
        _soundPlaying = false;
    });
}

void ShredderMachineBehaviour::HandleParticle(float emission) {
    // An older tween left running would keep writing its own rate against the new one.
    _emissionTween.Cancel();
    if (emission > 0) {
        ShredParticle->Play();
    } else {
        LevelController->Shake(false);
    }
    // Starts from the present rate, so a change in mid-ease goes on without a jump.
    _emissionTween = Tween::Value(*this, ShredParticle->Rate(), emission, kEmissionSeconds,
                                  [this](float rate) { ShredParticle->SetRate(rate); });
}

}  // namespace MiniGame::ShredderMachine_Minigame::ShredderMachine_Scripts
