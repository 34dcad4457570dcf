#pragma once

#include "engine/animation/Animator.h"

#include <array>

namespace Game::Scripts::Character::Enemy::AnimationUtils {

// An enemy's states are named with its prefix before these.
inline constexpr std::string_view IdleRunBlendTree = "IdleRunBlendTree";
inline constexpr std::string_view Attack = "Attack";
inline constexpr std::array EnemyAnimations{IdleRunBlendTree, Attack};

inline constexpr int DefaultLayer = 0;

/// Any transition counts as well, wherever it leads.
inline bool IsAnimationPlaying(const Kelvo::Animator& animator, std::string_view animationName, int layer)
{
    Zorva::CheckedIndex(layer, Kelvo::Animator::LayerCount);
    return animator.IsInState(animationName) || animator.IsInTransition();
}

} // namespace Game::Scripts::Character::Enemy::AnimationUtils
