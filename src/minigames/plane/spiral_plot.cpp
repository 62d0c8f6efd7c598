/*
 * Places markers along a spiral by their share of a long scale. The plotter turns a share into a
 * place on the visible slice, and the plots move and turn their visuals to it. A plot without a
 * plotter does nothing, and the spiral's Refresh calls the plotter again.
 */
#include "minigames/plane/spiral_plot.h"

#include "engine/scene/scene_object.h"

void SpiralPlotter::OnCreate() {
    spiral = Object().Get<Spiral>();
    UpdatePlotter();
}

SpiralPlacementModel SpiralPlotter::GetSpiralPlacement(float percentOfLength) const {
    if (!spiral) return {Vector3(1), Vector3(1)};
    // For a length of 100 and a slice of 20, the first 80 are hidden: a share of 0.9 falls halfway
    // along the spiral, and 0.5 ends up at its start.
    const float hidden = mappedLength - mappedSlice;
    return spiral->GetPlacementAlongLength(Math::InverseLerp(hidden, mappedLength, mappedLength * percentOfLength));
}

void SpiralPlotter::UpdatePlotter() {
    for (const auto& component : Object().Components()) {
        if (auto* plot = dynamic_cast<SpiralPlot*>(component.get())) plot->UpdatePlot();
    }
}

void SpiralPlot::OnCreate() {
    spiralPlotter = Object().Get<SpiralPlotter>();
    UpdatePlot();
}

void SpiralPlot::UpdatePlot() {
    if (!spiralPlotter) return;
    for (const SpiralPlotModel& plot : plots) {
        if (!plot.visual) continue;
        const SpiralPlacementModel placement = spiralPlotter->GetSpiralPlacement(plot.percent);
        plot.visual->SetPosition(placement.position).SetRotation(Math::FromToRotation(Math::kUp, placement.angle));
    }
}
