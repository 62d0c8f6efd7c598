#pragma once

#include "minigames/water_gun/water_gun_controller.h"

class LineRenderer;

namespace MiniGame::SpinningSanderCleaning_Minigame {

/// The sight and sound of the water, from its object along +z to whatever it strikes.
class WaterJet : public Component {
public:
    // Set by the scene.
    Handle<WaterGunController> _gun;
    std::vector<Handle<LineRenderer>> _streams;
    /// Moved to where the water lands, and emitting while it does.
    Handle<SceneObject> _splash;
    float _range = 0;

protected:
    void LateUpdate() override;
    void OnDisable() override { SetFlowing(false); }

private:
    void SetFlowing(bool flowing);

    /// How much of the way the water has come.
    float _reach = 0;
    bool _flowing = false;
};

}  // namespace MiniGame::SpinningSanderCleaning_Minigame
