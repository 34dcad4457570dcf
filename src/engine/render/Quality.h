#pragma once

#include <string>

namespace Kelvo {

/// The pipeline settings of one quality level.
struct RenderSettings
{
    /// Samples a pixel; 1 turns multisampling off.
    int multisampling = 4;
};

namespace Quality {

/// One of the levels in "settings/Quality"; an `IndexError` if there is no such level.
const RenderSettings& Level(int index);

const RenderSettings& Current();
void SetCurrent(const RenderSettings& settings);

/// What the graphics driver calls its device; empty without a window.
const std::string& DeviceName();

} // namespace Quality
} // namespace Kelvo
