#pragma once

#include <string>

#include "engine/scene/component.h"

class Text;

/// Red lines in the top left corner, over everything else of the game's.
class DebugLabel : public Component {
public:
    // Set by the scene.
    int _emptyLines = 4;

protected:
    void OnCreate() override;
    void LateUpdate() override;
    virtual std::string Lines() const = 0;

private:
    Handle<Text> _text;
};

/// Shows the frame rate, resolution and build, and lowers the quality on a machine that is far too slow.
class FPSDisplay : public DebugLabel {
public:
    // Set by the scene.
    std::string _buildNote = "T1_32_2";

protected:
    void Start() override;
    void Update() override;
    std::string Lines() const override;

private:
    float _deltaTime = 0;
    float _fps = 0;
    std::string _testName;
};

/// Shows the kind and tag of the level.
class GameNameGuiDisplay : public DebugLabel {
protected:
    std::string Lines() const override;
};
