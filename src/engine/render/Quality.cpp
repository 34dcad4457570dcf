/*
 * Checks the quality settings as they load, and gives access to the levels and to the settings in
 * use, which `QualityLevels` holds.
 */
#include "engine/render/Quality.h"

namespace Kelvo {

void RenderSettings::OnContentLoaded() const
{
    if (multisampling < 1 || shadowMapSize < 1)
        throw Zorva::ContentError("\"multisampling\" and \"shadowMapSize\" must be at least 1");
    // Negated so that NaN is refused too.
    if (!(coarseBelowPixels >= 0))
        throw Zorva::ContentError("\"coarseBelowPixels\" must not be negative");
}

void QualitySettings::OnContentLoaded() const
{
    // An empty list fails here as well, since no index is below 0.
    if (startLevel < 0 || startLevel >= std::ssize(levels))
        throw Zorva::ContentError("\"startLevel\" must be the index of one of the \"levels\"");
}

const RenderSettings& Quality::Level(int index)
{
    return Zorva::At(QualityLevels::Current().levels, index);
}

const RenderSettings& Quality::Current()
{
    return QualityLevels::Current().inUse;
}

void Quality::SetCurrent(const RenderSettings& settings)
{
    // Replaces only the copy in use; `Level` still returns the levels as loaded.
    QualityLevels::Current().inUse = settings;
}

const std::string& Quality::DeviceName()
{
    return QualityLevels::Current().deviceName;
}

} // namespace Kelvo
