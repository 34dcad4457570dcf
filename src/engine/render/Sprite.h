#pragma once

#include "engine/content/Template.h"
#include "engine/render/Picture.h"

#include <filesystem>
#include <string>

namespace Kelvo {

/// An SVG or PNG file. Of SVG, shapes, strokes and gradients are understood; text, filters and clipping are not.
class Sprite
{
public:
    /// A `ContentError` if it is not a picture.
    static Asset<Sprite> LoadFile(const std::filesystem::path& file);

    /// An SVG keeps its shape and gets at least about this many pixels each way. A PNG is halved for as long as it
    /// has that many left, so that it does not shimmer when drawn small.
    Picture Rasterize(Int2 wanted) const;

private:
    std::string bytes;
    bool isSvg = false;
    /// Width over height.
    float aspect = 1;
};

} // namespace Kelvo
