#pragma once

#include "base/Errors.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Kelvo {

/// For files that anybody may have tampered with. Anything but a plain file of a sane size is an `ArgumentError`.
/// After an `IoError` the file may still be good.
std::string ReadSmallFile(const std::filesystem::path& file);

struct SafeWrite
{
    /// Where the text is written first: on the same file system, and where a crash's leftover harms nobody.
    std::filesystem::path scratchFolder;
    /// The file's write time ends up later than this, whatever the clock says.
    std::optional<std::filesystem::file_time_type> newerThan;
};

/// Replaces `file` in one step, making missing folders. After a crash, a power cut or an `IoError` it holds either
/// all of the old text or all of the new.
void WriteFileSafely(const std::filesystem::path& file, std::string_view text, const SafeWrite& how);

/// Removes the drafts that `WriteFileSafely` left in `scratchFolder`, for files that end in `extension`, when their
/// writer died. A draft that a writer is still at work on stays, whatever process it is in, and so does every file
/// that `WriteFileSafely` did not name. Trouble is ignored: a leftover harms nobody.
void RemoveAbandonedDrafts(const std::filesystem::path& scratchFolder, std::string_view extension);

/// Another process has claimed the folder.
class FolderInUseError : public Zorva::Error
{
public:
    explicit FolderInUseError(const std::filesystem::path& claimed)
        : Error(claimed.string() + " is in use by another process"), folder(claimed)
    {
    }

    std::filesystem::path folder;
};

/// Keeps other processes from claiming a folder for as long as it lives, so that two runs never write over each
/// other's files. The system lets go when the process ends, however it ends, and a forked child holds no claim. Where
/// the folder cannot be made or its file system has no locks, nobody can claim it, which is logged.
class FolderClaim
{
public:
    /// A `FolderInUseError` if another process holds it. Makes the folder where it is missing.
    explicit FolderClaim(const std::filesystem::path& folder);
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    ~FolderClaim();

private:
    void Release();

    /// The folder itself is what is claimed, so that no file in it, whatever a player has made of it, lets a second
    /// run in.
    int folderDescriptor = -1;
    /// Where it can be had, also a lock on a file in the folder, which earlier builds took and still look for, and
    /// which holds where the folder itself cannot be locked.
    int lockDescriptor = -1;
};

} // namespace Kelvo
