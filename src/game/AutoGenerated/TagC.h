/*
 * Holds the object tags as compile-time string views, so that a misspelt identifier fails to
 * compile where a misspelt literal would not.
 */
#pragma once

#include <string_view>

/// The project's object tags.
namespace TagC {

inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view GameController = "GameController";

} // namespace TagC
