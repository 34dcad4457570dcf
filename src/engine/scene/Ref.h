#pragma once

#include "base/Errors.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>

namespace Kelvo {

class Referable;

namespace Detail {

struct Handle
{
    bool operator==(const Handle&) const = default;

    std::uint32_t index = 0;
    std::uint32_t generation = 0;
};

struct Slot
{
    Referable* target = nullptr;
    std::uint32_t generation = 0;
};

/// Outlives every engine, so that a static `Ref` from an earlier run is simply false. Slot 0 is never handed out.
extern const Slot* slots;

inline Referable* Resolve(Handle handle)
{
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.target : nullptr;
}

[[noreturn]] void ThrowDeadRef(const std::type_info& type);

} // namespace Detail

/// Base of everything that a `Ref` can name. Main thread only.
class Referable
{
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    /// Differs from the id of everything else that exists or has existed.
    std::uint64_t Id() const { return std::uint64_t{handle.generation} << 32 | handle.index; }

protected:
    Referable();

private:
    template <class T>
    friend class Ref;

    Detail::Handle handle;
};

/// Names an object, transform or behaviour without owning it. It turns false once its target has been destroyed,
/// and using it then throws `NullReferenceError`. Hold these; use plain pointers only within one call.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? static_cast<const Referable*>(target)->handle : Detail::Handle{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Ref(const Ref<Derived>& other) : Ref(other.Get())
    {
    }

    /// Null when empty or destroyed.
    T* Get() const { return static_cast<T*>(Detail::Resolve(handle)); }

    explicit operator bool() const { return Detail::Resolve(handle) != nullptr; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        T* target = Get();
        if (!target) [[unlikely]]
            Detail::ThrowDeadRef(typeid(T));
        return *target;
    }

    bool operator==(const Ref&) const = default;

private:
    friend struct std::hash<Ref>;

    Detail::Handle handle;
};

} // namespace Kelvo

template <class T>
struct std::hash<Kelvo::Ref<T>>
{
    std::size_t operator()(const Kelvo::Ref<T>& ref) const noexcept { return ref.handle.index; }
};
