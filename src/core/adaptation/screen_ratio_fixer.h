#pragma once

#include <map>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

enum class IphoneAspectRatios { Default, IphoneXXsXrXsMax, AllIpads };

struct DeviceScreenConfigures {
    IphoneAspectRatios Devices{};
    Vector3 CameraPosition{0};
    float FieldOfView = 40;
};

struct Resolution {
    int H = 0;
    int W = 0;

    auto operator<=>(const Resolution&) const = default;
};

/// Places the camera on its object for a few known screen sizes.
class ScreenRatioFixer : public Component {
public:
    // Set by the scene.
    std::vector<::DeviceScreenConfigures> DeviceScreenConfigures;

    void Run();
    /// A kind without an entry takes that of `Default`.
    void ApplyConfigure(IphoneAspectRatios devices);

private:
    std::map<IphoneAspectRatios, ::DeviceScreenConfigures> _ratioToConfiguresMap;
};
