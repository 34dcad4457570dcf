#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Behaviour.h"

namespace Kelvo {

/// The light and the air of a scene. The defaults are a fair day.
struct Atmosphere
{
    /// Turns +z to the way that the sun shines.
    Quat sunRotation = FromEuler({48, -50, 0});
    /// What the sun adds to a face that is turned towards it.
    Color sunLight{0.56f, 0.49f, 0.34f};
    /// What reaches a face from above, and from below, even in the shade.
    Color skyLight{0.58f, 0.65f, 0.78f};
    Color groundLight{0.5f, 0.48f, 0.42f};

    /// The sky runs from `fogColor` at the horizon through `lowColor` to `highColor`, `gradientHeight` degrees up.
    Color fogColor{0.8f, 0.89f, 0.95f};
    Color lowColor{0.6f, 0.8f, 0.97f};
    Color highColor{0.3f, 0.58f, 0.93f};
    float gradientHeight = 24;

    /// Beyond `fogStart`, each `fogDistance` swallows about two thirds of what is left. The fog thins out upwards
    /// at the same rate with each `fogHeight`.
    float fogStart = 40;
    float fogDistance = 250;
    float fogHeight = 80;

    /// The box in the world within which scenery casts shadows. A smaller one makes them sharper.
    Vec3 shadowCenter{0, 5, 40};
    Vec3 shadowSize{120, 10, 120};
};
BOOST_DESCRIBE_STRUCT(Atmosphere, (),
                      (sunRotation, sunLight, skyLight, groundLight, fogColor, lowColor, highColor, gradientHeight,
                       fogStart, fogDistance, fogHeight, shadowCenter, shadowSize))

/// Gives the scene its atmosphere. Of several, the one that was enabled last holds.
class Sky : public Behaviour
{
public:
    static constexpr std::string_view InlinedField = "atmosphere";

    /// The default one while no sky is running.
    static const Atmosphere& CurrentAtmosphere();

    int ExecutionOrder() const override { return EngineOrder; }

    Atmosphere atmosphere;

private:
    void OnContentLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
};
BOOST_DESCRIBE_STRUCT(Sky, (), (atmosphere))

/// A level rectangle above the ground, such as a deck, that catches the shadows of the models over it.
class ShadowFloor : public Behaviour
{
public:
    /// The height of the highest floor under `point`; 0 if there is none.
    static float HeightUnder(const Vec3& point);

    int ExecutionOrder() const override { return EngineOrder; }

    /// Along the world's x and z, around its object.
    Vec2 size{1};

private:
    void OnEnable() override;
    void OnDisable() override;
};
BOOST_DESCRIBE_STRUCT(ShadowFloor, (), (size))

} // namespace Kelvo
