#pragma once

#include "base/Describe.h"
#include "base/Errors.h"
#include "cheat/CheatObject.h"

#include <tuple>

namespace Zorva::Cheat {

/// Marks a field to watch or a method to run. C++ does not tell a method's default arguments, so repeat them after
/// the shortcut; like those they belong to the last parameters.
template <class Member, class... Defaults>
struct CheatAttribute
{
    explicit CheatAttribute(Member marked, ShortCut keys = {}, Defaults... values)
        : member(marked), shortCut(std::move(keys)), defaults(std::move(values)...)
    {
    }

    Member member;
    ShortCut shortCut;
    std::tuple<Defaults...> defaults;
};

/// Marks a bool field to set. On a field of another type it is ignored.
template <class Member>
struct CheatTriggerAttribute
{
    explicit CheatTriggerAttribute(Member marked, ShortCut keys = {}) : member(marked), shortCut(std::move(keys)) {}

    Member member;
    ShortCut shortCut;
};

/// Base of a class T that can be handed to `CheatManager::Add`. T lists its fields and marked methods in its
/// description, without this base, and its marks, if it has any, in a public function:
///
///     static auto CheatMarks()
///     {
///         return std::tuple(CheatAttribute(&T::Respawn, {Key::R}), CheatTriggerAttribute(&T::win, {Key::W}));
///     }
template <class T>
class Cheatable : public CheatTarget
{
    CheatObject Scan(bool scanAll) const final
    {
        CheatObject entry;
        ForEachFieldOf<T>([&](auto field) { ScanField(field, scanAll, entry); });

        namespace describe = boost::describe;
        boost::mp11::mp_for_each<describe::describe_members<T, describe::mod_any_access | describe::mod_function>>(
            [&](auto method) { ScanMethod(method, entry); });
        return entry;
    }

    template <class Field>
    static void ScanField(Field, bool scanAll, CheatObject& entry)
    {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*Field::pointer)>;
        const FieldInfo info{Field::name, &typeid(Value),
                             [](CheatTarget& object) -> void* { return &(dynamic_cast<T&>(object).*Field::pointer); }};

        bool tracked = scanAll;
        ForMarks<CheatAttribute>(Field::pointer, [&](const auto&) { tracked = true; });
        if (tracked)
            entry.trackedFields.push_back(info);

        if constexpr (std::same_as<Value, bool>)
            ForMarks<CheatTriggerAttribute>(Field::pointer,
                                            [&](const auto& mark) { entry.triggers.push_back({info, mark.shortCut}); });
    }

    template <class Descriptor>
    static void ScanMethod(Descriptor, CheatObject& entry)
    {
        ForMarks<CheatAttribute>(Descriptor::pointer, [&](const auto& mark) {
            entry.trackedMethods.push_back(Prepare(Descriptor::name, mark, ParametersOf(mark.member)));
        });
    }

    /// Calls `visit` for each mark of one kind on one member.
    template <template <class...> class Kind, class Member, class Visit>
    static void ForMarks([[maybe_unused]] Member member, [[maybe_unused]] Visit&& visit)
    {
        if constexpr (requires { T::CheatMarks(); })
            boost::mp11::tuple_for_each(T::CheatMarks(), [&]<class Mark>(const Mark& mark) {
                if constexpr (boost::mp11::mp_similar<Mark, Kind<Member>>::value &&
                              std::same_as<decltype(mark.member), Member>)
                    if (mark.member == member)
                        visit(mark);
            });
    }

    template <class Result, class... Parameters>
    static auto ParametersOf(Result (T::*)(Parameters...))
    {
        return boost::mp11::mp_list<std::remove_cvref_t<Parameters>...>();
    }

    template <class Result, class... Parameters>
    static auto ParametersOf(Result (T::*)(Parameters...) const)
    {
        return boost::mp11::mp_list<std::remove_cvref_t<Parameters>...>();
    }

    template <class Mark, class... Parameters>
    static Method Prepare(std::string_view name, const Mark& mark, boost::mp11::mp_list<Parameters...>)
    {
        return [&]<std::size_t... Index>(std::index_sequence<Index...>) -> Method {
            const auto invoke = [member = mark.member](CheatTarget& object, [[maybe_unused]] auto& arguments) {
                (dynamic_cast<T&>(object).*member)(std::any_cast<Parameters&>(At(arguments, Index))...);
            };
            return {.methodInfo = {name, invoke},
                    .shortCut = mark.shortCut,
                    .parameterInfos = {&typeid(Parameters)...},
                    .parameterValues = {Argument<Parameters, sizeof...(Index) - Index>(mark.defaults)...}};
        }(std::index_sequence_for<Parameters...>());
    }

    /// `FromEnd` is 1 for the last parameter.
    template <class Parameter, std::size_t FromEnd, class... Defaults>
    static std::any Argument([[maybe_unused]] const std::tuple<Defaults...>& defaults)
    {
        if constexpr (FromEnd <= sizeof...(Defaults))
            return Parameter(std::get<sizeof...(Defaults) - FromEnd>(defaults));
        else if constexpr (std::default_initializable<Parameter>)
            return Parameter{};
        else
            throw ArgumentError("A cheat's parameter of type " + SimpleName(typeid(Parameter)) + " needs a default");
    }
};

} // namespace Zorva::Cheat
