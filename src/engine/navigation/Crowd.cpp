/*
 * Works out for one agent at a time a velocity that does not run into its neighbours and a step
 * out of those it overlaps. `Clear`, the `Add` calls and `Arrange` come first; after that `Evade`
 * may take the agents in any order, since it changes none of them. Each call refills the one
 * `neighbours` list that steering, braking and shoving read, so two calls must not run at once.
 */
#include "engine/navigation/Crowd.h"

namespace Kelvo {
namespace {

/// A gap is never closed in fewer seconds than these.
constexpr float Foresight = 0.25f;
constexpr float WidestNoticedGap = 1.2f;
constexpr float ComfortableGap = 0.1f;
/// The share of the speed given up to a neighbour that goes into stepping round it.
constexpr float Sidestep = 0.6f;

constexpr float ShoveSharpness = 8;
constexpr float FastestShove = 3;
// The other takes the remaining 0.1, so the two shares add up to the whole overlap.
constexpr float ShareOfTheYielder = 0.9f;

/// Two on the very same spot part along a direction that their numbers decide.
Vec3 PartingDirection(std::size_t from, std::size_t to)
{
    // The sum is the same from either side and only the sign differs, so the two get opposite
    // directions.
    const auto angle = static_cast<float>(from + to);
    return Vec3(std::cos(angle), 0, std::sin(angle)) * (from < to ? 1.0f : -1.0f);
}

float AllowedApproach(const Pedestrian& other, const Vec3& direction, float gap)
{
    // The speed towards a neighbour that is still allowed. A gap of 0.5 to one who walks away at 1
    // allows 0.5 / 0.25 + 1 = 3.
    return std::max(gap / Foresight + glm::dot(other.velocity, direction), 0.0f);
}

} // namespace

void Crowd::Clear()
{
    pedestrians.clear();
    rows.clear();
    widestRadius = 0;
}

void Crowd::Add(const Pedestrian& pedestrian)
{
    rows.emplace_back(pedestrian.position.z, pedestrians.size());
    pedestrians.push_back(pedestrian);
    widestRadius = std::max(widestRadius, pedestrian.radius);
}

void Crowd::Arrange()
{
    std::ranges::sort(rows);
    // Room for everyone, so that `FindNeighbours` need not allocate.
    neighbours.reserve(pedestrians.capacity());
}

Evasion Crowd::Evade(std::size_t number, float seconds)
{
    FindNeighbours(number);
    const Pedestrian& self = pedestrians[number];
    return {HoldBack(SteerRound(self)), Shove(self, seconds)};
}

void Crowd::FindNeighbours(std::size_t number)
{
    const Pedestrian& self = pedestrians[number];
    // The other's radius is not known before it is looked up, so the widest one stands in; nobody
    // with a noticeable gap is missed.
    const float reach = self.radius + widestRadius + WidestNoticedGap;
    neighbours.clear();
    for (auto row = std::ranges::lower_bound(rows, std::pair(self.position.z - reach, std::size_t{0}));
         row != rows.end() && row->first < self.position.z + reach; ++row)
    {
        const Pedestrian& other = pedestrians[row->second];
        const Vec3 offset = other.position - self.position;
        // Also skips those whose feet are above this one's head, or whose head is below its feet.
        if (std::abs(offset.x) > reach || &other == &self || offset.y > self.height || -offset.y > other.height)
            continue;

        const Vec3 level(offset.x, 0, offset.z);
        const float distance = glm::length(level);
        // Negative when the two overlap. Equal distances to go are settled by the lower number, so
        // exactly one of a pair has the right of way.
        if (const float gap = distance - self.radius - other.radius; gap < WidestNoticedGap)
            neighbours.push_back({&other,
                                  distance > Negligible ? level / distance : PartingDirection(number, row->second), gap,
                                  std::pair(other.remaining, row->second) < std::pair(self.remaining, number)});
    }
}

Vec3 Crowd::SteerRound(const Pedestrian& self) const
{
    Vec3 wish = self.wish;
    for (const auto& [other, direction, gap, hasRightOfWay] : neighbours)
    {
        const float excess = glm::dot(wish, direction) - AllowedApproach(*other, direction, gap - ComfortableGap);
        if (!hasRightOfWay || excess <= 0)
            continue;
        wish -= direction * excess;

        // There is no getting round one who stands on the goal itself.
        const bool goalLiesBeyond = self.remaining > gap + 2 * (self.radius + other->radius);
        const Vec3 side = glm::cross(Axis::Up, direction);
        if (goalLiesBeyond)
            wish += side * std::copysign(excess * Sidestep, glm::dot(self.wish, side));
    }
    // Sidestepping may turn the wish but not make it faster.
    return Normalized(wish) * std::min(glm::length(wish), glm::length(self.wish));
}

Vec3 Crowd::HoldBack(const Vec3& wish) const
{
    // Steering round one neighbour may have led towards another.
    float share = 1;
    // The strictest neighbour sets one factor for the whole wish, which keeps its direction: an
    // approach of 2 where 1 is allowed halves it.
    for (const auto& [other, direction, gap, hasRightOfWay] : neighbours)
        if (const float approach = glm::dot(wish, direction); hasRightOfWay && approach > Negligible)
            share = std::min(share, AllowedApproach(*other, direction, gap) / approach);
    return wish * share;
}

Vec3 Crowd::Shove(const Pedestrian& self, float seconds) const
{
    Vec3 overlap;
    for (const auto& [other, direction, gap, hasRightOfWay] : neighbours)
    {
        const bool bothStand = self.remaining == 0 && other->remaining == 0;
        // `direction` points to the other, so a negative gap pushes away from it.
        if (gap < 0)
            overlap += direction * gap * (bothStand ? 0.5f : hasRightOfWay ? ShareOfTheYielder : 1 - ShareOfTheYielder);
    }
    // A share that does not depend on the frame rate: at 60 frames a second about an eighth of the
    // overlap goes each frame.
    const float length = glm::length(overlap) * (1 - std::exp(-ShoveSharpness * seconds));
    return Normalized(overlap) * std::min(length, FastestShove * seconds);
}

} // namespace Kelvo
