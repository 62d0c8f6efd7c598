#pragma once

#include "engine/scene/component.h"
#include "engine/time/tween.h"

class Animator;
class Image;
class Text;

/// A progress bar with a safe zone in which the player should let go. It reads as `BarReading` says, is safe while what
/// it shows lies in the zone, and finishes once that has passed the zone.
class CanvasBarBehaviour : public Component {
public:
    // Set by the scene.
    Handle<Image> FillBar;
    Handle<Text> AmountText;
    /// Has the bool parameters "Green" and "Red".
    Handle<::Animator> Animator;
    /// The safe zone, in the fill's unit of 0 to 1.
    float _correctStartPercentage = 0;
    float _correctEndPercentage = 0;

    bool IsSafe = false;
    /// The bar has gone past the zone.
    bool Finished = false;

    void InitializeBar();
    /// Takes the progress from 0 to 1; the fill gets there in a moment. The bar never moves back.
    void UpdateBarPercentage(float percentage);

private:
    void ShowFill(float fill, float target);
    void ShowZone(bool safe, bool tooFar);

    Tween _fillTween;
};
