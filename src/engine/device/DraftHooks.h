#pragma once

#include <filesystem>
#include <functional>

/// For the tests of `WriteFileSafely` alone: ways into moments that a test cannot otherwise reach in time.
namespace Kelvo::DraftHooks {

/// Runs once a draft has been made and before its writer locks it, which is where a sweep of another run may take
/// it away.
inline std::function<void(const std::filesystem::path& draft)> beforeLock;

} // namespace Kelvo::DraftHooks
