#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Kelvo {

class RandomStream;

/// Particles that all set off at one moment. Of a pair of numbers, each particle draws a value between the two.
struct Burst
{
    void OnContentLoaded() const;

    Asset<Mesh> mesh;
    /// In place of the behaviour's.
    Asset<Material> material;
    int count = 10;
    float delay = 0;
    Vec2 lifeTime{0.5f};

    /// They start within `radius` of `position`, on their way out from it.
    Vec3 position;
    float radius = 0;
    Vec3 direction = Axis::Up;
    /// Degrees away from `direction`: [0, 180] is every way, [90, 90] a flat ring.
    Vec2 cone{0, 180};
    Vec2 speed{1};
    /// Downwards; smoke has less than none.
    float gravity = 0;
    /// The share of its speed that a particle loses, as a rate per second.
    float drag = 0;

    /// Degrees a second, about an axis of its own.
    float spin = 0;
    /// Points the mesh's +z along the particle's way instead, as for a spark.
    bool aligned = false;

    Vec2 size{1};
    /// Both lists are spread evenly over a particle's life.
    std::vector<float> sizeOverLife{1, 0};
    std::vector<Color> colorOverLife{Color{}};
};
BOOST_DESCRIBE_STRUCT(Burst, (),
                      (mesh, material, count, delay, lifeTime, position, radius, direction, cone, speed, gravity, drag,
                       spin, aligned, size, sizeOverLife, colorOverLife))

/// Plays its bursts once each time it starts running. A particle's state is a formula of its age, so frames that
/// are not drawn cost nothing.
class Particles : public Drawable
{
public:
    void Draw(DrawList& list) const override;

    std::vector<Burst> bursts;

private:
    void OnEnable() override;
    void DrawParticle(DrawList& list, const Burst& burst, float age, RandomStream random) const;

    double startTime = 0;
};
BOOST_DESCRIBE_STRUCT(Particles, (Drawable), (bursts))

} // namespace Kelvo
