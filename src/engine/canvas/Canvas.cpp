/*
 * Fits a canvas to the screen and converts world points to pixels. The outermost canvas decides
 * camera and scale for those nested in it. LayOut makes sure of a rectangle, covers the screen if
 * this canvas is the outermost, and only then lays out the rectangle, which needs the new size.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/Canvases.h"
#include "engine/device/Screen.h"

namespace Kelvo {

const Camera* Canvas::ViewCamera() const
{
    const Canvas& outermost = Outermost();
    return outermost.mode == CanvasMode::Camera ? outermost.camera.Get() : nullptr;
}

Vec2 Canvas::ToScreen(const Vec3& worldPoint) const
{
    const Camera* view = ViewCamera();
    return view ? view->ToScreen(worldPoint) : worldPoint;
}

Vec2 Canvas::RenderingSize() const
{
    return Screen::Size();
}

float Canvas::ScaleFactor() const
{
    const CanvasScaler* scaler = Outermost().Owner().Get<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->FactorFor(RenderingSize()) : 1;
}

void Canvas::LayOut(Inactive inactive)
{
    UiRect* rect = Owner().Get<UiRect>();
    if (!rect)
        rect = &Owner().Add<UiRect>();
    if (&Outermost() == this)
        CoverScreen(*rect);
    rect->LayOut(inactive);
}

void Canvas::CoverScreen(UiRect& rect) const
{
    // A screen of 1080 by 1920 pixels at factor 2 is 540 by 960 units.
    const Vec2 size = RenderingSize() / ScaleFactor();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(0.5f);
    rect.sizeDelta = size;

    Transform& transform = GetTransform();
    float scale = ScaleFactor();
    if (const Camera* view = ViewCamera())
    {
        const Transform& eye = view->GetTransform();
        transform.SetPose(eye.Position() + eye.Forward() * planeDistance, eye.Rotation());
        // The height of the view at planeDistance, shared out among the units: a half extent of
        // 0.5 at distance 100 over 960 units makes a unit about 0.104 long.
        scale = 2 * view->HalfExtent().y * planeDistance / size.y;
    }
    else
    {
        transform.SetPose(Vec3(RenderingSize() / 2.0f, 0), Quat());
    }
    const Vec3 inherited = transform.Parent() ? transform.Parent()->Scale() : Vec3(1);
    // Divides out the parent's scale, so that the canvas ends up at the wanted scale in the world.
    // The lower bound avoids a division by 0.
    transform.SetLocalScale(scale / glm::max(inherited, Negligible));
    rect.Place(Vec2(transform.LocalPosition()) - rect.Origin());
}

// Climbs from the parent of its own object, canvas by canvas, until one has no canvas above it.
const Canvas& Canvas::Outermost() const
{
    const Canvas* outer = Owner().Parent() ? Owner().Parent()->GetInParents<Canvas>() : nullptr;
    return outer ? outer->Outermost() : *this;
}

void Canvas::OnContentLoaded()
{
    if (planeDistance <= 0)
        throw Zorva::ContentError("\"planeDistance\" must be above 0");
}

void Canvas::OnCreate()
{
    LayOut();
}

void Canvas::OnEnable()
{
    Canvases::Current().Add(*this);
}

void Canvas::OnDisable()
{
    Canvases::Current().Remove(*this);
}

float CanvasScaler::FactorFor(Vec2 pixels) const
{
    const Vec2 ratio = pixels / glm::max(referenceSize, 1.0f);
    if (screenMatch == ScreenMatch::WidthOrHeight)
        return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), match));
    return screenMatch == ScreenMatch::Expand ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
}

void CanvasScaler::OnContentLoaded()
{
    if (referenceSize.x < 1 || referenceSize.y < 1)
        throw Zorva::ContentError("\"referenceSize\" must be at least 1 each way");
}

} // namespace Kelvo
