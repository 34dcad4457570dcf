#pragma once

#include "engine/canvas/DebugOverlay.h"

#include <functional>
#include <string>

namespace Zorva::Core {

/// Lets a debug overlay be laid out for one resolution and shown at any. The reference side that fits the screen
/// stays exact, and the other grows.
class IMGUIScaler : public Kelvo::OverlayBehaviour
{
public:
    /// Writes the overlay, given the reference resolution. Returning true closes it.
    using OnGUICallback = std::function<bool(int width, int height)>;

    static IMGUIScaler& Create(const std::string& name, int referenceResolutionX, int referenceResolutionY,
                               OnGUICallback onGUICallback);

    /// That of the latest pass.
    float scale() const { return latestScale; }

    int referenceResolutionX = 450;
    int referenceResolutionY = 720;
    OnGUICallback callback;

private:
    void OnOverlay() override;

    float latestScale = 0;
};
BOOST_DESCRIBE_STRUCT(IMGUIScaler, (), (referenceResolutionX, referenceResolutionY))

} // namespace Zorva::Core
