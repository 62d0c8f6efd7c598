#pragma once

#include <fmt/core.h>

#include "core/framework/bar_reading.h"
#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

/// The parts of a bar on a canvas, for games that fill and label it by a rule of their own.
struct BarElements {
    Handle<::Animator> Animator;
    Handle<Text> Amount;
    Handle<Image> Bar;

    void Show(float fill, std::string label) const {
        Bar->fillAmount = Math::Clamp01(fill);
        Amount->text = std::move(label);
    }
    /// The fill, labelled with its number.
    void Show(float fill) const { Show(fill, BarReading::Label(fill)); }
    void Pulse() const {
        if (Animator) Animator->SetTrigger("Pulse");
    }
};
