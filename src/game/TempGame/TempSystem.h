#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts::TempGame {

struct CubeComp : IComponent
{
    /// World units for each inch that the finger moves.
    float speed = 0;
};
BOOST_DESCRIBE_STRUCT(CubeComp, (), (speed))
using CubeSerialized = SerializedComponent<CubeComp>;

/// For trying out input and tweens; no level runs it. A drag moves the cubes, and letting go makes them hop.
class TempSystem : public SystemBase
{
public:
    void MoveCube();
};

} // namespace Game::Scripts::TempGame
