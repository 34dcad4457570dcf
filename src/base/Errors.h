#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Zorva {

/// Base of every failure that our own code raises.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Something empty or destroyed was used.
class NullReferenceError : public Error
{
public:
    using Error::Error;
};

class IndexError : public Error
{
public:
    using Error::Error;
};

class KeyError : public Error
{
public:
    using Error::Error;
};

class DuplicateKeyError : public Error
{
public:
    using Error::Error;
};

class CastError : public Error
{
public:
    using Error::Error;
};

class OverflowError : public Error
{
public:
    using Error::Error;
};

class ArgumentError : public Error
{
public:
    using Error::Error;
};

/// The call is not allowed in the state that its target is in.
class InvalidOperationError : public Error
{
public:
    using Error::Error;
};

class IoError : public Error
{
public:
    using Error::Error;
};

/// Authored data is wrong. The message names the place, and a run cannot go on without that data.
class ContentError : public Error
{
public:
    using Error::Error;
};

// Out of line, so that a check costs its caller one compare and one branch.
[[noreturn]] void ThrowNullReference(std::string_view what);
[[noreturn]] void ThrowIndexError(std::ptrdiff_t index, std::size_t size);

/// Returns `index` if it lies in [0, size).
template <std::integral Index, std::integral Size>
constexpr std::size_t CheckedIndex(Index index, Size size)
{
    // A negative index wraps to a huge one, so one compare tests both ends.
    if (static_cast<std::size_t>(index) >= static_cast<std::size_t>(size)) [[unlikely]]
        ThrowIndexError(static_cast<std::ptrdiff_t>(index), static_cast<std::size_t>(size));
    return static_cast<std::size_t>(index);
}

/// `items[index]`, or an `IndexError`.
template <class Items, std::integral Index>
constexpr decltype(auto) At(Items& items, Index index)
{
    return items[CheckedIndex(index, std::size(items))];
}

/// `*pointer`, or a `NullReferenceError` that names `what` is missing.
template <class Pointer>
constexpr decltype(auto) Require(const Pointer& pointer, std::string_view what)
{
    if (!pointer) [[unlikely]]
        ThrowNullReference(what);
    return *pointer;
}

} // namespace Zorva
