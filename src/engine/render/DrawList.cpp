/*
 * Collects one frame's meshes, shadows and ribbons and turns the meshes into instanced batches.
 * `Begin` must come first, as culling, coarseness and shadows depend on the viewpoint and slopes
 * it stores; `Finish` comes last, sorting the items and merging neighbours that share a buffer.
 * Meshes are baked when first added and stay in a map across frames, while items and batches only
 * point into it, so these pointers last until the next `Begin`. Ribbons bypass the sorting and go
 * straight into two triangle lists.
 */
#include "engine/render/DrawList.h"

#include "engine/device/Screen.h"
#include "engine/render/Sky.h"

namespace Kelvo {
namespace {

/// Enough for a busy frame, so that the lists need not grow as things come into sight.
constexpr std::size_t UsualItems = 4096;
constexpr std::size_t UsualBatches = 256;

Bounds Transformed(const Bounds& bounds, const Mat4& matrix)
{
    // Absolute columns give the largest reach along each axis, so the box still encloses the
    // turned one. A unit half size turned 45 degrees about z reaches about 1.41 in x and y.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return {matrix * Vec4(bounds.center, 1), reach * bounds.halfSize};
}

Pass PassOf(const Material& material, const Color& color)
{
    if (material.onTop)
        return Pass::OnTop;
    return material.transparent || color.a < 1 ? Pass::Transparent : Pass::Opaque;
}

/// A flattened shadow shows only where its caster's corners lie, so its faces can share them: a box then has eight
/// corners to work out rather than twenty-four.
Triangles OnlyCorners(Triangles triangles)
{
    for (Triangle& triangle : triangles)
        for (Vertex& corner : triangle)
            corner = Vertex(corner.position, Color{});
    return triangles;
}

/// Where each pixel finds the normal of its face, the faces that meet at a corner may share it.
Triangles WithoutNormals(Triangles triangles)
{
    for (Triangle& triangle : triangles)
        for (Vertex& corner : triangle)
            corner.normal = {};
    return triangles;
}

} // namespace

DrawList::DrawList()
{
    items.reserve(UsualItems);
    instances.reserve(UsualItems);
    batches.reserve(UsualBatches);
    ribbon.reserve(UsualItems);
    ribbons.reserve(UsualItems);
    ribbonsOnTop.reserve(UsualItems);
}

void DrawList::Begin(const Viewpoint& viewpoint, const Vec3& sunDirection, const RenderSettings& settings)
{
    view = viewpoint;
    allShadowsCoarse = settings.coarseShadows;
    facetsPerPixel = settings.faceNormalsPerPixel;
    // The projection's vertical scale, times half the screen's height, is how many pixels a unit at a distance of one
    // spans. The view only turns and moves, so it leaves that scale in the matrix's second row.
    const Mat4& matrix = view.viewProjection;
    const float scale = glm::length(Vec3(matrix[0][1], matrix[1][1], matrix[2][1]));
    const float pixelsAtOne = scale * static_cast<float>(Screen::Size().y) / 2;
    // With a scale of 1 and a screen 1000 pixels high, a unit at distance one spans 500 pixels; a
    // limit of 10 pixels then gives a slope of 0.02.
    coarseBelowSlope = pixelsAtOne > 0 ? settings.coarseBelowPixels / pixelsAtOne : 0;
    // Scaled so that y is -1: light along (1, -2, 0) gives (0.5, -1, 0), half a unit sideways for
    // each unit of height.
    shadowSlope = sunDirection / -sunDirection.y;
    items.clear();
    instances.clear();
    batches.clear();
    ribbons.clear();
    ribbonsOnTop.clear();
    // A count of 1 means that only this map's key still holds the mesh. The items and batches that
    // point to baked meshes have been cleared just above.
    std::erase_if(meshes, [](const auto& entry) { return entry.first.use_count() == 1; });
}

bool DrawList::IsCoarse(const Bounds& bounds, float distance) const
{
    // Compares the box's diagonal. At a slope of 0.02, a diagonal of 1 turns coarse beyond a
    // distance of 50; a slope of 0 makes nothing coarse.
    return 2 * glm::length(bounds.halfSize) < coarseBelowSlope * distance;
}

void DrawList::BakeCoarse(const Asset<Mesh>& mesh, BakedMesh& baked, bool withFacets)
{
    BakedMesh::Coarse* made = baked.coarse.get();
    // A mesh may first be coarsened for its shadow alone and need facets in a later call, so an
    // existing coarse mesh is only enough if no facets are lacking.
    if (made && !(withFacets && made->LacksFacets()))
        return;
    const Mesh coarse = mesh->Coarsened();
    const Triangles triangles = coarse.Bake();
    if (!made)
    {
        baked.coarse = std::make_unique<BakedMesh::Coarse>();
        made = baked.coarse.get();
        const Triangles shadow = OnlyCorners(coarse.Simplified().Bake());
        // Both start out borrowing the mesh's own buffers, and a separate one is filled only where
        // coarsening really made it smaller.
        made->triangles = &baked.triangles;
        made->shadow = &baked.shadow;
        if (triangles.size() < baked.triangles.Size())
        {
            made->ownTriangles.Fill(triangles, GL_STATIC_DRAW);
            made->triangles = &made->ownTriangles;
        }
        if (shadow.size() < baked.shadow.Size())
        {
            made->ownShadow.Fill(shadow, GL_STATIC_DRAW);
            made->shadow = &made->ownShadow;
        }
    }
    if (withFacets && made->LacksFacets())
    {
        made->ownFacets = std::make_unique<TriangleBuffer>();
        made->ownFacets->Fill(WithoutNormals(triangles), GL_STATIC_DRAW);
    }
}

void DrawList::BakeFacets(const Asset<Mesh>& mesh, BakedMesh& baked)
{
    if (baked.facets)
        return;
    baked.facets = std::make_unique<TriangleBuffer>();
    baked.facets->Fill(WithoutNormals(mesh->Bake()), GL_STATIC_DRAW);
}

const TriangleBuffer& DrawList::Facets(const BakedMesh& mesh, bool coarse)
{
    // A coarse mesh that borrows the full triangles can use the full facets as well. The fallbacks
    // matter for blanks, which may put a mesh into the opaque pass that never had facets baked.
    if (coarse && mesh.coarse->triangles != &mesh.triangles)
        return mesh.coarse->ownFacets ? *mesh.coarse->ownFacets : *mesh.coarse->triangles;
    return mesh.facets ? *mesh.facets : mesh.triangles;
}

DrawList::BakedMesh& DrawList::Baked(const Asset<Mesh>& mesh)
{
    // Rehashing an `unordered_map` leaves its elements in place, so items can keep pointers to
    // baked meshes while more are added.
    const auto [entry, isNew] = meshes.try_emplace(mesh);
    BakedMesh& baked = entry->second;
    if (isNew)
    {
        const Triangles triangles = mesh->Bake();
        baked.triangles.Fill(triangles, GL_STATIC_DRAW);
        baked.shadow.Fill(OnlyCorners(mesh->Simplified().Bake()), GL_STATIC_DRAW);
        baked.bounds = BoundsOf(triangles);
        baked.number = ++meshesBaked;
    }
    return baked;
}

void DrawList::AddMesh(const Asset<Mesh>& mesh, const Mat4& matrix, const Material& material, const Color& tint,
                       bool castsShadow)
{
    BakedMesh& baked = Baked(mesh);
    const Bounds bounds = Transformed(baked.bounds, matrix);
    const Color color = material.color * tint;
    const float distance = glm::distance(view.eye, bounds.center);
    // A distance that is not a number would also break the ordering that the sort in `Finish`
    // relies on.
    if (color.a <= 0 || !std::isfinite(distance))
        return;

    // Near things first save shading what they hide, but blending needs the far ones first.
    const Pass pass = PassOf(material, color);
    const Item item{pass,
                    &baked,
                    IsCoarse(bounds, distance),
                    IsMirroring(matrix),
                    pass == Pass::Opaque ? distance : -distance,
                    Instance{glm::mat3x4(glm::transpose(matrix)), ToVector(color), material.unlit ? 1.0f : 0.0f}};
    const bool inSight = Overlaps(view.frustum, bounds);
    const bool withFacets = inSight && facetsPerPixel && pass == Pass::Opaque;
    const bool castsItsShadow = castsShadow && pass == Pass::Opaque && !material.unlit;
    // `Finish` follows `mesh.coarse` without a check, so it has to exist before a coarse item is
    // queued. With `allShadowsCoarse`, even a model drawn in full needs it for its shadow.
    if (item.coarse || (castsItsShadow && allShadowsCoarse))
        BakeCoarse(mesh, baked, withFacets && item.coarse);
    if (withFacets)
        BakeFacets(mesh, baked);
    if (inSight)
        items.push_back(item);
    // This does not ask whether the model is in sight, since a caster outside the view can throw
    // its shadow into it.
    if (!castsItsShadow)
        return;
    if (allShadowsCoarse)
    {
        Item coarse = item;
        coarse.coarse = true;
        AddShadow(coarse, bounds);
    }
    else
        AddShadow(item, bounds);
}

void DrawList::AddShadow(Item item, const Bounds& bounds)
{
    item.pass = Pass::Shadow;
    item.instance.floor = ShadowFloor::HeightUnder(bounds.center);
    // Bounds the shadow on the floor. A centre 3 above it with slope (0.5, -1, 0) moves by (1.5,
    // -3, 0), and the box widens by how far the caster's half height shifts the shadow.
    const Bounds shadow{bounds.center + shadowSlope * (bounds.center.y - item.instance.floor),
                        bounds.halfSize + glm::abs(shadowSlope) * bounds.halfSize.y};
    if (Overlaps(view.frustum, shadow))
        items.push_back(item);
}

void DrawList::ExtendRibbon(const RibbonPoint& point)
{
    // A repeated point would leave no direction to lay the ribbon along.
    if (ribbon.empty() || !IsZero(point.position - ribbon.back().position))
        ribbon.push_back(point);
}

void DrawList::FinishRibbon(const Material& material)
{
    Triangles& triangles = material.onTop ? ribbonsOnTop : ribbons;
    Vertex lastLeft;
    Vertex lastRight;
    Vec3 side;
    for (std::size_t i = 0; i < ribbon.size(); ++i)
    {
        const auto& [position, width, color] = ribbon[i];
        // Runs from the previous point to the next, so a bend gets the average direction; the ends
        // use their single neighbour. A ribbon of n points gives 2(n - 1) triangles, and a lone
        // point gives none.
        const Vec3 along = ribbon[std::min(i + 1, ribbon.size() - 1)].position - ribbon[i == 0 ? 0 : i - 1].position;
        // Where an arc seen from behind turns back on itself, the sides would otherwise cross.
        const Vec3 across = Normalized(glm::cross(Normalized(along), position - view.eye));
        side = glm::dot(across, side) < 0 ? -across : across;

        const Vertex left(position - side * (width / 2), color * material.color);
        const Vertex right(position + side * (width / 2), color * material.color);
        if (i > 0)
            triangles.insert(triangles.end(), {{lastLeft, left, right}, {lastLeft, right, lastRight}});
        lastLeft = left;
        lastRight = right;
    }
    ribbon.clear();
}

void DrawList::AddBlanks()
{
    ribbons.emplace_back();
    ribbonsOnTop.emplace_back();
    if (items.empty())
        return;

    // A blank needs some real mesh to draw, hence the return above when there are no items. The
    // all-zero matrix collapses its corners into one point.
    const BakedMesh* anyMesh = items.front().mesh;
    for (const Pass pass : {Pass::Opaque, Pass::Shadow, Pass::Transparent, Pass::OnTop})
        for (const bool mirrored : {false, true})
            items.push_back({pass, anyMesh, false, mirrored, 0, Instance{.rows = glm::mat3x4(0)}});
}

void DrawList::Finish()
{
    // Pass leads because batches follow the drawing order. Mesh, coarseness and mirroring come
    // next, so that items which can share a batch lie side by side.
    std::ranges::sort(items, {}, [](const Item& item) {
        return std::tie(item.pass, item.mesh->number, item.coarse, item.mirrored, item.order);
    });
    for (const Item& item : items)
    {
        const BakedMesh& mesh = *item.mesh;
        const bool shadow = item.pass == Pass::Shadow;
        const TriangleBuffer* triangles = !item.coarse ? (shadow ? &mesh.shadow : &mesh.triangles)
                                                       : (shadow ? mesh.coarse->shadow : mesh.coarse->triangles);
        if (facetsPerPixel && item.pass == Pass::Opaque)
            triangles = &Facets(mesh, item.coarse);
        const Batch* last = batches.empty() ? nullptr : &batches.back();
        // Three opaque copies followed by two shadows give batches starting at instances 0 and 3,
        // with counts 3 and 2. Comparing buffers rather than meshes lets a coarse item that
        // borrows the full triangles join the full ones.
        if (!last || last->pass != item.pass || last->triangles != triangles || last->mirrored != item.mirrored)
            batches.push_back({item.pass, triangles, item.mirrored, instances.size(), 0});
        ++batches.back().count;
        instances.push_back(item.instance);
    }
}

} // namespace Kelvo
