/*
 * Keeps a picture file's bytes as they are and decodes them afresh for each size asked for, so
 * that an SVG is drawn at that size rather than stretched. `LoadFile` decodes once as a trial, to
 * turn away bad files and to learn the aspect, from which `Rasterize` later works out the bounds
 * for an SVG. Colours come out multiplied by their alpha.
 */
#include "engine/render/Sprite.h"

#include <SDL_image.h>

#include <fstream>

namespace Kelvo {
namespace {

/// Every GLES 3.0 device has textures somewhat larger than this.
constexpr int LongestSide = 2040;
/// An SVG is tried at this size when it is loaded.
constexpr int TrialSide = 128;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Decode(const std::string& bytes, bool isSvg, Int2 svgBounds)
{
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    SDL_Surface* decoded = nullptr;
    if (stream)
        decoded = isSvg ? IMG_LoadSizedSVG_RW(stream.get(), svgBounds.x, svgBounds.y) : IMG_LoadPNG_RW(stream.get());

    const Surface original(decoded, SDL_FreeSurface);
    const bool usable = original && original->w > 0 && original->h > 0;
    return {usable ? SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface};
}

Picture Premultiplied(const SDL_Surface& surface)
{
    const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
    Picture picture{{surface.w, surface.h}, {pixels, pixels + static_cast<std::size_t>(surface.pitch) * surface.h}};
    // Done before any halving, so that the colour of clear pixels does not bleed into the
    // averages. A channel of 200 at alpha 128 becomes 100.
    for (std::size_t i = 0; i < picture.bytes.size(); i += 4)
        for (std::size_t channel = i; channel < i + 3; ++channel)
            picture.bytes[channel] = static_cast<std::uint8_t>(picture.bytes[channel] * picture.bytes[i + 3] / 255);
    return picture;
}

Picture Halved(const Picture& large)
{
    // Rounds up: 5 by 3 becomes 3 by 2, where the last column and row are averaged with
    // themselves.
    Picture small{(large.size + 1) / 2, {}};
    const auto at = [&](int x, int y, int channel) {
        const Int2 pixel = glm::min(Int2(x, y), large.size - 1);
        return large.bytes[(static_cast<std::size_t>(pixel.y) * large.size.x + pixel.x) * 4 + channel];
    };
    for (int y = 0; y < large.size.y; y += 2)
        for (int x = 0; x < large.size.x; x += 2)
            for (int c = 0; c < 4; ++c)
                small.bytes.push_back((at(x, y, c) + at(x + 1, y, c) + at(x, y + 1, c) + at(x + 1, y + 1, c)) / 4);
    return small;
}

} // namespace

Asset<Sprite> Sprite::LoadFile(const std::filesystem::path& file)
{
    const auto sprite = std::make_shared<Sprite>();
    std::ifstream stream(file, std::ios::binary);
    sprite->bytes.assign(std::istreambuf_iterator<char>(stream), {});
    sprite->isSvg = file.extension() == ".svg";

    const Surface trial = Decode(sprite->bytes, sprite->isSvg, Int2(TrialSide));
    // A file that cannot be read leaves no bytes and ends here as well.
    if (!trial)
        throw Zorva::ContentError(file.string() + " is not an SVG or PNG picture");
    sprite->aspect = static_cast<float>(trial->w) / static_cast<float>(trial->h);
    return sprite;
}

Picture Sprite::Rasterize(Int2 wanted) const
{
    // At least 1, or the loop below would never end: a picture of 1 by 1 halves to itself and
    // always counts as twice 0.
    wanted = glm::clamp(wanted, 1, LongestSide);
    // The width that goes with the wanted height, and the height that goes with the wanted width.
    // For 100 by 100 at an aspect of 2 that is (200, 50), which the clamp raises to (200, 100),
    // enough for both.
    const Vec2 inShape = Vec2(wanted.y, wanted.x) * Vec2(aspect, 1 / aspect);
    const Surface surface = Decode(bytes, isSvg, glm::clamp(Int2(inShape), wanted, Int2(LongestSide)));
    if (!surface)
        return {};

    Picture picture = Premultiplied(*surface);
    const auto isTooLarge = [&](Int2 size) {
        return std::max(size.x, size.y) > LongestSide + 1 || (size.x >= 2 * wanted.x && size.y >= 2 * wanted.y);
    };
    while (isTooLarge(picture.size))
        picture = Halved(picture);
    return picture;
}

} // namespace Kelvo
