/*
 * Hands a mesh to the renderer in two ways: `Model` adds it to the draw list on each draw, while
 * `StaticModel` bakes its triangles, already placed in the world, into the scenery draft.
 */
#include "engine/render/Model.h"

#include "engine/render/DrawList.h"

namespace Kelvo {
namespace {

void RequireMesh(const Asset<Mesh>& mesh)
{
    if (!mesh)
        throw Zorva::ContentError("\"mesh\" is missing");
}

} // namespace

void Model::Draw(DrawList& list) const
{
    // Only loading insists on a mesh.
    if (!mesh)
        return;
    list.AddMesh(mesh, GetTransform().Matrix(), GetMaterial(), Color{}, castsShadow);
}

void Model::OnContentLoaded()
{
    RequireMesh(mesh);
}

void StaticModel::Build(SceneryDraft& draft) const
{
    if (mesh)
        AddTransformed(draft.triangles[{.castsShadow = castsShadow, .showsSharpShadows = true}], mesh->Bake(),
                       GetTransform().Matrix(), Color{});
}

void StaticModel::OnContentLoaded()
{
    RequireMesh(mesh);
}

} // namespace Kelvo
