#include "engine/device/Files.h"

#include "base/Errors.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>

namespace Kelvo {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t LargestSmallFile = 1 << 20;

/// Repeats a system call that a signal cut short, and throws if it fails.
template <class Call>
auto Checked(Call&& call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
    return result;
}

class OpenFile
{
public:
    explicit OpenFile(int opened) : descriptor(opened) {}
    OpenFile(const fs::path& path, int flags) : OpenFile(Checked([&] { return open(path.c_str(), flags); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    /// Stops as soon as it has more than `limit` bytes.
    std::string Read(std::size_t limit) const
    {
        std::string text;
        std::array<char, 4096> block;
        while (text.size() <= limit)
        {
            const ssize_t count = Checked([&] { return read(descriptor, block.data(), block.size()); });
            if (count == 0)
                break;
            text.append(block.data(), static_cast<std::size_t>(count));
        }
        return text;
    }

    void Write(std::string_view text) const
    {
        while (!text.empty())
            text.remove_prefix(Checked([&] { return write(descriptor, text.data(), text.size()); }));
    }

    void Sync() const
    {
        Checked([&] { return fsync(descriptor); });
    }

private:
    int descriptor;
};

/// A file with a name of its own, which is removed unless it has been moved into place.
class Draft
{
public:
    explicit Draft(const fs::path& stem)
        : path(stem.string() + ".XXXXXX"), file(Checked([&] { return mkstemp(path.data()); }))
    {
    }

    ~Draft()
    {
        if (!moved)
            unlink(path.c_str());
    }

    void Write(std::string_view text) const { file.Write(text); }

    /// File systems round times down, some of them to two seconds.
    void MakeNewerThan(fs::file_time_type time) const
    {
        using namespace std::chrono_literals;
        for (auto lead = 1ms; fs::last_write_time(path) <= time; lead *= 10)
        {
            if (lead > 10s)
                throw std::system_error(std::make_error_code(std::errc::value_too_large), "The write time");
            fs::last_write_time(path, time + lead);
        }
    }

    void MoveTo(const fs::path& target)
    {
        file.Sync();
        fs::rename(path, target);
        moved = true;
        OpenFile(target.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    }

private:
    std::string path;
    OpenFile file;
    bool moved = false;
};

} // namespace

std::string ReadSmallFile(const fs::path& file)
try
{
    if (!fs::is_regular_file(file))
        throw Zorva::ArgumentError("It is not a plain file");
    std::string text = OpenFile(file, O_RDONLY).Read(LargestSmallFile);
    if (text.size() > LargestSmallFile)
        throw Zorva::ArgumentError("The file is too large");
    return text;
}
catch (const std::system_error& failure)
{
    throw Zorva::IoError(fmt::format("Cannot read {}: {}", file.string(), failure.code().message()));
}

void WriteFileSafely(const fs::path& file, std::string_view text, const SafeWrite& how)
try
{
    fs::create_directories(how.scratchFolder);
    fs::create_directories(file.parent_path());

    Draft draft(how.scratchFolder / file.filename());
    draft.Write(text);
    if (how.newerThan)
        draft.MakeNewerThan(*how.newerThan);
    draft.MoveTo(file);
}
catch (const std::system_error& failure)
{
    throw Zorva::IoError(fmt::format("Cannot write {}: {}", file.string(), failure.code().message()));
}

} // namespace Kelvo
