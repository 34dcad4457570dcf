#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace Kelvo {

/// An agent during one frame. Velocities are level.
struct Pedestrian
{
    Vec3 position;
    float radius = 0;
    float height = 0;
    Vec3 velocity;
    /// The velocity that it would choose if it were alone.
    Vec3 wish;
    /// How far it still has to go. One that has no wish to move has 0.
    float remaining = 0;
};

struct Evasion
{
    Vec3 wish;
    /// The step that takes it out of those whom it overlaps.
    Vec3 shove;
};

/// Keeps agents apart. Of any two, the one with less far to go has the right of way and only the other evades, so
/// nobody dithers, and no ring of them can lock round a point that all want to reach.
class Crowd
{
public:
    void Clear();
    /// They are numbered from 0 in the order in which they are added.
    void Add(const Pedestrian& pedestrian);
    /// Must follow the last `Add`.
    void Arrange();

    Evasion Evade(std::size_t number, float seconds);

private:
    struct Neighbour
    {
        const Pedestrian* other;
        Vec3 direction;
        float gap;
        bool hasRightOfWay;
    };

    void FindNeighbours(std::size_t number);
    Vec3 SteerRound(const Pedestrian& self) const;
    Vec3 HoldBack(const Vec3& wish) const;
    Vec3 Shove(const Pedestrian& self, float seconds) const;

    std::vector<Pedestrian> pedestrians;
    /// Each one's z and number, sorted.
    std::vector<std::pair<float, std::size_t>> rows;
    std::vector<Neighbour> neighbours;
    float widestRadius = 0;
};

} // namespace Kelvo
