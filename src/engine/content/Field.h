#pragma once

#include "base/Errors.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvo {

class Object;

/// Where content was written.
struct Place
{
    /// Throws a `ContentError` that names the file, the object and `field`, as far as there are any.
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;

    std::string_view file;
    /// The object's path within that file.
    std::string_view objectPath;
    /// What relative references start from, and what those with a leading slash start from. Null outside a tree.
    Object* object = nullptr;
    Object* fileRoot = nullptr;
};

/// One value in a content file. Asking it for another kind than it holds is a `ContentError` that names its place.
/// It is a view: it must not outlive the field that it came from.
class Field
{
public:
    Field(const nlohmann::ordered_json& json, const Place& where, std::string_view fieldName = {})
        : value(&json), place(&where), name(fieldName)
    {
    }

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    bool Bool() const;
    std::int64_t Integer(std::int64_t lowest, std::int64_t highest) const;
    float Number() const;
    const std::string& Text() const;

    std::vector<Field> Items() const;
    /// In the order in which they are written.
    std::vector<Field> Members() const;

    /// The key of a member.
    std::string_view Name() const { return name; }
    const Place& Where() const { return *place; }
    const nlohmann::ordered_json& Json() const { return *value; }

    [[noreturn]] void Fail(std::string_view problem) const;

    /// Runs `call`, and reports its failure as one of this field.
    template <class Call>
    decltype(auto) Blame(Call&& call) const
    {
        try
        {
            return call();
        }
        catch (const Zorva::Error& failure)
        {
            Fail(failure.what());
        }
    }

private:
    void Expect(bool holds, std::string_view kind) const;
    std::string Path() const;

    const nlohmann::ordered_json* value;
    const Place* place;
    std::string_view name;
    const Field* parent = nullptr;
    int index = -1;
};

} // namespace Kelvo
