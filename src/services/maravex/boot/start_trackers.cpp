#include "services/maravex/boot/start_trackers.h"

#include "services/maravex/boot/maravex_initializer.h"

namespace Quillbrook::Maravex::Scripts {

void DestroyAfterMainSceneLoad::OnCreate() {
    SetEnabled(false);
    MaravexModule::Scripts::MaravexInitializer::MainSceneLoaded().Subscribe(*this, [this] { SetEnabled(true); });
}

void DestroyAfterMainSceneLoad::Start() {
    StartRoutine(DestroyAfterStep());
}

Routine DestroyAfterMainSceneLoad::DestroyAfterStep() {
    co_await WaitPhysicsStep();
    Object().Destroy();
}

}  // namespace Quillbrook::Maravex::Scripts
