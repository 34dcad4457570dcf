#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Gl.h"
#include "engine/render/Picture.h"

#include <map>

namespace Kelvo {

/// Keeps pictures on the graphics device. Small ones share textures, so that they can be drawn in one call.
class Atlas
{
public:
    struct Key
    {
        auto operator<=>(const Key&) const = default;

        const void* source = nullptr;
        /// Whatever tells the pictures of one source apart.
        std::array<int, 3> variant{};
    };

    struct Region
    {
        GLuint texture = 0;
        /// From the picture's bottom left, so the height is negative.
        Rect coordinates;
        /// In pixels, from the point that the picture is placed by.
        Rect extent;
    };

    /// Calls `make()` for the picture if it is new.
    template <class Make>
    Region Get(const Key& key, Make&& make)
    {
        const auto known = regions.find(key);
        return known != regions.end() ? known->second : regions[key] = Add(make());
    }

    /// Forgets everything once too much has piled up, as it does while a window is resized. Only between frames.
    void Trim();

private:
    Region Add(const Picture& picture);
    GLuint AddTexture(Int2 size);
    /// Finds room in the shared texture, or starts a new one.
    Int2 Reserve(Int2 size);

    std::map<Key, Region> regions;
    std::vector<Gl::Texture> textures;
    std::size_t pixelsHeld = 0;

    // The shared texture is filled row by row.
    GLuint shared = 0;
    Int2 cursor;
    int rowHeight = 0;
};

} // namespace Kelvo
