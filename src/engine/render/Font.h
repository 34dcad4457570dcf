#pragma once

#include "engine/render/Picture.h"

#include <memory>
#include <string_view>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Kelvo {

/// Takes the first character off UTF-8 text that is not empty. Bytes that make no sense give U+FFFD.
char32_t TakeCharacter(std::string_view& text);

/// The typeface of all text. Lengths are in multiples of the font size, unless they say pixels.
class Font
{
public:
    static constexpr float LineHeight = 1.2f;

    /// An `IoError` if its file cannot be read.
    Font();

    float CapitalHeight() const { return capitalHeight; }
    float Advance(char32_t character) const;
    float Kerning(char32_t left, char32_t right) const;
    float Width(std::string_view line) const;

    /// White, with a clear margin, and fattened by `outlinePixels` on every side. Its origin is on the baseline.
    Picture Rasterize(char32_t character, float sizeInPixels, float outlinePixels) const;

private:
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> face;
    float capitalHeight = 0;
};

} // namespace Kelvo
