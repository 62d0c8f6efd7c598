#pragma once

#include "core/framework/input_relay.h"
#include "minigames/soap/soap.h"

using SoapCutting_InputManager = InputRelay;

/// Slides along a straight path as the finger drags, taking the cutting plane with it on the way down.
class SoapCutting_Knife : public Component {
public:
    // Set by the scene.
    /// Metres for each pixel of drag.
    float _stepSize = 0.0005f;
    /// Its bounds in world z.
    float _minZ = 0;
    float _maxZ = 0;
    /// The height of one layer.
    float _layerSpace = 0;
    Handle<SceneObject> _endTransform;

    void Init(SoapCutting_InputManager& input, Soap_PlaneController& plane);
    void LevelCompleted() { _levelCompleted = true; }
    bool PlaneConnected() const { return _planeConnected; }
    void SetPlaneConnected(bool connected);

protected:
    void Update() override;

private:
    void OnDrag(const PointerEventData& data);
    void OnSelected();
    void OnRelease();
    void ConnectPlane();
    void DisconnectPlane();
    void CheckIfLayerCompleted();
    void GoNextLayer();
    void BeginLayer();

    Handle<Soap_PlaneController> _plane;
    /// Where the present layer's path starts.
    Vector3 _initialPos{0};
    /// From the end of the path to its start.
    Vector3 _direction{0};
    /// From the plane to the knife.
    Vector3 _planeOffset{0};
    /// Where the knife left the plane behind.
    Vector3 _lastConnectPlanePosition{0};
    /// The drag that the next step carries out, in pixels.
    float _deltaY = 0;
    bool _inputDisabled = false;
    bool _handReleased = false;
    bool _levelCompleted = false;
    bool _planeConnected = false;
};
