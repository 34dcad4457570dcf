/*
 * Uploads pictures, each padded by one repeated pixel on every side, and reports where each one
 * lies in its texture. A picture of at most 384 pixels a side with its padding goes into a
 * 1024-pixel square texture shared with others, which fills from left to right in rows; a larger
 * one gets a texture to itself. Each new texture adds to a pixel total, and that total decides
 * when the whole atlas is dropped.
 */
#include "engine/render/Atlas.h"

namespace Kelvo {
namespace {

constexpr int SharedSide = 1024;
constexpr int LargestSharedPicture = 384;
constexpr std::size_t MostPixelsHeld = 32 << 20;

/// Repeats the outermost pixels once more, so that filtering at an edge takes nothing from a neighbour.
Picture WithGutter(const Picture& inner)
{
    Picture outer{.size = inner.size + 2};
    outer.bytes.resize(static_cast<std::size_t>(outer.size.x) * outer.size.y * 4);
    auto next = outer.bytes.begin();
    for (int y = -1; y <= inner.size.y; ++y)
    {
        // The clamp reads the first row for y = -1 and the last for y = size.y, so the corners are
        // filled too.
        const auto row = inner.bytes.begin() + std::clamp(y, 0, inner.size.y - 1) * inner.size.x * 4;
        next = std::copy_n(row, 4, next);
        next = std::copy_n(row, inner.size.x * 4, next);
        next = std::copy_n(row + (inner.size.x - 1) * 4, 4, next);
    }
    return outer;
}

} // namespace

void Atlas::Trim()
{
    // The limit equals 32 shared textures. Starting over also zeroes `shared`, so the next small
    // picture opens a new texture.
    if (pixelsHeld > MostPixelsHeld)
        *this = {};
}

Atlas::Region Atlas::Add(const Picture& picture)
{
    if (picture.bytes.empty())
        return {};

    const Picture padded = WithGutter(picture);
    const bool shares = std::max(padded.size.x, padded.size.y) <= LargestSharedPicture;
    const Int2 corner = shares ? Reserve(padded.size) : Int2(0);
    const GLuint texture = shares ? shared : AddTexture(padded.size);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, padded.size.x, padded.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    padded.bytes.data());

    const Vec2 whole = shares ? Int2(SharedSide) : padded.size;
    const Vec2 size = picture.size;
    // The added 1 skips the gutter. A 10 by 20 picture at corner (0, 0) starts at (1, 21) / 1024
    // and spans (10, -20) / 1024.
    return {texture,
            {(Vec2(corner + 1) + Vec2(0, size.y)) / whole, Vec2(size.x, -size.y) / whole},
            {picture.bottomLeft, size}};
}

GLuint Atlas::AddTexture(Int2 size)
{
    glBindTexture(GL_TEXTURE_2D, textures.emplace_back());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pixelsHeld += static_cast<std::size_t>(size.x) * size.y;
    return textures.back();
}

Int2 Atlas::Reserve(Int2 size)
{
    if (cursor.x + size.x > SharedSide)
        cursor = {0, cursor.y + std::exchange(rowHeight, 0)};
    // The full texture stays in `textures`, so regions already given out in it still hold.
    if (!shared || cursor.y + size.y > SharedSide)
    {
        shared = AddTexture(Int2(SharedSide));
        cursor = {};
        rowHeight = 0;
    }
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(cursor, cursor + Int2(size.x, 0));
}

} // namespace Kelvo
