#pragma once

#include "base/Event.h"
#include "engine/EnginePart.h"
#include "engine/content/Fingerprint.h"

#include <ranges>
#include <unordered_map>

namespace Kelvo {

/// Each original of a cloned tree with its copy, sorted by the original's address.
using Copies = std::vector<std::pair<const Referable*, Referable*>>;

/// What the engine needs to load and to clone one kind of behaviour.
struct BehaviourClass
{
    std::unique_ptr<Behaviour> (*create)();
    void (*read)(const Field& member, Behaviour& behaviour);
    void (*copy)(const Behaviour& from, Behaviour& to, const Copies& copies);
    /// `AppendFingerprint` of the authored fields.
    bool (*fingerprint)(const Behaviour& behaviour, std::string& bytes);
};

namespace Detail {

/// `original` itself if it lies outside the cloned tree.
Referable* CopyOf(Referable* original, const Copies& copies);

template <class T>
void PointAtCopies(T& value, const Copies& copies)
{
    if constexpr (Zorva::Described<T>)
        Zorva::ForEachField(value, [&](std::string_view, auto& field) { PointAtCopies(field, copies); });
    else if constexpr (requires { value = static_cast<decltype(value.Get())>(CopyOf(value.Get(), copies)); })
        value = static_cast<decltype(value.Get())>(CopyOf(value.Get(), copies));
    else if constexpr (requires { value.second; })
        PointAtCopies(value.second, copies);
    else if constexpr (requires { value.has_value(); })
        value ? PointAtCopies(*value, copies) : void();
    else if constexpr (requires { requires std::is_class_v<std::ranges::range_value_t<T>>; })
        for (auto& item : value)
            PointAtCopies(item, copies);
}

template <class T>
void CopyAuthoredFields(const T& from, T& to, const Copies& copies)
{
    Zorva::ForEachFieldOf<T>([&]<class Descriptor>(Descriptor) {
        auto& value = to.*Descriptor::pointer;
        if constexpr (Authorable<std::remove_reference_t<decltype(value)>>)
        {
            value = from.*Descriptor::pointer;
            PointAtCopies(value, copies);
        }
    });
}

} // namespace Detail

/// What the packages tell a new engine: the behaviours that content may name and that can be cloned, and their
/// start-up hooks. Each package has one `Register(Registry&)` for this.
class Registry : public EnginePart<Registry>
{
public:
    /// Registers each T under its own name.
    template <std::derived_from<Behaviour>... T>
    void Classes()
    {
        (Class<T>(Zorva::SimpleName(typeid(T))), ...);
    }

    /// For an alias, or a class whose own name is taken. Registering the same twice is harmless.
    template <std::derived_from<Behaviour> T>
    void Class(std::string name)
    {
        Add(std::move(name), typeid(T),
            {[]() -> std::unique_ptr<Behaviour> { return std::make_unique<T>(); },
             [](const Field& member, Behaviour& behaviour) { ReadMember(member, static_cast<T&>(behaviour)); },
             [](const Behaviour& from, Behaviour& to, const Copies& copies) {
                 Detail::CopyAuthoredFields(static_cast<const T&>(from), static_cast<T&>(to), copies);
             },
             [](const Behaviour& behaviour, std::string& bytes) {
                 return AppendFingerprint(static_cast<const T&>(behaviour), bytes);
             }});
    }

    const BehaviourClass* FindClass(std::string_view name) const;
    /// An `InvalidOperationError` if it is not registered.
    const BehaviourClass& ClassOf(const Behaviour& behaviour) const;
    /// Null if it is not registered.
    const BehaviourClass* FindClassOf(const Behaviour& behaviour) const;
    std::vector<std::string> ClassNames() const;

    /// Statics outlive an engine, so this is where packages reset theirs.
    Zorva::Event<> beforeFirstScene;
    /// After the first scene's creation hooks.
    Zorva::Event<> afterFirstScene;
    /// At the end of the run, when every object is gone: the place to stop threads. Listeners must not throw.
    Zorva::Event<> afterLastScene;

private:
    void Add(std::string name, std::type_index type, const BehaviourClass& operations);

    std::unordered_map<std::type_index, BehaviourClass> classes;
    std::map<std::string, const BehaviourClass*, std::less<>> names;
};

} // namespace Kelvo
