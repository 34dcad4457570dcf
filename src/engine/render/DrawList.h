#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Quality.h"
#include "engine/render/TriangleBuffer.h"

#include <unordered_map>

namespace Kelvo {

/// In the order in which they are drawn.
enum class Pass
{
    Opaque,
    Shadow,
    Transparent,
    OnTop
};

struct Viewpoint
{
    Vec3 eye;
    Mat4 viewProjection;
    Frustum frustum;
};

/// Gathers what the drawables want in one frame, drops what is out of sight and sorts the rest into draw calls.
class DrawList
{
public:
    struct RibbonPoint
    {
        Vec3 position;
        float width;
        Color color;
    };

    /// Copies of one mesh that one call draws.
    struct Batch
    {
        Pass pass;
        const TriangleBuffer* triangles;
        bool mirrored;
        std::size_t firstInstance;
        std::size_t count;
    };

    DrawList();

    /// Also lets go of the meshes that nobody else holds any more. Of the `settings` it heeds
    /// `RenderSettings::coarseBelowPixels`, `RenderSettings::coarseShadows` and `RenderSettings::faceNormalsPerPixel`.
    void Begin(const Viewpoint& viewpoint, const Vec3& sunDirection, const RenderSettings& settings = {});

    void AddMesh(const Asset<Mesh>& mesh, const Mat4& matrix, const Material& material, const Color& tint,
                 bool castsShadow);

    void ExtendRibbon(const RibbonPoint& point);
    void FinishRibbon(const Material& material);

    /// Puts something without any area into every pass. Drivers finish compiling a shader when it first draws, which
    /// would otherwise stall the first shot. Call it after all else.
    void AddBlanks();

    void Finish();

    const std::vector<Batch>& Batches() const { return batches; }
    const std::vector<Instance>& Instances() const { return instances; }
    const Triangles& Ribbons(Pass pass) const { return pass == Pass::OnTop ? ribbonsOnTop : ribbons; }

private:
    struct BakedMesh
    {
        /// Of `Mesh::Coarsened`, made when first wanted. Each points to the mesh's own if they would be the same.
        struct Coarse
        {
            const TriangleBuffer* triangles;
            const TriangleBuffer* shadow;
            TriangleBuffer ownTriangles;
            TriangleBuffer ownShadow;
            /// Of `ownTriangles`, if it is in use.
            std::unique_ptr<TriangleBuffer> ownFacets;

            /// Whether `ownTriangles` is in use, but not yet made into `ownFacets`.
            bool LacksFacets() const { return triangles == &ownTriangles && !ownFacets; }
        };

        TriangleBuffer triangles;
        TriangleBuffer shadow;
        /// The triangles without their normals, so that faces share corners; made when first wanted.
        std::unique_ptr<TriangleBuffer> facets;
        std::unique_ptr<Coarse> coarse;
        Bounds bounds;
        /// Sorting by this rather than by address gives every run the same picture.
        std::uint64_t number = 0;
    };

    struct Item
    {
        Pass pass;
        const BakedMesh* mesh;
        bool coarse;
        bool mirrored;
        float order;
        Instance instance;
    };

    BakedMesh& Baked(const Asset<Mesh>& mesh);
    /// Whether a thing of this size at this distance is drawn coarse.
    bool IsCoarse(const Bounds& bounds, float distance) const;
    /// Bakes the coarse mesh if need be, and `withFacets` also what it is drawn from when each pixel finds its own
    /// normal, from the same triangles.
    static void BakeCoarse(const Asset<Mesh>& mesh, BakedMesh& baked, bool withFacets);
    static void BakeFacets(const Asset<Mesh>& mesh, BakedMesh& baked);
    /// What an opaque model is drawn from when each pixel finds its own normal.
    static const TriangleBuffer& Facets(const BakedMesh& mesh, bool coarse);
    void AddShadow(Item item, const Bounds& bounds);

    std::unordered_map<Asset<Mesh>, BakedMesh> meshes;
    std::uint64_t meshesBaked = 0;

    Viewpoint view;
    /// A model is coarse where its size over its distance is below this.
    float coarseBelowSlope = 0;
    bool allShadowsCoarse = false;
    bool facetsPerPixel = false;
    /// How far a shadow moves for each unit that its caster rises.
    Vec3 shadowSlope;

    std::vector<Item> items;
    std::vector<Instance> instances;
    std::vector<Batch> batches;
    std::vector<RibbonPoint> ribbon;
    Triangles ribbons;
    Triangles ribbonsOnTop;
};

} // namespace Kelvo
