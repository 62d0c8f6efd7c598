#pragma once

#include "engine/render/line_renderer.h"

namespace MiniGame::PlasmaBall {

/// The look of a discharge: a writhing bolt with forks, drawn from point 0 to point 1 of a guide line while that line
/// is enabled. The bolt takes the guide's material.
class Lightning : public Component {
public:
    // Set by the scene.
    Handle<LineRenderer> Guide;
    float Width = 0.2f;
    Color RootColor;
    Color TipColor;
    int Forks = 3;
    /// How far it strays from the straight line, as a share of its length.
    float Wander = 0.12f;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    /// The bolt, then its forks.
    std::vector<Handle<LineRenderer>> _strands;
    float _phase = 0;
};

}  // namespace MiniGame::PlasmaBall
