#pragma once

namespace ZorvaGame::Constants {

inline constexpr float ArrowCastRadius = 0.25f;

// Changes of velocity, whatever the mass of what is hit.
inline constexpr float ArrowForce = 5;
inline constexpr float CatapultForce = 20;

} // namespace ZorvaGame::Constants
