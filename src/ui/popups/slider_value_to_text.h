#pragma once

#include <fmt/format.h>

#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"

/// Shows a slider's value, to two decimals, on the label of its object.
class SliderValueToText : public Component {
public:
    void SetText(float sliderValue) { text->text = fmt::format("{}", std::round(sliderValue * 100.0) / 100); }

protected:
    void OnCreate() override { text = Object().Require<Text>(); }

private:
    Handle<Text> text;
};
