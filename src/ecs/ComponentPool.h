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
///
/// The pool of an archetype keeps no count of its own: the archetype's entity list says how many rows there are, and
/// the archetype grows all of its pools together, so that one row's chunk and place serve every pool. The callers pass
/// the rows in, and have made sure that they lie below the capacity.
class IComponentPool
{
public:
    IComponentPool(const IComponentPool&) = delete;
    IComponentPool& operator=(const IComponentPool&) = delete;
    virtual ~IComponentPool() = default;

    /// Fills the hole with the value of row `last` and leaves a default value there. No hook runs.
    virtual void SwapAndRemoveComponentMoved(int idx, int last) = 0;

    /// Copies the value from a pool of the same type, which keeps its own. No hook runs. A type that cannot be copied
    /// is an `InvalidOperationError`.
    virtual void CopyComponentData(IComponentPool& otherPool, int componentIdxAtOther, int componentIdx) = 0;

    // Moves of whole rows, which the world plans once for each pair of archetypes: it has made sure that `to` holds
    // the same type and has room for the rows, so none of them checks the type.

    /// Moves the value at `idx` to row `target` of `to` and fills the hole with the value of row `last`, which is left
    /// with a default value. No hook runs.
    virtual void MoveRowTo(IComponentPool& to, int idx, int last, int target) = 0;
    /// Moves the values of `rows` to `to`, from row `first` on, in that order. They are left behind moved from, for
    /// `Compact`.
    virtual void AppendRowsTo(IComponentPool& to, std::span<const int> rows, int first) = 0;
    /// Moves the first `count` values to `to`, from row `first` on, in order, and leaves default values behind. No
    /// hook runs.
    virtual void MoveAllTo(IComponentPool& to, int count, int first) = 0;
    /// Makes room for `ChunkSize` more values.
    virtual void AddChunk() = 0;
    /// Moves each fill's value from `source` into `hole`, then leaves default values in the rows from `newCount` up to
    /// `oldCount`. No hook runs.
    virtual void Compact(std::span<const RowFill> fills, int newCount, int oldCount) = 0;

    virtual bool HasResetHook() const = 0;
    virtual void RunResetHook(int idx) = 0;

    void SwapAndRemove(int idx, int last)
    {
        RunResetHook(idx);
        SwapAndRemoveComponentMoved(idx, last);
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

    void SwapAndRemoveComponentMoved(int idx, int last) override { FillWithLast(components[idx], last); }

    void CopyComponentData(IComponentPool& otherPool, int componentIdxAtOther, int componentIdx) override
    {
        const ComponentPool& other = Cast(otherPool);
        if constexpr (std::is_copy_assignable_v<T>)
            components[componentIdx] = other[componentIdxAtOther];
        else
            ThrowUncopyable(typeid(T));
    }

    void MoveRowTo(IComponentPool& to, int idx, int last, int target) override
    {
        T& value = components[idx];
        static_cast<ComponentPool&>(to).components[target] = std::move(value);
        FillWithLast(value, last);
    }

    void AppendRowsTo(IComponentPool& to, std::span<const int> rows, int first) override
    {
        ECSChunkArray<T>& target = static_cast<ComponentPool&>(to).components;
        if (!rows.empty())
            CheckedIndex(first + std::ssize(rows) - 1, target.Capacity());
        int next = first;
        for (const int row : rows)
            target.UncheckedItem(next++) = std::move(components[row]);
    }

    void MoveAllTo(IComponentPool& to, int count, int first) override
    {
        ECSChunkArray<T>& target = static_cast<ComponentPool&>(to).components;
        if (count <= 0)
            return;
        CheckedIndex(count - 1, components.Capacity());
        CheckedIndex(first + count - 1, target.Capacity());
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
    }

    void AddChunk() override { components.AddChunk(); }

    void Compact(std::span<const RowFill> fills, int newCount, int oldCount) override
    {
        for (const auto [hole, source] : fills)
            components[hole] = std::move(components[source]);
        if (oldCount > 0)
            CheckedIndex(oldCount - 1, components.Capacity());
        for (int i = std::max(newCount, 0); i < oldCount; ++i)
            components.UncheckedItem(i) = T();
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

    void FillWithLast(T& hole, int lastRow)
    {
        T& last = components[lastRow];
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
