/*
 * Reads one typeface through FreeType and provides its measurements and glyph pictures.
 * Measurements are taken in unscaled font units and divided by the units per em, so they hold for
 * any size. Pictures pass from outline to optional stroke to bitmap, then into RGBA with a margin.
 * Though the methods are const, they work on one shared face, and `Rasterize` changes its size and
 * loaded glyph.
 */
#include "engine/render/Font.h"

#include "base/Errors.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <bit>

namespace Kelvo {
namespace {

constexpr char32_t Replacement = 0xFFFD;

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels)
{
    return std::lround(pixels * 64);
}

FT_Library OpenLibrary()
{
    FT_Library library = nullptr;
    return FT_Init_FreeType(&library) == 0 ? library : nullptr;
}

FT_Face OpenFace(FT_Library library)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library, ZORVA_FONT, 0, &face) != 0)
        throw Zorva::IoError("Cannot read the font " ZORVA_FONT);
    return face;
}

/// FreeType's operations on a glyph replace it with another.
struct OwnedGlyph
{
    // FreeType ignores a null glyph here, so `Rasterize` can return before it has one.
    ~OwnedGlyph() { FT_Done_Glyph(glyph); }

    FT_Glyph glyph = nullptr;
};

void Fatten(FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps the outer border only, and the last argument frees the glyph that is replaced.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

Picture WithMargin(const FT_BitmapGlyphRec& glyph)
{
    const Int2 inner(glyph.bitmap.width, glyph.bitmap.rows);
    // `top` counts up from the baseline: a top of 10 with 12 rows puts the lowest row at -2, and
    // the margin moves it to -3.
    Picture picture{.size = inner + 2, .bottomLeft = {glyph.left - 1, glyph.top - inner.y - 1}};
    picture.bytes.resize(static_cast<std::size_t>(picture.size.x) * picture.size.y * 4);
    // Coverage goes into all four channels, so colour is already multiplied by alpha. The margin
    // keeps the zeros from `resize`.
    for (int y = 0; y < inner.y; ++y)
        for (int x = 0; x < inner.x; ++x)
            std::fill_n(&picture.bytes[((y + 1) * picture.size.x + x + 1) * 4], 4,
                        glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]);
    return picture;
}

} // namespace

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    // A single leading one marks a continuation byte, which cannot start a character. ASCII has
    // none and skips the loop below.
    if (length == 1 || length > 4)
        return Replacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
    {
        // The unexpected byte stays in the text and starts the next character. Otherwise E2 82 AC
        // builds up as 2, then 130, then 0x20AC.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

// Members are destroyed in reverse, so the face goes before its library, which would otherwise
// free it first. A library that failed to open makes `OpenFace` throw.
Font::Font() : library(OpenLibrary(), FT_Done_FreeType), face(OpenFace(library.get()), FT_Done_Face)
{
    FT_Load_Char(face.get(), 'H', FT_LOAD_NO_SCALE);
    capitalHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
}

float Font::Advance(char32_t character) const
{
    FT_Fixed advance = 0;
    FT_Get_Advance(face.get(), FT_Get_Char_Index(face.get(), character), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / face->units_per_EM;
}

float Font::Kerning(char32_t left, char32_t right) const
{
    FT_Vector kerning{};
    FT_Get_Kerning(face.get(), FT_Get_Char_Index(face.get(), left), FT_Get_Char_Index(face.get(), right),
                   FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / face->units_per_EM;
}

float Font::Width(std::string_view line) const
{
    float width = 0;
    for (char32_t previous = 0; !line.empty();)
    {
        const char32_t character = TakeCharacter(line);
        width += Kerning(std::exchange(previous, character), character) + Advance(character);
    }
    return width;
}

Picture Font::Rasterize(char32_t character, float sizeInPixels, float outlinePixels) const
{
    // The size is asked for in points, which are pixels at 72 to the inch. Hinting would round it.
    OwnedGlyph owned;
    if (FT_Set_Char_Size(face.get(), 0, ToFixed(sizeInPixels), 72, 72) != 0 ||
        FT_Load_Char(face.get(), character, FT_LOAD_NO_HINTING) != 0 || FT_Get_Glyph(face->glyph, &owned.glyph) != 0)
        return {};

    if (outlinePixels > 0)
        Fatten(owned.glyph, outlinePixels);
    if (FT_Glyph_To_Bitmap(&owned.glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0)
        return {};
    // The cast holds only because the conversion above succeeded. A space has an empty bitmap and
    // becomes a clear 2 by 2 picture.
    return WithMargin(*reinterpret_cast<FT_BitmapGlyph>(owned.glyph));
}

} // namespace Kelvo
