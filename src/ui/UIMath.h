#pragma once

#include "engine/canvas/Canvas.h"

/// Screen points go through the canvas's camera, if it has one. A point whose ray misses the rectangle's plane gives
/// zero.
namespace Zorva::UI::UIMath {

using Kelvo::Canvas;
using Kelvo::CanvasScaler;
using Kelvo::UiRect;
using Kelvo::Vec2;
using Kelvo::Vec3;

Vec3 ScreenToCanvasLocal(const Canvas& canvas, Vec2 screenPoint);
Vec3 ScreenToCanvasWorld(const Canvas& canvas, Vec2 screenPoint);
Vec2 ScreenToRectLocal(const Canvas& canvas, const UiRect& parentRectTransform, Vec2 screenPoint);
Vec3 ScreenToRectWorld(const Canvas& canvas, const UiRect& parentRectTransform, Vec2 screenPoint);

Vec3 RectWorldToScreen(const Canvas& canvas, Vec3 posRectWorld);
Vec3 RectWorldToRectLocal(const UiRect& parentRectTransform, Vec2 worldPoint);
Vec3 RectLocalToRectWorld(const UiRect& parentRectTransform, Vec2 localPoint);

Vec3 ScreenBottomLeftRectWorld(const Canvas& canvas, const UiRect& parentRectTransform);
Vec3 ScreenTopRightRectWorld(const Canvas& canvas, const UiRect& parentRectTransform);
Vec2 BottomLeftScreen();
Vec2 TopRightScreen();

float CalculateScaleFactor(const Canvas& canvas, const CanvasScaler& canvasScaler);
/// The screen in the canvas's units. With no scaler given, the canvas must have one of its own.
Vec2 CalculateFullScreenPageDeltaSize(const Canvas& canvas, const CanvasScaler* canvasScaler);

} // namespace Zorva::UI::UIMath
