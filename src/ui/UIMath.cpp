#include "ui/UIMath.h"

#include "engine/device/Screen.h"

namespace Zorva::UI::UIMath {

Vec3 ScreenToCanvasLocal(const Canvas& canvas, Vec2 screenPoint)
{
    return {ScreenToRectLocal(canvas, canvas.GetRect(), screenPoint), 0};
}

Vec3 ScreenToCanvasWorld(const Canvas& canvas, Vec2 screenPoint)
{
    return ScreenToRectWorld(canvas, canvas.GetRect(), screenPoint);
}

Vec2 ScreenToRectLocal(const Canvas& canvas, const UiRect& parentRectTransform, Vec2 screenPoint)
{
    return parentRectTransform.ScreenToLocal(screenPoint, canvas.ViewCamera()).value_or(Vec2());
}

Vec3 ScreenToRectWorld(const Canvas& canvas, const UiRect& parentRectTransform, Vec2 screenPoint)
{
    return parentRectTransform.ScreenToWorld(screenPoint, canvas.ViewCamera()).value_or(Vec3());
}

Vec3 RectWorldToScreen(const Canvas& canvas, Vec3 posRectWorld)
{
    const Kelvo::Camera* camera = canvas.ViewCamera();
    return camera ? camera->ToScreen(posRectWorld) : posRectWorld;
}

Vec3 RectWorldToRectLocal(const UiRect& parentRectTransform, Vec2 worldPoint)
{
    return parentRectTransform.GetTransform().ToLocal({worldPoint, 0});
}

Vec3 RectLocalToRectWorld(const UiRect& parentRectTransform, Vec2 localPoint)
{
    return parentRectTransform.GetTransform().ToWorld({localPoint, 0});
}

Vec3 ScreenBottomLeftRectWorld(const Canvas& canvas, const UiRect& parentRectTransform)
{
    return ScreenToRectWorld(canvas, parentRectTransform, BottomLeftScreen());
}

Vec3 ScreenTopRightRectWorld(const Canvas& canvas, const UiRect& parentRectTransform)
{
    return ScreenToRectWorld(canvas, parentRectTransform, TopRightScreen());
}

Vec2 BottomLeftScreen()
{
    return {};
}

Vec2 TopRightScreen()
{
    return Kelvo::Screen::Size();
}

float CalculateScaleFactor(const Canvas& canvas, const CanvasScaler& canvasScaler)
{
    return canvasScaler.FactorFor(canvas.RenderingSize());
}

Vec2 CalculateFullScreenPageDeltaSize(const Canvas& canvas, const CanvasScaler* canvasScaler)
{
    const CanvasScaler& scaler = canvasScaler ? *canvasScaler : canvas.Owner().Require<CanvasScaler>();
    return TopRightScreen() / CalculateScaleFactor(canvas, scaler);
}

} // namespace Zorva::UI::UIMath
