#pragma once

#include <string>
#include <unordered_map>

namespace Zorva::Core {

struct HashHelper
{
    /// A start-up hook.
    static void Init() { hashes.clear(); }

    static inline std::unordered_map<std::string, int> hashes;
};

} // namespace Zorva::Core
