#pragma once

#include "engine/canvas/UiRect.h"
#include "engine/render/Camera.h"

namespace Kelvo {

enum class CanvasMode
{
    /// Lies on the screen: its world units are pixels.
    Overlay,
    /// Stands in the world, `planeDistance` ahead of its camera, and fills the view. Without a camera it is an overlay.
    Camera
};
BOOST_DESCRIBE_ENUM(CanvasMode, Overlay, Camera)

/// Shows the images and labels on and below its object, later ones on top. An outermost canvas sets its own pose and
/// rectangle to cover the screen. One inside another keeps its rectangle and only has a place of its own in the order.
class Canvas final : public Behaviour
{
public:
    UiRect& GetRect() const { return Owner().Require<UiRect>(); }

    /// The camera that screen points go through; null for an overlay.
    const Camera* ViewCamera() const;
    Vec2 ToScreen(const Vec3& worldPoint) const;

    /// In pixels.
    Vec2 RenderingSize() const;
    /// Pixels to a unit of layout.
    float ScaleFactor() const;

    /// Covers the screen as it is now and puts everything below in place. It is done before pointing and drawing.
    void LayOut(Inactive inactive = Inactive::Include);

    int ExecutionOrder() const override { return EngineOrder; }

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> camera;
    float planeDistance = 100;
    /// Higher is in front. Overlays are in front of all camera canvases.
    int sortingOrder = 0;

private:
    void OnContentLoaded() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const Canvas& Outermost() const;
    void CoverScreen(UiRect& rect) const;
};
BOOST_DESCRIBE_STRUCT(Canvas, (), (mode, camera, planeDistance, sortingOrder))

enum class ScreenMatch
{
    WidthOrHeight,
    /// The reference size always fits on the screen.
    Expand,
    /// The reference size always covers the screen.
    Shrink
};
BOOST_DESCRIBE_ENUM(ScreenMatch, WidthOrHeight, Expand, Shrink)

/// Lets the canvas on its object be laid out for one size and shown at any.
class CanvasScaler : public Behaviour
{
public:
    float FactorFor(Vec2 pixels) const;

    Vec2 referenceSize{540, 960};
    ScreenMatch screenMatch = ScreenMatch::Expand;
    /// For `WidthOrHeight`: 0 follows the width, 1 the height.
    float match = 0;

private:
    void OnContentLoaded() override;
};
BOOST_DESCRIBE_STRUCT(CanvasScaler, (), (referenceSize, screenMatch, match))

/// The canvas on its object takes the pointer only while this is running.
class PointerReceiver : public Behaviour
{};

} // namespace Kelvo
