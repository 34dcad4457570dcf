/*
 * Loads, caches and saves records, each in a folder with a ring of numbered files. RawLoad returns
 * the cached record of a type, or tries the files from newest to oldest until one loads. RawSave
 * moves on to the next number and writes there. SaveAll covers only what is in the cache, so
 * whether a record is cached decides whether it is saved automatically.
 */
#include "save/SaveUtils.h"

#include "base/Log.h"
#include "base/StableSort.h"
#include "engine/device/Application.h"
#include "engine/device/Files.h"
#include "engine/scene/Object.h"
#include "save/SaveFormat.h"

#include <algorithm>

namespace Zorva::Save {
namespace {

namespace fs = std::filesystem;
using Kelvo::Application;

constexpr std::string_view FileEnding = ".data";

/// At most one record of a type, in the order in which they were loaded.
std::vector<std::shared_ptr<ISerializedData>> cache;

struct ListedFile
{
    fs::path path;
    fs::file_time_type writeTime;
};

/// A folder that does not exist has no files.
std::vector<ListedFile> NewestFirst(const fs::path& folder)
try
{
    std::vector<ListedFile> files;
    if (!fs::is_directory(folder))
        return files;

    // A file whose time cannot be told gets the earliest.
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files.push_back({entry.path(), entry.last_write_time(ignored)});
    StableSort(files, std::greater(), &ListedFile::writeTime);
    return files;
}
catch (const fs::filesystem_error& failure)
{
    throw IoError(fmt::format("Cannot read {}: {}", folder.string(), failure.code().message()));
}

// Keeps bad contents apart from a failed read, after which the file may still be good.
enum class Outcome
{
    Loaded,
    Damaged,
    Unreadable
};

Outcome LoadAndCache(const fs::path& file, const std::shared_ptr<ISerializedData>& record)
try
{
    FromJson(Kelvo::ReadSmallFile(file), *record);
    record->Validate();
    // Cached before the hook runs, so that a load of the same type from inside it finds this
    // record.
    cache.push_back(record);
    record->OnAfterLoad();
    return Outcome::Loaded;
}
catch (const std::exception& failure)
{
    // The hook may have thrown after the record was cached.
    std::erase(cache, record);
    Log::Error("File Corrupted {}", file.string());
    Log::Error("{}", failure.what());
    return dynamic_cast<const IoError*>(&failure) ? Outcome::Unreadable : Outcome::Damaged;
}

/// The index comes from a file, so it may be anything.
int NextFileIdx(std::int64_t current, int fileCount)
{
    // With 3 files, 2 is followed by 0, and -5 gives -4 % 3 = -1, which the added 3 turns into 2.
    // The count must not be 0.
    return static_cast<int>(((current + 1) % fileCount + fileCount) % fileCount);
}

} // namespace

// Saves on losing focus and on pausing as well as on quitting, because a mobile system may end a
// paused application without notice.
class SaveUtils::AutoSaveMono : public Kelvo::Behaviour
{
    void OnFocusChanged(bool focused) override
    {
        if (!focused)
            SaveAll();
    }

    void OnPauseChanged(bool paused) override
    {
        if (paused)
            SaveAll();
    }

    void OnQuit() override { SaveAll(); }
};

SaveUtils::Record SaveUtils::RawLoad(const std::type_info& type, Record (*create)())
{
    // Compares the exact type, so create has to make an object of just that type, or the cache
    // would never match.
    const auto cached = std::ranges::find_if(cache, [&](const Record& each) {
        const auto& object = *each;
        return typeid(object) == type;
    });
    if (cached != cache.end())
        return *cached;

    const Record fresh = create();
    bool goodFileMayExist = false;
    try
    {
        for (const ListedFile& file : NewestFirst(GetDirectory(fresh->Settings().fileName)))
        {
            // Each attempt gets a new record, because a failed one may be half read.
            const Record record = create();
            const Outcome outcome = LoadAndCache(file.path, record);
            if (outcome == Outcome::Loaded)
                return record;
            goodFileMayExist |= outcome == Outcome::Unreadable;
        }
    }
    catch (const IoError& failure)
    {
        Log::Error("{}", failure.what());
        goodFileMayExist = true;
    }
    // Defaults are cached only if there were no files or all were damaged. After a failed read
    // they are handed out uncached, so that SaveAll does not put them in front of a file that may
    // still be good.
    return goodFileMayExist ? fresh : cache.emplace_back(fresh);
}

void SaveUtils::Save(ISerializedData& serializedData)
{
    RawSave(serializedData);
}

void SaveUtils::SaveAll()
{
    // One failing record does not keep the others from being saved; the first failure is thrown at
    // the end.
    std::exception_ptr firstFailure;
    // A copy, because a record's hook may load another.
    for (const Record& record : std::vector(cache))
    {
        try
        {
            RawSave(*record);
        }
        catch (const std::exception&)
        {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

void SaveUtils::RawSave(ISerializedData& record)
{
    const auto [fileName, backupNumber] = record.Settings();
    const bool editor = Application::IsEditor();
    // The editor uses a single file, so its index is always 0.
    record.currentFileIdx = NextFileIdx(record.currentFileIdx, editor ? 1 : backupNumber);
    record.applicationVersionAtLastSave = Application::Settings().version;
    const fs::path file = GetFilePath(fileName, record.currentFileIdx);
    // The hook's changes still reach the file through ToJson, but the path is already settled.
    record.OnBeforeSave();

    // Every file in the record's folder takes part in the load, and the newest wins.
    Kelvo::SafeWrite how{.scratchFolder = RootPath()};
    if (const auto files = NewestFirst(file.parent_path()); !files.empty())
        how.newerThan = files.front().writeTime;
    Kelvo::WriteFileSafely(file, ToJson(record, editor ? Layout::Indented : Layout::Compact), how);
}

fs::path SaveUtils::RootPath()
{
    return Application::DataFolder() / "ZorvaGames";
}

fs::path SaveUtils::GetDirectory(std::string_view directoryName)
{
    return RootPath() / directoryName;
}

fs::path SaveUtils::GetFilePath(std::string_view fileName, int fileIdx)
{
    // The name "player" with index 2 gives player/player_2.data below the root.
    return GetDirectory(fileName) / fmt::format("{}_{}{}", fileName, fileIdx, FileEnding);
}

void SaveUtils::Reset()
{
    cache.clear();
}

void SaveUtils::RemoveAbandonedDrafts()
{
    Kelvo::RemoveAbandonedDrafts(RootPath(), FileEnding);
}

void SaveUtils::Instantiate()
{
    Kelvo::Object& object = Kelvo::Object::Create("[Zorva] Auto Save");
    // Without this, auto save would end with the first scene.
    object.KeepAcrossScenes();
    object.Add<AutoSaveMono>();
}

} // namespace Zorva::Save
