#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/scene_object.h"

class Camera;
struct Mesh;

namespace UI::Overlays {

/// Marks what the bubbles keep clear of, with all that it holds: a canvas element, such as a game's own bar, or a thing
/// of the scene, such as the tool in hand or the pieces being played, where it shows on the screen.
class KeptClearOfBubbles : public Component {
public:
    /// For a thing of the scene, the camera that shows it; the main one when unset.
    Handle<Camera> camera;

    /// The box that `mesh` fills, found once for each mesh, since a mesh never changes.
    Bounds BoundsOf(const std::shared_ptr<const Mesh>& mesh) const;

private:
    mutable std::vector<std::pair<std::weak_ptr<const Mesh>, Bounds>> _meshBounds;
};

/// The places of the screen where the level is played, which a bubble would get in the way of.
struct BubbleKeepouts {
    /// Game pixels that a bubble keeps from a stroke of a hint, where the player's finger goes.
    static constexpr float kStrokeReach = 90;

    struct Stroke {
        Vector2 from;
        Vector2 to;
    };
    /// A convex outline, its corners counter-clockwise, and the box around it.
    struct Outline {
        std::vector<Vector2> corners;
        Rect box;
    };
    std::vector<Outline> outlines;
    std::vector<Stroke> strokes;

    bool IsEmpty() const { return outlines.empty() && strokes.empty(); }
    /// Keeps the outline around `points`.
    void Add(std::vector<Vector2> points);
    /// Game pixels from `point` to the nearest place; negative inside one.
    float Distance(Vector2 point) const;
    /// The least room that a circle of `radius` leaves on its way from `from` to `to`, once it is out of any place it
    /// set out from: negative when it enters one. Stops looking once the room is down to `enough`, as a caller that
    /// compares ways has one that leaves that much.
    float Clearance(Vector2 from, Vector2 to, float radius,
                    float enough = -std::numeric_limits<float>::infinity()) const;
};

/// Knows the world rectangle in front of the overlay camera, in which the bubbles float and the key slots sit: the part
/// of the screen that the level shows.
class Floating3DItemOverlayUIsHandler : public Component {
public:
    /// Game pixels along each edge of the screen that the level does not show.
    struct Margins {
        float left = 0;
        float top = 0;
        float right = 0;
        float bottom = 0;
        /// Game pixels from the top of the screen down to which the left and right margins reach, as a column of
        /// buttons does; below them the level shows the whole width. None: the whole height.
        std::optional<float> sidesDown;
    };

    // Set by the scene.
    Handle<Camera> _camera;
    Handle<SceneObject> _overlaysParent;
    /// The top bar, the banner and the side buttons.
    Margins _covered;

    static Vector3 ViewportTopLeft() { return _instance->_topLeft; }
    static Vector3 ViewportBottomRight() { return _instance->_bottomRight; }
    /// The middle of the right edge.
    static Vector3 ViewportHalfBottomRight() { return _instance->_halfBottomRight; }
    static Vector3 CameraUp();
    /// The width of the 3D picture against its width at the start.
    static float CurrentResolutionRatio() { return _instance ? _instance->_resolutionRatio : 1; }

    void Initialize();
    static void UpdateBorders();
    static Vector3 ScreenPointToOverlayUIPoint(Vector3 screenPoint);
    /// Where a point in front of the overlay camera shows, in game pixels.
    static Vector2 OverlayUIPointToScreenPoint(Vector3 point);
    /// The marked elements and the strokes of the hints that are on show now, in game pixels.
    static BubbleKeepouts Keepouts();
    static void SetActiveCurrentFloatingObject(bool active) { _instance->_overlaysParent->SetActive(active); }

private:
    static inline Handle<Floating3DItemOverlayUIsHandler> _instance;
    Vector3 _topLeft;
    Vector3 _bottomRight;
    Vector3 _halfBottomRight;
    float _resStartWidth = 1;
    float _resolutionRatio = 1;
};

}  // namespace UI::Overlays

using UI::Overlays::Floating3DItemOverlayUIsHandler;
using UI::Overlays::KeptClearOfBubbles;
