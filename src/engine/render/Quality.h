#pragma once

#include "base/Describe.h"
#include "engine/EnginePart.h"

#include <string>
#include <vector>

namespace Kelvo {

/// The pipeline settings of one quality level.
struct RenderSettings
{
    void OnContentLoaded() const;

    /// Samples a pixel; 1 turns multisampling off.
    int multisampling = 4;
    /// Texels along each side of the scenery's shadow map.
    int shadowMapSize = 2048;
    /// Blurs the edges that it finds along them once the world is drawn. Without multisampling that is much cheaper
    /// on a software renderer, which draws each sample in full, and nearly as smooth.
    bool smoothEdges = false;
    /// Presents each frame only once the world of the next one is drawn. A software renderer goes on filling in a
    /// frame until it is presented, so that overlaps with the next frame's work; anywhere else it only shows every
    /// frame one frame later.
    bool presentLate = false;
    /// A model that looks smaller than this many pixels across is drawn, and casts its shadow, with a coarser mesh:
    /// every shape, but few sides and no bevels. A software renderer spends much of a frame on the corners of a crowd
    /// far away. At 0 every model is drawn in full.
    float coarseBelowPixels = 0;
    /// Cuts the scenery into small chunks whose faces turn one way, and leaves out those that turn their backs to the
    /// eye. A software renderer shades every corner that it is given, seen or not; anywhere else the further draw
    /// calls cost more than they save. It takes effect when the scenery is next merged.
    bool cutSceneryFine = false;
    /// Every model casts its shadow with its coarse mesh, whatever its size. A shadow shows only the outline of what
    /// casts it, which few sides keep nearly whole; a software renderer spends much of a frame on a crowd's shadows.
    bool coarseShadows = false;
    /// Opaque models are drawn from corners that their faces share wherever only the normal tells them apart, and
    /// each pixel finds the normal of its face and is lit there. A software renderer shades every corner that it is
    /// given on the thread that draws, and flat faces would otherwise have twice as many corners as triangles.
    bool faceNormalsPerPixel = false;
    /// Keeps a picture of the scenery and the sky, with its depth, while the view, the light and the scenery stay as
    /// they are, and starts each frame from it rather than drawing them again. A software renderer spends much of a
    /// frame on the scenery's faces, and far less on a picture; anywhere else they cost little. Only without
    /// multisampling.
    bool keepStillBackdrop = false;
};
BOOST_DESCRIBE_STRUCT(RenderSettings, (),
                      (multisampling, shadowMapSize, smoothEdges, presentLate, coarseBelowPixels, cutSceneryFine,
                       coarseShadows, faceNormalsPerPixel, keepStillBackdrop))

/// The content of "settings/Quality".
struct QualitySettings
{
    void OnContentLoaded() const;

    std::vector<RenderSettings> levels{RenderSettings{}};
    int startLevel = 0;
};
BOOST_DESCRIBE_STRUCT(QualitySettings, (), (levels, startLevel))

/// What the functions of `Quality` work on.
struct QualityLevels : EnginePart<QualityLevels>
{
    explicit QualityLevels(const QualitySettings& settings)
        : levels(settings.levels), inUse(Zorva::At(levels, settings.startLevel))
    {
    }

    std::vector<RenderSettings> levels;
    RenderSettings inUse;
    std::string deviceName;
};

namespace Quality {

/// One of the levels in "settings/Quality"; an `IndexError` if there is no such level.
const RenderSettings& Level(int index);

const RenderSettings& Current();
/// Takes effect with the next frame, as far as the device allows.
void SetCurrent(const RenderSettings& settings);

/// What the graphics driver calls its device; empty without a window.
const std::string& DeviceName();

} // namespace Quality
} // namespace Kelvo
