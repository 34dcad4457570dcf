/*
 * Works out each particle afresh for each drawn frame, from its age and a random stream, and
 * stores no state but the start time. `Draw` seeds one stream from the behaviour's id and takes a
 * seed from it for each particle, and `DrawParticle` makes its draws from that. Both must draw in
 * the same order in each frame, or particles would jump about.
 */
#include "engine/render/Particles.h"

#include "engine/math/Gradient.h"
#include "engine/math/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"

#include <fmt/format.h>

namespace Kelvo {
namespace {

constexpr int MostParticles = 1000;

/// The formula of flight divides by the drag, and this little makes no visible difference.
constexpr float LeastDrag = 0.02f;

float Between(Vec2 range, RandomStream& random)
{
    return random.Range(range.x, range.y);
}

/// Evenly over the part of a sphere that lies between two angles from +z.
Vec3 WithinCone(Vec2 degrees, RandomStream& random)
{
    // An even draw of the cosine, not of the angle, spreads the points evenly over the sphere: [0,
    // 180] gives 1 to -1, and [90, 90] gives 0, the flat ring.
    const float along = Between(glm::cos(glm::radians(degrees)), random);
    const float around = glm::radians(random.Range(0, 360));
    // Rounding could push the difference just below zero, whose root is NaN.
    return {Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(0.0f, 1 - along * along)), along};
}

} // namespace

void Burst::OnContentLoaded() const
{
    if (!mesh)
        throw Zorva::ContentError("\"mesh\" is missing");
    if (count < 0 || count > MostParticles)
        throw Zorva::ContentError(fmt::format("\"count\" must lie between 0 and {}", MostParticles));
    if (sizeOverLife.empty() || colorOverLife.empty())
        throw Zorva::ContentError("\"sizeOverLife\" and \"colorOverLife\" need at least one value");
}

void Particles::Draw(DrawList& list) const
{
    RandomStream seeds(Id());
    for (const Burst& burst : bursts)
    {
        // Subtracts as doubles, since a float would lose fractions of a second in a long run.
        const float age = static_cast<float>(Time::Now() - startTime) - burst.delay;
        // Takes a seed even for particles that are not showing, so that the others keep theirs.
        for (int i = 0; i < burst.count; ++i)
            DrawParticle(list, burst, age, RandomStream(static_cast<std::uint64_t>(seeds.Between(0, INT32_MAX))));
    }
}

void Particles::DrawParticle(DrawList& list, const Burst& burst, float age, RandomStream random) const
{
    const float share = age / Between(burst.lifeTime, random);
    // Written as a negation so that NaN, from an age and a lifetime of 0, is left out too.
    if (!(age >= 0 && share >= 0 && share < 1))
        return;

    // Read anew in each frame, so particles in flight follow the emitter when it moves, turns or
    // grows.
    const Transform& emitter = GetTransform();
    const float scale = emitter.Scale().x;
    const Vec3 heading = emitter.Rotation() * LookRotation(burst.direction) * WithinCone(burst.cone, random);
    const Vec3 start = emitter.ToWorld(burst.position) + heading * (random.Range(0.5f, 1) * burst.radius * scale);

    // The velocity decays from the first one towards that of a steady fall.
    const float drag = std::max(burst.drag, LeastDrag);
    // The speed at which drag cancels gravity: gravity 10 with drag 2 settles at 5 units a second.
    const Vec3 fall = Axis::Up * (-burst.gravity * scale / drag);
    const Vec3 surplus = heading * (Between(burst.speed, random) * scale) - fall;
    // `expm1` stays exact where drag times age is tiny and 1 - exp would lose its digits.
    const float lost = -std::expm1(-drag * age);
    // The integral of the velocity. With drag 2 at age 0.5, `lost` is 0.63, so the surplus has
    // carried it 0.32 seconds' worth.
    const Vec3 position = start + fall * age + surplus * (lost / drag);

    const Vec3 axis = WithinCone({0, 180}, random);
    const float angle = random.Range(0, 360) + burst.spin * age;
    // The first choice looks along the velocity at this age. Axis and angle are drawn either way,
    // so `aligned` does not alter the size drawn next.
    const Quat rotation = burst.aligned ? LookRotation(fall + surplus * (1 - lost)) : AngleAxis(angle, axis);
    const float size = Between(burst.size, random) * AtShare(burst.sizeOverLife, share) * scale;
    list.AddMesh(burst.mesh, PoseMatrix(position, rotation, Vec3(size)),
                 burst.material ? *burst.material : GetMaterial(), AtShare(burst.colorOverLife, share), false);
}

void Particles::OnEnable()
{
    Drawable::OnEnable();
    startTime = Time::Now();
}

} // namespace Kelvo
