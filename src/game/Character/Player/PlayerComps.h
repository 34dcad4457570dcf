#pragma once

#include "game/Shared/Gameplay.h"

namespace Game::Scripts::Character::Player {

/// On the rig that carries the camera.
struct CameraFollowComp : IComponent
{};
BOOST_DESCRIBE_STRUCT(CameraFollowComp, (), ())
using CameraFollowSerialized = SerializedComponent<CameraFollowComp>;

struct MainCameraComp : IComponent
{};
BOOST_DESCRIBE_STRUCT(MainCameraComp, (), ())
using MainCameraSerialized = SerializedComponent<MainCameraComp>;

/// On a weapon's camera target. The rig takes the target's pose, and the camera takes this pose within the rig.
struct CameraTargetComp : IComponent
{
    Vec3 camLocalPosition;
    Quat camLocalRotation;
};
BOOST_DESCRIBE_STRUCT(CameraTargetComp, (), (camLocalPosition, camLocalRotation))

struct CameraTargetSerialized : SerializedComponent<CameraTargetComp>
{
    /// For authoring: takes over the main camera's local pose.
    void SetCameraPosRot();
};
BOOST_DESCRIBE_STRUCT(CameraTargetSerialized, (SerializedComponent<CameraTargetComp>), ())

/// A move of the camera to another weapon, on an entity of its own.
struct CameraChangeComp : IComponent
{
    Timer timer;
    Entity cameraTarget;
};

/// An aim that is turned by dragging, as offsets in degrees from where it started.
struct DragLook
{
    /// Takes a drag in inches. Upwards lowers `xRot`, which tilts the view up.
    void Drag(Vec2 inches);

    Quat Aim() const { return FromEuler(startRot + Vec3(xRot, yRot, 0)); }
    /// How much of the way to the aim is turned in this frame.
    float Blend() const;

    float lookUpAngleLimit = 0;
    float lookDownAngleLimit = 0;
    float lookLeftAngleLimit = 0;
    float lookRightAngleLimit = 0;
    /// Degrees an inch.
    float lookSpeed = 0;
    float lookSharpness = 0;
    float xRot = 0;
    float yRot = 0;
    Vec3 startRot;
};
BOOST_DESCRIBE_STRUCT(DragLook, (),
                      (lookUpAngleLimit, lookDownAngleLimit, lookLeftAngleLimit, lookRightAngleLimit, lookSpeed,
                       lookSharpness, xRot, yRot))

/// The bow's aim: the object itself pitches and turns.
struct PlayerFPSLookComp : IComponent, DragLook
{};
BOOST_DESCRIBE_STRUCT(PlayerFPSLookComp, (DragLook), ())

/// The catapult's aim: the object only turns, and its camera target pitches too.
struct PlayerTPSLookComp : IComponent, DragLook
{
    void OnContentLoaded() const { CheckReferences(*this); }

    Ref<Transform> camTargetTransform;
};
BOOST_DESCRIBE_STRUCT(PlayerTPSLookComp, (DragLook), (camTargetTransform))

// A look starts from the pose that its object was given.

struct PlayerFPSLookSerialized : SerializedComponent<PlayerFPSLookComp>
{
    PlayerFPSLookComp GetComponent() override;
};
BOOST_DESCRIBE_STRUCT(PlayerFPSLookSerialized, (SerializedComponent<PlayerFPSLookComp>), ())

struct PlayerTPSLookSerialized : SerializedComponent<PlayerTPSLookComp>
{
    PlayerTPSLookComp GetComponent() override;
};
BOOST_DESCRIBE_STRUCT(PlayerTPSLookSerialized, (SerializedComponent<PlayerTPSLookComp>), ())

} // namespace Game::Scripts::Character::Player
