#pragma once

#include "base/Errors.h"

namespace Kelvo {

/// Base of the things that an `Engine` has exactly one of. The engine owns them; everyone else asks `Current()`.
template <class T>
class EnginePart
{
public:
    EnginePart(const EnginePart&) = delete;
    EnginePart& operator=(const EnginePart&) = delete;

    static T& Current() { return static_cast<T&>(Zorva::Require(current, "The engine")); }
    static bool Exists() { return current != nullptr; }

protected:
    EnginePart()
    {
        if (current)
            throw Zorva::InvalidOperationError("Only one engine can exist at a time");
        current = this;
    }

    ~EnginePart() { current = nullptr; }

private:
    static inline EnginePart* current = nullptr;
};

} // namespace Kelvo
