/*
 * Converts fields to the engine's basic types, and holds those parts of the templates in Reading.h
 * that need no type parameter. `Field` checks the kind and size of single values; added here are
 * the accepted notations and the lookup of objects, templates and asset files.
 */
#include "engine/content/Reading.h"

#include <fmt/format.h>

#include <charconv>

namespace Kelvo {
namespace {

template <glm::length_t N>
glm::vec<N, float> ReadVector(const Field& field)
{
    // One number fills each axis: 2 gives (2, 2, 2) for a `Vec3`.
    if (field.IsNumber())
        return glm::vec<N, float>(field.Number());

    const std::vector<Field> items = field.Items();
    if (items.size() != N)
        field.Fail(fmt::format("expected {} numbers, found {}", N, items.size()));
    glm::vec<N, float> vector;
    for (glm::length_t axis = 0; axis < N; ++axis)
        vector[axis] = items[axis].Number();
    return vector;
}

Color ReadHexColor(const Field& field)
{
    // "#7DB04A" becomes "#7DB04AFF", so a colour without alpha is opaque.
    const std::string text = field.Text().size() == 7 ? field.Text() + "FF" : field.Text();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // Parsing must reach the end, which rejects a letter such as G. Eight hex digits fit 32 bits,
    // so overflow cannot occur.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        field.Fail("expected a colour such as \"#7DB04A\"");

    // Red is in the top byte: a shift of 24 turns 0x7DB04AFF into 0x7D, and 125 / 255 is about
    // 0.49.
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

void ReadContent(const Field& field, bool& value)
{
    value = field.Bool();
}

void ReadContent(const Field& field, float& value)
{
    value = field.Number();
}

void ReadContent(const Field& field, std::string& value)
{
    value = field.Text();
}

void ReadContent(const Field& field, Vec2& value)
{
    value = ReadVector<2>(field);
}

void ReadContent(const Field& field, Vec3& value)
{
    value = ReadVector<3>(field);
}

void ReadContent(const Field& field, Vec4& value)
{
    value = ReadVector<4>(field);
}

void ReadContent(const Field& field, Quat& value)
{
    // Any length but 4 is taken as Euler angles, whose reader then insists on 3. A bare number
    // fails, as `Items` wants a list.
    if (field.Items().size() != 4)
    {
        value = FromEuler(ReadVector<3>(field));
        return;
    }
    const Vec4 parts = ReadVector<4>(field);
    // The constructor takes w first, while content has it last.
    value = glm::normalize(Quat(parts.w, parts.x, parts.y, parts.z));
}

void ReadContent(const Field& field, Color& value)
{
    if (!field.IsList())
    {
        value = ReadHexColor(field);
        return;
    }
    const Vec4 parts = field.Items().size() == 3 ? Vec4(ReadVector<3>(field), 1) : ReadVector<4>(field);
    value = {parts.r, parts.g, parts.b, parts.a};
}

void ReadContent(const Field& field, Template& value)
{
    const std::string* path = field.IsNull() ? nullptr : &field.Text();
    // `Blame` adds the field that names the template to a failure from loading it.
    value = path ? field.Blame([&] { return Content::LoadTemplate(*path); }) : Template();
}

Object& Detail::ReadObject(const Field& field)
{
    const std::string& path = field.Text();
    // Outside a tree both starting points are null, so any path fails there.
    const Object* start = path.starts_with('/') ? field.Where().fileRoot : field.Where().object;
    Object* object = start && !path.empty() ? start->Find(path) : nullptr;
    if (!object)
        field.Fail(fmt::format("there is no object \"{}\"", path));
    return *object;
}

void Detail::FailForLackOf(const Field& field, const std::type_info& type)
{
    field.Fail(fmt::format("the object \"{}\" has no {}", field.Text(), Zorva::SimpleName(type)));
}

void Detail::FailForChoice(const Field& field, const std::vector<std::string_view>& choices)
{
    field.Fail(fmt::format("expected one of {}, found \"{}\"", fmt::join(choices, ", "), field.Text()));
}

std::filesystem::path Detail::FindAssetFile(std::string_view path)
{
    const auto file = Content::Files().Find(path);
    if (!file)
        Place{.file = path}.Fail({}, "there is no such file");
    return *file;
}

} // namespace Kelvo
