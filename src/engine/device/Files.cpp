#include "engine/device/Files.h"

#include "base/Log.h"
#include "engine/device/DraftHooks.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>
#include <vector>

namespace Kelvo {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t LargestSmallFile = 1 << 20;

/// A draft's name is its file's with a dot in front, and this mark and six letters or digits behind. The sweep
/// removes whatever is named so, and nobody else gives a file such a name.
constexpr std::string_view DraftMark = ".kelvo-draft-";
constexpr std::string_view DraftLetters = "XXXXXX";

/// Held locked by the run that has claimed its folder.
constexpr const char* ClaimFile = ".lock";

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

/// Whether the descriptor's file is the one that `path` names now.
bool IsNamed(int descriptor, const fs::path& path)
{
    struct stat held{};
    struct stat named{};
    return fstat(descriptor, &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

bool Lock(int descriptor, int how)
{
    int result = flock(descriptor, how);
    while (result != 0 && errno == EINTR)
        result = flock(descriptor, how);
    return result == 0;
}

/// Makes a file of a new name after the pattern in `path`, and keeps it locked for as long as it is open: a sweep
/// removes only the drafts that it can lock. It may take this one before the lock does, and then another is made.
int CreateHeldFile(std::string& path)
{
    const std::string pattern = path;
    while (true)
    {
        path = pattern;
        const int descriptor = Checked([&] { return mkstemp(path.data()); });
        if (DraftHooks::beforeLock)
            DraftHooks::beforeLock(path);
        // Where the file system has no locks the draft goes unlocked, and no sweep can lock it either.
        if (!Lock(descriptor, LOCK_EX) || IsNamed(descriptor, path))
            return descriptor;
        close(descriptor);
    }
}

/// Only names that `Draft` gives: a player's copy such as "a.data.backup" is left alone.
bool IsDraftOf(std::string_view name, std::string_view extension)
{
    if (!name.starts_with('.') || name.size() < 1 + DraftMark.size() + DraftLetters.size())
        return false;
    const std::string_view letters = name.substr(name.size() - DraftLetters.size());
    const auto isLetter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    name.remove_suffix(DraftLetters.size());
    if (!std::ranges::all_of(letters, isLetter) || !name.ends_with(DraftMark))
        return false;
    name.remove_suffix(DraftMark.size());
    return name.substr(1).ends_with(extension);
}

void RemoveIfAbandoned(const fs::path& draft)
{
    // A link or a pipe is nobody's draft, and opening a pipe would wait for a writer.
    const int descriptor = open(draft.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return;
    const OpenFile file(descriptor);
    // Its writer may have moved it into place meanwhile.
    if (Lock(descriptor, LOCK_EX | LOCK_NB) && IsNamed(descriptor, draft))
        unlink(draft.c_str());
}

/// A file with a name of its own, which is removed unless it has been moved into place.
class Draft
{
public:
    Draft(const fs::path& folder, const fs::path& name)
        : path((folder / ("." + name.string())).string().append(DraftMark).append(DraftLetters)),
          file(CreateHeldFile(path))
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

/// The folder as one whole, plain path, since "./d1/.." as typed reads like the name of another folder. Links are
/// followed: past a link, ".." leads elsewhere than the same path with its words taken away.
fs::path RealPath(const fs::path& folder)
{
    std::error_code failure;
    fs::path real = fs::canonical(folder, failure);
    return failure ? fs::absolute(folder, failure).lexically_normal() : real;
}

void WarnUnclaimed(const fs::path& folder, int failure)
{
    Zorva::Log::Warning("Another copy could use {} at the same time, since that folder cannot be locked ({}). Run only "
                        "one copy at a time: two would write over each other's saves.",
                        RealPath(folder).string(), std::generic_category().message(failure));
}

/// The folders that this process has claimed. A child that is forked shares the locks of the open folders, so it
/// closes them at once, or it would keep the folder claimed for as long as it lives.
namespace HeldClaims {

std::mutex guard;
std::vector<int> descriptors;

void CloseInChild()
{
    for (const int descriptor : descriptors)
        close(descriptor);
    descriptors.clear();
    guard.unlock();
}

void Add(int descriptor)
{
    [[maybe_unused]] static const int hooked =
        pthread_atfork([] { guard.lock(); }, [] { guard.unlock(); }, CloseInChild);
    const std::lock_guard hold(guard);
    descriptors.push_back(descriptor);
}

void Remove(int descriptor)
{
    const std::lock_guard hold(guard);
    std::erase(descriptors, descriptor);
}

} // namespace HeldClaims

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

    Draft draft(how.scratchFolder, file.filename());
    draft.Write(text);
    if (how.newerThan)
        draft.MakeNewerThan(*how.newerThan);
    draft.MoveTo(file);
}
catch (const std::system_error& failure)
{
    throw Zorva::IoError(fmt::format("Cannot write {}: {}", file.string(), failure.code().message()));
}

void RemoveAbandonedDrafts(const fs::path& scratchFolder, std::string_view extension)
try
{
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(scratchFolder, missing))
        if (IsDraftOf(entry.path().filename().string(), extension))
            RemoveIfAbandoned(entry.path());
}
catch (const fs::filesystem_error&)
{
}

FolderClaim::FolderClaim(const fs::path& folder)
{
    std::error_code unusable;
    fs::create_directories(folder, unusable);
    folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0)
    {
        WarnUnclaimed(folder, errno);
        return;
    }

    // Unlike a record lock, this is a lock of the open folder, which any process may take without writing there.
    bool claimed = Lock(folderDescriptor, LOCK_EX | LOCK_NB);
    const int folderFailure = errno;
    if (!claimed && folderFailure == EWOULDBLOCK)
    {
        Release();
        throw FolderInUseError(RealPath(folder));
    }
    if (claimed)
        HeldClaims::Add(folderDescriptor);

    // Never through a link, which could lead out of the folder. What cannot be opened is left as it is.
    lockDescriptor = openat(folderDescriptor, ClaimFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (lockDescriptor >= 0)
    {
        // A lock of the process and not of the descriptor, so a child that was forked holds none, but closing any
        // other descriptor of this file would let go of it.
        struct flock whole{};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (fcntl(lockDescriptor, F_SETLK, &whole) == 0)
            claimed = true;
        else if (errno == EACCES || errno == EAGAIN)
        {
            Release();
            throw FolderInUseError(RealPath(folder));
        }
    }
    if (!claimed)
        WarnUnclaimed(folder, folderFailure);
}

FolderClaim::~FolderClaim()
{
    Release();
}

void FolderClaim::Release()
{
    if (lockDescriptor >= 0)
        close(std::exchange(lockDescriptor, -1));
    if (folderDescriptor >= 0)
    {
        HeldClaims::Remove(folderDescriptor);
        close(std::exchange(folderDescriptor, -1));
    }
}

} // namespace Kelvo
