/*
 * Provides a sample record kept in three rotating files, and a fixture that saves and loads it in
 * the run's own data folder. Reload drops the cache first and so reads from disk, while SaveLevel
 * changes the cached record and saves that. Plant gives each file a later time than the one
 * before, so a test can choose which file is newest.
 */
#pragma once

#include "engine/device/Files.h"
#include "save/Register.h"
#include "save/SaveUtils.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace Zorva::Save {

struct Progress : SerializedData<Progress>
{
    static constexpr SaveSettingsAttribute SaveSettings{"progress", 3};

    void Validate() const override
    {
        // This makes a well-formed file with level 0 count as damaged.
        if (level < 1)
            throw ArgumentError("Levels start at 1");
    }

    void OnAfterLoad() override
    {
        if (name == "cursed")
            throw InvalidOperationError("The name is cursed");
    }

    int level = 1;
    bool hard = false;
    float speed = 0.5f;
    std::string name = "Ann";
};
// The members appear in the saved text in this order.
BOOST_DESCRIBE_STRUCT(Progress, (), (level, hard, speed, name))

class Saves : public testing::Test
{
protected:
    /// Empties the cache as a new run would, but without the save that quitting makes.
    static void Forget() { Kelvo::Registry::Current().beforeFirstScene.Raise(); }

    static std::shared_ptr<Progress> Reload()
    {
        Forget();
        return SaveUtils::Load<Progress>();
    }

    static void SaveLevel(int level)
    {
        const auto progress = SaveUtils::Load<Progress>();
        // This alters the cached record itself, so the new level stays there even if the save
        // throws.
        progress->level = level;
        SaveUtils::Save(*progress);
    }

    std::filesystem::path File(int index) const { return folder / fmt::format("progress_{}.data", index); }
    std::string TextOf(int index) const { return Kelvo::ReadSmallFile(File(index)); }

    /// Writes a file that is newer than all others, and than the clock.
    void Plant(const std::filesystem::path& file, std::string_view text)
    {
        run.data.Write(file, text);
        MakeNewest(file);
    }

    void MakeNewest(const std::filesystem::path& file) { last_write_time(file, future += std::chrono::hours(1)); }

    Testing::TestRun run{Register};
    // The run must be declared before this, because the path is built from its data folder.
    const std::filesystem::path folder = run.data.Path() / "ZorvaGames" / "progress";
    std::filesystem::file_time_type future = std::filesystem::file_time_type::clock::now();
};

} // namespace Zorva::Save
