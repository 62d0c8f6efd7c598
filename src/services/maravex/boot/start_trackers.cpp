#include "services/maravex/boot/start_trackers.h"

#include "services/maravex/boot/maravex_initializer.h"

namespace Quillbrook::Maravex::Scripts {

void DestroyAfterMainSceneLoad::OnCreate() {
    SetEnabled(false);
    MaravexModule::Scripts::MaravexInitializer::MainSceneLoaded().Subscribe(*this, [this] { SetEnabled(true); });
}

void DestroyAfterMainSceneLoad::Start() {
    StartRoutine(DestroyNextFrame());
}

Routine DestroyAfterMainSceneLoad::DestroyNextFrame() {
    // A frame, not a physics step, which a held game does not take.
    co_await WaitFrame();
    Object().Destroy();
}

}  // namespace Quillbrook::Maravex::Scripts
