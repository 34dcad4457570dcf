#pragma once

#include "cheat/CheatObject.h"

namespace Kelvo {
class Registry;
}

namespace Zorva::Cheat {

/// Collects the members that developers have marked for their tools. Outside the editor it does nothing.
class CheatManager
{
public:
    /// Goes by the run-time type, so any polymorphic base will do. An object that is not `Cheatable` has nothing
    /// to register. With `scanAll` every described field is tracked, marked or not.
    template <class T>
    static void Add(T& o, bool scanAll)
    {
        Track(dynamic_cast<CheatTarget*>(&o), scanAll);
    }

    /// In the order of registration.
    static inline std::vector<CheatObject> scannedObjects;

private:
    friend void Register(Kelvo::Registry& registry);

    static void Track(CheatTarget* target, bool scanAll);
    static void Init() { scannedObjects.clear(); }
};

} // namespace Zorva::Cheat
