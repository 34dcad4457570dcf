#pragma once

#include "ecs/Component.h"
#include "ecs/ECSChunkArray.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace Zorva::Ecs {

/// A row that a block move leaves in the middle of an archetype, and the row of the value that fills it.
struct RowFill
{
    int hole;
    int source;
};

/// What the world needs in order to move and destroy components whose type it does not know.
class IComponentPool
{
public:
    IComponentPool(const IComponentPool&) = delete;
    IComponentPool& operator=(const IComponentPool&) = delete;
    virtual ~IComponentPool() = default;

    /// Fills the hole with the last value and leaves a default value in the last slot. No hook runs.
    virtual void SwapAndRemoveComponentMoved(int idx) = 0;

    /// Appends a slot for the caller to fill.
    virtual void AddComponent() = 0;

    /// Copies the value from a pool of the same type, which keeps its own. No hook runs. A type that cannot be copied
    /// is an `InvalidOperationError`.
    virtual void CopyComponentData(IComponentPool& otherPool, int componentIdxAtOther, int componentIdx) = 0;

    // Moves of whole rows, which the world plans once for each pair of archetypes: it has made sure that `to` holds
    // the same type and that the rows exist, so none of them checks the type.

    /// Appends the value at `idx` to `to` and fills the hole with the last value. No hook runs.
    virtual void MoveRowTo(IComponentPool& to, int idx) = 0;
    /// Appends the values of `rows` to `to`, in that order. They are left behind moved from, for `Compact`.
    virtual void AppendRowsTo(IComponentPool& to, std::span<const int> rows) = 0;
    /// Appends all values to `to`, in order, and leaves this pool empty, with default values in the slots that it
    /// gave up. No hook runs.
    virtual void MoveAllTo(IComponentPool& to) = 0;
    /// Appends `count` slots for the caller to fill.
    virtual void AddComponents(int count) = 0;
    /// Makes room for `ChunkSize` more values.
    virtual void AddChunk() = 0;
    /// Moves each fill's value from `source` into `hole`, then drops the slots from `newCount` on, leaving default
    /// values there. No hook runs.
    virtual void Compact(std::span<const RowFill> fills, int newCount) = 0;

    virtual bool HasResetHook() const = 0;
    virtual void RunResetHook(int idx) = 0;

    void SwapAndRemove(int idx)
    {
        RunResetHook(idx);
        SwapAndRemoveComponentMoved(idx);
    }

    /// The address of the type's id, which tells pools apart faster than their dynamic type does.
    const int* const typeKey;
    /// The values, for moves that copy bytes.
    ChunkStorage& storage;
    const int elementSize;
    /// The bytes of a default value for a type whose values may be copied byte by byte, and else null.
    const std::byte* const plainDefault;

protected:
    IComponentPool(const int* typeKey, ChunkStorage& storage, int elementSize, const std::byte* plainDefault)
        : typeKey(typeKey), storage(storage), elementSize(elementSize), plainDefault(plainDefault)
    {
    }
};

/// Changes whenever any type's reset hook does, so that archetypes may remember which of their pools have one.
inline constinit int resetHookRevision = 0;

/// Assign a plain function to it.
template <Component T>
class ResetHook
{
public:
    using Function = void (*)(T& component);

    ResetHook() = default;
    ResetHook(const ResetHook&) = delete;
    ResetHook& operator=(const ResetHook&) = delete;

    ResetHook& operator=(Function installed)
    {
        function = installed;
        ++resetHookRevision;
        return *this;
    }

    operator Function() const { return function; }

private:
    Function function = nullptr;
};

/// The values of one type in one archetype. Slot k belongs to the archetype's entity k.
template <Component T>
class ComponentPool final : public IComponentPool
{
public:
    using ResetFunction = ResetHook<T>;
    using AssignFunction = void (*)(T& component, T value);

    // The hooks serve every world. One may change the world, but its reference is good only until it does.

    /// Runs when a component is removed or its entity destroyed, but not when the whole world is dropped.
    static inline constinit ResetFunction Reset;
    /// Stores the value of a new component in place of a plain assignment. Moves and overwrites bypass it.
    static inline AssignFunction Assign = nullptr;

    ComponentPool() : IComponentPool(&ComponentInfo<T>::id, components, sizeof(T), PlainDefault()), components(1) {}

    T& operator[](int i) const { return components[i]; }

    void SetNewComponent(int idx, T value)
    {
        if (Assign)
            Assign(components[idx], std::move(value));
        else
            components[idx] = std::move(value);
    }

    void SwapAndRemoveComponentMoved(int idx) override { FillWithLast(components[idx]); }
    void AddComponent() override { components.Add(); }

    void CopyComponentData(IComponentPool& otherPool, int componentIdxAtOther, int componentIdx) override
    {
        const ComponentPool& other = Cast(otherPool);
        if constexpr (std::is_copy_assignable_v<T>)
            components[componentIdx] = other[componentIdxAtOther];
        else
            ThrowUncopyable(typeid(T));
    }

    void MoveRowTo(IComponentPool& to, int idx) override
    {
        T& value = components[idx];
        static_cast<ComponentPool&>(to).components.Add() = std::move(value);
        FillWithLast(value);
    }

    void AppendRowsTo(IComponentPool& to, std::span<const int> rows) override
    {
        ECSChunkArray<T>& target = static_cast<ComponentPool&>(to).components;
        int next = target.numberOfItems;
        while (target.Capacity() - next < std::ssize(rows))
            target.AddChunk();
        for (const int row : rows)
            target.UncheckedItem(next++) = std::move(components[row]);
        target.numberOfItems = next;
    }

    void MoveAllTo(IComponentPool& to) override
    {
        ECSChunkArray<T>& target = static_cast<ComponentPool&>(to).components;
        const int count = components.numberOfItems;
        const int first = target.numberOfItems;
        target.AddComponents(count);
        if (count > 0)
            CheckedIndex(count - 1, components.Capacity());
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            // A run at a time, as long as neither array changes chunks.
            for (int i = 0; i < count;)
            {
                const int run = std::min({ChunkSize - i % ChunkSize, ChunkSize - (first + i) % ChunkSize, count - i});
                T* values = &components.UncheckedItem(i);
                std::memcpy(&target.UncheckedItem(first + i), values, sizeof(T) * static_cast<std::size_t>(run));
                std::fill_n(values, run, T());
                i += run;
            }
        }
        else
            for (int i = 0; i < count; ++i)
            {
                T& value = components.UncheckedItem(i);
                target.UncheckedItem(first + i) = std::move(value);
                value = T();
            }
        components.numberOfItems = 0;
    }

    void AddComponents(int count) override { components.AddComponents(count); }

    void AddChunk() override { components.AddChunk(); }

    void Compact(std::span<const RowFill> fills, int newCount) override
    {
        for (const auto [hole, source] : fills)
            components[hole] = std::move(components[source]);
        if (components.numberOfItems > 0)
            CheckedIndex(components.numberOfItems - 1, components.Capacity());
        for (int i = std::max(newCount, 0); i < components.numberOfItems; ++i)
            components.UncheckedItem(i) = T();
        components.numberOfItems = newCount;
    }

    bool HasResetHook() const override { return Reset != nullptr; }

    void RunResetHook(int idx) override
    {
        if (Reset)
            Reset(components[idx]);
    }

    ECSChunkArray<T> components;

private:
    static const std::byte* PlainDefault()
    {
        if constexpr (std::is_trivially_copyable_v<T>)
        {
            static const T value{};
            return reinterpret_cast<const std::byte*>(&value);
        }
        else
            return nullptr;
    }

    static ComponentPool& Cast(IComponentPool& pool)
    {
        if (pool.typeKey != &ComponentInfo<T>::id) [[unlikely]]
            ThrowWrongPool(typeid(T));
        return static_cast<ComponentPool&>(pool);
    }

    void FillWithLast(T& hole)
    {
        T& last = components[components.numberOfItems - 1];
        --components.numberOfItems;
        if (&hole != &last)
            hole = std::move(last);
        last = T();
    }
};

/// Names a slot, not an entity: it reads whichever value is there when it is used.
template <Component Component1>
class ComponentRef
{
public:
    ComponentRef() = default;
    ComponentRef(ComponentPool<Component1>* pool1, int componentIdx1) : pool1(pool1), componentIdx1(componentIdx1) {}

    explicit operator bool() const { return pool1 != nullptr; }

    /// A `NullReferenceError` if the reference is empty.
    Component1& ref1() const { return Require(pool1, "the referenced component")[componentIdx1]; }

private:
    ComponentPool<Component1>* pool1 = nullptr;
    int componentIdx1 = 0;
};

} // namespace Zorva::Ecs
