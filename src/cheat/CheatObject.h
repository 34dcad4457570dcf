#pragma once

#include "engine/device/Input.h"

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Zorva::Cheat {

class CheatTarget;

using ShortCut = std::vector<Kelvo::Key>;

struct FieldInfo
{
    /// The field within `object`, which must be the entry's own; null if the field is not a T.
    template <class T>
    T* In(CheatTarget& object) const
    {
        return *type == typeid(T) ? static_cast<T*>(address(object)) : nullptr;
    }

    std::string_view name;
    const std::type_info* type = nullptr;
    void* (*address)(CheatTarget& object) = nullptr;
};

struct MethodInfo
{
    std::string_view name;
    std::function<void(CheatTarget& object, std::vector<std::any>& arguments)> invoke;
};

struct Method
{
    MethodInfo methodInfo;
    ShortCut shortCut;
    std::vector<const std::type_info*> parameterInfos;
    std::vector<std::any> parameterValues;
};

struct Trigger
{
    FieldInfo fieldInfo;
    ShortCut shortCut;
    bool sendTrigger = false;
};

/// Nothing removes an entry, so it usually outlives its object. It expires then, and owns nothing of it.
struct CheatObject
{
    std::weak_ptr<CheatTarget> trackedObject;
    std::vector<FieldInfo> trackedFields;
    std::vector<Method> trackedMethods;
    std::vector<Trigger> triggers;
};

/// An object that can list its marked members, whatever base it is known by. Derive from `Cheatable`.
class CheatTarget
{
public:
    virtual ~CheatTarget() = default;

protected:
    CheatTarget() = default;

    // Entries stay with the object that was registered.
    CheatTarget(const CheatTarget&) {}
    CheatTarget& operator=(const CheatTarget&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)

private:
    friend class CheatManager;

    virtual CheatObject Scan(bool scanAll) const = 0;

    /// Owns nothing. Its end tells the entries that the object is gone.
    std::shared_ptr<CheatTarget> lifeline;
};

} // namespace Zorva::Cheat
