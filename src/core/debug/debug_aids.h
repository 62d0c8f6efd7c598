#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/time/clock.h"

namespace Console {

/// Logs its arguments as one line, with spaces between them.
template <class... Args>
void Log(const Args&... a) {
    const std::vector<std::string> texts{fmt::to_string(a)...};
    ::Log::Info("{}", fmt::join(texts, " "));
}

}  // namespace Console

class SlowmoToggler : public Component {
public:
    static constexpr float kSlowScale = 0.25f;

    void Slowmo(bool slowmo) { Clock::SetTimeScale(slowmo ? kSlowScale : 1); }
};

/// A component that does nothing, to start a new one from.
class NewBehaviourScript : public Component {};

// Notes on a component for authoring tools; the game does not read them.

struct ScriptOrder {
    int order = 0;
};

struct ConditionalShowInInspectorAttribute {
    ConditionalShowInInspectorAttribute(std::string targetField, bool targetValue)
        : FieldName(std::move(targetField)), TargetState(targetValue) {}

    std::string FieldName;
    bool TargetState;
};

struct InspectorButtonAttribute {
    InspectorButtonAttribute(const std::string& methodName, bool useAsValue, const std::string& customName = {})
        : Name(customName.empty() ? methodName : customName), MethodName(methodName), UseAsValue(useAsValue) {}

    std::string Name;
    std::string MethodName;
    bool UseAsValue;
};
