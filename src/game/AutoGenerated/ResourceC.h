#pragma once

#include <string_view>

/// Names of the templates that are loaded by name.
namespace ResourceC {

inline constexpr std::string_view CustomSceneManager = "CustomSceneManager";
inline constexpr std::string_view LoadingUI = "LoadingUI";
inline constexpr std::string_view FakeBannerAdPopup = "FakeBannerAdPopup";
inline constexpr std::string_view FakeInterAdPopup = "FakeInterAdPopup";
inline constexpr std::string_view FakeRewardAdPopup = "FakeRewardAdPopup";

// Reserved for text rendering, which takes its font from the system and so loads none of them.
inline constexpr std::string_view TextSettings = "TextSettings";
inline constexpr std::string_view DefaultFont = "DefaultFont";
inline constexpr std::string_view FallbackFont = "FallbackFont";
inline constexpr std::string_view EmojiSprites = "EmojiSprites";
inline constexpr std::string_view DefaultStyleSheet = "DefaultStyleSheet";
inline constexpr std::string_view LineBreakingLeadingCharacters = "LineBreakingLeadingCharacters";
inline constexpr std::string_view LineBreakingFollowingCharacters = "LineBreakingFollowingCharacters";

} // namespace ResourceC
