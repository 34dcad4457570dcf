/*
 * Scales a debug overlay from its reference resolution to the screen. `Create` puts the scaler on
 * an object of its own, and each `OnOverlay` pass works out the scale, then runs the callback
 * inside the scaled area.
 */
#include "core/IMGUIScaler.h"

#include "engine/device/Screen.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Zorva::Core {

using namespace Kelvo;

IMGUIScaler& IMGUIScaler::Create(const std::string& name, int referenceResolutionX, int referenceResolutionY,
                                 OnGUICallback onGUICallback)
{
    IMGUIScaler& scaler = Object::Create("OnGUIHelper - " + name).Add<IMGUIScaler>();
    scaler.referenceResolutionX = referenceResolutionX;
    scaler.referenceResolutionY = referenceResolutionY;
    scaler.callback = std::move(onGUICallback);
    return scaler;
}

void IMGUIScaler::OnOverlay()
{
    const Vec2 screen = Screen::Size();
    const Vec2 reference(referenceResolutionX, referenceResolutionY);
    // With a 450 by 720 reference, a 1920 by 1080 screen is wider: the scale is 1080 / 720 = 1.5
    // and the area 1280 by 720.
    const bool wider = screen.x / screen.y > reference.x / reference.y;
    latestScale = wider ? screen.y / reference.y : screen.x / reference.x;
    const Vec2 area = wider ? Vec2(screen.x / latestScale, reference.y) : Vec2(reference.x, screen.y / latestScale);

    DebugOverlay::SetMatrix(glm::scale(DebugOverlay::Matrix(), Vec3(latestScale, latestScale, 1)));
    DebugOverlay::BeginArea({{}, area});
    if (!callback)
        ThrowNullReference("The overlay's callback");
    const bool close = callback(referenceResolutionX, referenceResolutionY);
    DebugOverlay::EndArea();
    // Waits until after `EndArea`, so that the last pass closes its area too.
    if (close)
        Owner().Destroy();
}

} // namespace Zorva::Core
