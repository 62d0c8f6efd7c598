#pragma once

#include <string>
#include <vector>

#include "minigames/plane/spiral.h"

/// Maps a long scale onto the spiral of its object, which shows only the last `mappedSlice` of it.
class SpiralPlotter : public Component {
public:
    // Set by the scene.
    float mappedLength = 4.543e9f;
    float mappedSlice = 4.543e9f;

    SpiralPlacementModel GetSpiralPlacement(float percentOfLength) const;
    /// Updates every plot on its object.
    void UpdatePlotter();
    void Refresh() { UpdatePlotter(); }

protected:
    void OnCreate() override;

private:
    Handle<Spiral> spiral;
};

struct SpiralPlotModel {
    std::string label;
    float percent = 0.5f;
    Handle<SceneObject> visual;
};

/// Keeps markers at their places along the plotter of its object.
class SpiralPlot : public Component {
public:
    // Set by the scene.
    std::string label;
    std::vector<SpiralPlotModel> plots;

    void UpdatePlot();
    void Refresh() { UpdatePlot(); }

protected:
    void OnCreate() override;

private:
    Handle<SpiralPlotter> spiralPlotter;
};
