/*
 * Pairs each layer's name with a function that looks up its index. The names are compile-time
 * constants, while the index is asked of Kelvo::Layers at every call, so nothing is cached here.
 * The members are all static and the struct holds no state, so no instance is needed.
 */
#pragma once

#include "engine/scene/Layers.h"

/// The project's physics layers. An index is -1 when the content does not define that layer.
struct LayerC
{
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view TransparentFX = "TransparentFX";
    // The text has a space where the identifier has an underscore, and the lookup receives the
    // text.
    static constexpr std::string_view Ignore_Raycast = "Ignore Raycast";
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Water = "Water";
    static constexpr std::string_view UI = "UI";
    static constexpr std::string_view PlayerListener = "PlayerListener";
    static constexpr std::string_view Ragdoll = "Ragdoll";
    static constexpr std::string_view Enemy = "Enemy";
    static constexpr std::string_view Projectile = "Projectile";
    static constexpr std::string_view Environment = "Environment";

    // Check for -1 before building a bit mask from an index, since shifting by a negative count is
    // undefined in C++.
    static int DefaultLayer() { return Kelvo::Layers::IndexOf(Default); }
    static int TransparentFXLayer() { return Kelvo::Layers::IndexOf(TransparentFX); }
    static int Ignore_RaycastLayer() { return Kelvo::Layers::IndexOf(Ignore_Raycast); }
    static int PlayerLayer() { return Kelvo::Layers::IndexOf(Player); }
    static int WaterLayer() { return Kelvo::Layers::IndexOf(Water); }
    static int UILayer() { return Kelvo::Layers::IndexOf(UI); }
    static int PlayerListenerLayer() { return Kelvo::Layers::IndexOf(PlayerListener); }
    static int RagdollLayer() { return Kelvo::Layers::IndexOf(Ragdoll); }
    static int EnemyLayer() { return Kelvo::Layers::IndexOf(Enemy); }
    static int ProjectileLayer() { return Kelvo::Layers::IndexOf(Projectile); }
    static int EnvironmentLayer() { return Kelvo::Layers::IndexOf(Environment); }
};
