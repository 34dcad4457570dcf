/*
 * Starts one TestRun several times on the same data folder, so that each Start stands for a new
 * run of the game that finds what the last one left on disk.
 */
#include "engine/device/StoredSettings.h"

#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace Kelvo {
namespace {

TEST(StoredSettings, OnlyFlushedValuesOutliveTheRun)
{
    Testing::TestRun run;
    run.Start();
    StoredSettings::Set("count", -3);
    StoredSettings::Set("name", "Ann");
    StoredSettings::Flush();
    StoredSettings::Set("count", 4);

    // The 4 was set after the flush, so it is lost here.
    run.Start();
    EXPECT_EQ(StoredSettings::GetInt("count", 0), -3);
    EXPECT_EQ(StoredSettings::GetText("name"), "Ann");
    EXPECT_EQ(StoredSettings::GetInt("name", 7), 7);
    EXPECT_THAT(run.log.Warnings(), testing::IsEmpty());
}

TEST(StoredSettings, DamagedFileIsReplacedButAnUnreadableOneIsKept)
{
    Testing::TestRun run;
    // JSON that is cut off, a number of 2^32 + 1, which would pass for 1 in 32 bits, and nesting
    // deep enough to exhaust a recursive parser.
    for (const std::string& text : {std::string(R"({"count": 1)"), std::string(R"({"count": 4294967297})"),
                                    std::string(100'000, '[') + std::string(100'000, ']')})
    {
        run.data.Write("settings.json", text);
        run.Start();
        EXPECT_EQ(StoredSettings::GetInt("count", 7), 7);
        StoredSettings::Flush();
    }

    const std::filesystem::path file = run.data.Path() / "settings.json";
    remove(file);
    // A link to itself cannot be opened, though something is there.
    create_symlink(file, file);
    run.Start();
    EXPECT_THROW(StoredSettings::Flush(), Zorva::IoError);
    // Nothing can be stored, yet the identifier must hold within the run.
    const std::string identifier = DeviceIdentifier();
    EXPECT_EQ(DeviceIdentifier(), identifier);
    EXPECT_TRUE(is_symlink(file));
}

TEST(DeviceIdentifier, StaysWithItsDataFolderWhateverTheSeed)
{
    Testing::TestRun run;
    run.Start();
    const std::string first = DeviceIdentifier();
    run.Start();
    EXPECT_EQ(DeviceIdentifier(), first);

    run.options.dataFolder /= "another";
    run.Start();
    EXPECT_NE(DeviceIdentifier(), first);
}

} // namespace
} // namespace Kelvo
