#pragma once

#include "engine/render/Mesh.h"

#include <map>

namespace Kelvo {

struct SceneryDraft;

/// Base of the behaviours that add to the landscape. All of it is merged, and its shadows are drawn, in the first
/// drawn frame after any of them starts or stops running. That is slow, and moving one changes nothing until then.
class Scenery : public Behaviour
{
public:
    virtual void Build(SceneryDraft& draft) const = 0;
    /// A level that starts again keeps its scenery, unbuilt, if the sources' authored fields, places in the world and
    /// these bytes are as they were. So a source that reads anything else, such as another behaviour, must add it
    /// here, or return false to be built every time.
    virtual bool AppendOtherInputs(std::string& /*bytes*/) const { return true; }

    int ExecutionOrder() const override { return EngineOrder; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Everything that never moves, in world space, while it is being put together.
struct SceneryDraft
{
    struct Kind
    {
        auto operator<=>(const Kind&) const = default;

        bool castsShadow = false;
        /// Shadows on it are looked up for each pixel, and not only at its corners. That costs too much for faces
        /// that are small or far away.
        bool showsSharpShadows = false;
    };

    /// Calls `visit(const T&)` for each T that takes part, so that one can make room for another.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const
    {
        for (const Scenery* source : sources)
            if (const T* match = dynamic_cast<const T*>(source))
                visit(*match);
    }

    std::span<const Scenery* const> sources;
    std::map<Kind, Triangles> triangles;
};

} // namespace Kelvo
