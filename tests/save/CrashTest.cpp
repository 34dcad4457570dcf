/*
 * Kills or stops real child processes while they save, then checks that a whole record can be read
 * and that abandoned drafts are swept while one in use stays. Each child is forked with the
 * fixture's state and reports through a pipe the level it starts from and then each level saved.
 * The remaining tests provoke trouble within one process, through a hook that runs before a draft
 * is locked and through a file size limit.
 */
#include "engine/device/DraftHooks.h"
#include "engine/math/Random.h"
#include "save/SaveFixture.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>
#include <set>
#include <thread>

namespace Zorva::Save {
namespace {

/// Tells `pipe` the level that it starts from, and then each level that it has saved.
[[noreturn]] void SaveUntilKilled(Progress& progress, int pipe) noexcept
{
    // A level is sent only after its Save has returned, so the file on disk can be at most one
    // level ahead of what the parent has heard.
    while (write(pipe, &progress.level, sizeof progress.level) > 0)
    {
        ++progress.level;
        SaveUtils::Save(progress);
    }
    // Unlike exit, this skips the exit handlers and buffered output that the child inherited from
    // the test process.
    _exit(EXIT_FAILURE);
}

/// Returns the last level that the child had confirmed.
int KillWhileSaving(Progress& progress, std::chrono::microseconds after)
{
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0)
        throw IoError("Cannot start a child process");
    // The parent must give up the write end, or its last read would wait forever instead of seeing
    // the end of the pipe.
    close(ends[child == 0 ? 0 : 1]);
    if (child == 0)
        SaveUntilKilled(progress, ends[1]);

    int confirmed = 0;
    const auto listen = [&] { return read(ends[0], &confirmed, sizeof confirmed) > 0; };
    // This blocks until the child has sent its starting level, so the delay counts from the saving
    // loop and not from the fork.
    listen();
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);

    int status = 0;
    waitpid(child, &status, 0);
    // Any other signal would mean that the child ended by itself, for example because Save threw
    // inside the noexcept loop.
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    // Levels sent before the kill may still wait in the pipe. Reading to its end leaves the last
    // of them in `confirmed`.
    while (listen())
        continue;
    close(ends[0]);
    return confirmed;
}

/// A child that saves over and over, and is killed when this ends.
class Writer
{
public:
    explicit Writer(Progress& progress)
    {
        int ends[2];
        child = pipe(ends) == 0 ? fork() : -1;
        if (child < 0)
            throw IoError("Cannot start a child process");
        if (child == 0)
            SaveUntilKilled(progress, ends[1]);
        close(ends[1]);
        confirmations = ends[0];
        int level = 0;
        // Waiting for the first level ensures that the child has reached its saving loop when the
        // constructor returns.
        read(confirmations, &level, sizeof level);
    }

    ~Writer()
    {
        // SIGKILL also ends a stopped process, so this works after StopWhileWriting has left the
        // child suspended.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(confirmations);
    }

    /// Stops the child in the middle of a write, and returns the name of its draft, which is not among `others`.
    std::optional<std::string> StopWhileWriting(const std::set<std::string>& others) const
    {
        for (int attempt = 0; attempt < 1000; ++attempt)
        {
            kill(child, SIGSTOP);
            int status = 0;
            // WUNTRACED makes the call return once the child has stopped, so its files hold still
            // while they are listed.
            waitpid(child, &status, WUNTRACED);
            // A writer locks its draft before it writes a byte, so an empty one may not be locked yet.
            std::error_code gone;
            for (const std::string& name : FilesIn(SaveUtils::RootPath()))
                if (!others.contains(name) && file_size(SaveUtils::RootPath() / name, gone) > 0 && !gone)
                    return name;
            kill(child, SIGCONT);
            // The pause cycles from 0 to 900 microseconds, so that successive stops fall on
            // different moments of a save.
            std::this_thread::sleep_for(std::chrono::microseconds(100 * (attempt % 10)));
        }
        return std::nullopt;
    }

    static std::set<std::string> FilesIn(const std::filesystem::path& folder)
    {
        std::set<std::string> names;
        std::error_code missing;
        // With an error code, a missing folder gives an empty set instead of an exception.
        // Subfolders, such as the one that holds the records, are left out.
        for (const auto& entry : std::filesystem::directory_iterator(folder, missing))
            if (entry.is_regular_file())
                names.insert(entry.path().filename().string());
        return names;
    }

private:
    pid_t child = 0;
    int confirmations = 0;
};

/// Runs `hook` between the making of each draft and its lock, for as long as this lives.
class BeforeLock
{
public:
    explicit BeforeLock(std::function<void(const std::filesystem::path&)> hook)
    {
        Kelvo::DraftHooks::beforeLock = std::move(hook);
    }
    // A copy's destructor would clear the one static hook while the original still relied on it.
    BeforeLock(const BeforeLock&) = delete;
    BeforeLock& operator=(const BeforeLock&) = delete;
    ~BeforeLock() { Kelvo::DraftHooks::beforeLock = nullptr; }
};

/// Lets no file grow beyond a few bytes.
class FullDisk
{
public:
    // By default this signal ends a process that writes past its limit. Ignored, it lets the write
    // fail with an error that the code can report.
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 10 bytes. The hard limit stays, because an unprivileged
        // process could not raise it again.
        const rlimit tiny{10, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk()
    {
        // The limit goes back first, so that no write can meet it once the signal has its old
        // handler again.
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit usual;
};

TEST_F(Saves, KillAtAnyMomentLeavesTheLastOrThePreviousValue)
{
    Kelvo::RandomStream random(1);
    for (int round = 0; round < 200; ++round)
    {
        const int confirmed = KillWhileSaving(*Reload(), std::chrono::microseconds(random.Between(0, 5000)));
        // A kill after the file was replaced but before the level was sent leaves the disk one
        // ahead: with 7 confirmed, both 7 and 8 are right.
        ASSERT_THAT(Reload()->level, testing::AnyOf(confirmed, confirmed + 1));
        ASSERT_THAT(run.log.TakeErrors(), testing::IsEmpty());
    }
    // Without this, the test would also pass if no child had ever finished a save.
    EXPECT_GT(Reload()->level, 1);
}

TEST_F(Saves, DraftsOfKilledWritersGoAtTheNextStartButOneInUseStays)
{
    Kelvo::RandomStream random(2);
    const std::filesystem::path root = SaveUtils::RootPath();
    // Not every kill falls within a write, so this repeats until one has left a draft behind.
    for (int round = 0; round < 200 && Writer::FilesIn(root).empty(); ++round)
        KillWhileSaving(*Reload(), std::chrono::microseconds(random.Between(0, 5000)));
    ASSERT_THAT(Writer::FilesIn(root), testing::Not(testing::IsEmpty()));
    // Left by a writer that took no lock; then files that are no drafts of this build, such as a player's copies.
    run.data.Write("ZorvaGames/.progress_1.data.kelvo-draft-Ab3dE9", R"({"level": 9)");
    // Each name misses the draft pattern in some way, such as no leading dot, five characters or a
    // hyphen in the ending, another extension, or text after it. The sweep must leave them all.
    const std::set<std::string> others = {"notes.txt",
                                          "progress_1.data",
                                          "progress_1.data.Ab3dE9",
                                          "progress_1.data.backup",
                                          "progress_1.data.old001",
                                          "notes.data.Backup",
                                          "progress_1.data.kelvo-draft-Ab3dE9",
                                          ".progress_1.data.kelvo-draft-Ab3dE",
                                          ".progress_1.data.kelvo-draft-A-3dE9",
                                          ".progress_1.json.kelvo-draft-Ab3dE9",
                                          ".progress_1.data.kelvo-draft-Ab3dE9.old"};
    for (const std::string& name : others)
        run.data.Write("ZorvaGames/" + name, "");

    {
        // The record need only last through the constructor: the parent keeps no reference to it,
        // and the child never returns from there.
        const Writer writer(*Reload());
        const std::optional<std::string> held = writer.StopWhileWriting(Writer::FilesIn(root));
        ASSERT_TRUE(held);
        // This start sweeps while the stopped child still holds its lock, so that one draft must
        // survive.
        run.Start(Register);
        auto expected = others;
        expected.insert(*held);
        EXPECT_EQ(Writer::FilesIn(root), expected);
    }
    // The child is dead by now and its lock went with it, so the same draft counts as abandoned.
    run.Start(Register);
    EXPECT_EQ(Writer::FilesIn(root), others);
}

TEST_F(Saves, SweepThatTakesADraftBeforeItIsLockedCostsNoSave)
{
    SaveLevel(2);
    std::vector<std::filesystem::path> drafts;
    {
        const BeforeLock sweepOnce([&](const std::filesystem::path& draft) {
            drafts.push_back(draft);
            // Only the first draft is swept. The save must notice the loss and make a second
            // draft, which is left alone.
            if (drafts.size() == 1)
                Kelvo::RemoveAbandonedDrafts(SaveUtils::RootPath(), ".data");
        });
        EXPECT_NO_THROW(SaveLevel(3));
    }

    ASSERT_EQ(drafts.size(), 2);
    EXPECT_NE(drafts[0], drafts[1]);
    EXPECT_EQ(Reload()->level, 3);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(SaveUtils::RootPath())), 1);
}

TEST_F(Saves, FailedWriteRaisesAndLeavesEveryFileWhole)
{
    // Three saves fill all three files, so the comparison below covers each slot.
    for (const int level : {2, 3, 4})
        SaveLevel(level);
    const std::array before{TextOf(0), TextOf(1), TextOf(2)};

    // The temporary FullDisk lasts until the whole expression ends, so the limit holds during
    // SaveLevel and is lifted as the exception leaves.
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_THROW((FullDisk(), SaveLevel(5)), IoError);

    EXPECT_EQ((std::array{TextOf(0), TextOf(1), TextOf(2)}), before);
    // The failed attempts left level 5 in the cached record, so only a reload shows what is on
    // disk.
    EXPECT_EQ(Reload()->level, 4);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(SaveUtils::RootPath())), 1);
}

} // namespace
} // namespace Zorva::Save
