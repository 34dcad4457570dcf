#include "engine/math/Random.h"
#include "save/SaveFixture.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Zorva::Save {
namespace {

/// Tells `pipe` the level that it starts from, and then each level that it has saved.
[[noreturn]] void SaveUntilKilled(Progress& progress, int pipe) noexcept
{
    while (write(pipe, &progress.level, sizeof progress.level) > 0)
    {
        ++progress.level;
        SaveUtils::Save(progress);
    }
    _exit(EXIT_FAILURE);
}

/// Returns the last level that the child had confirmed.
int KillWhileSaving(Progress& progress, std::chrono::microseconds after)
{
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0)
        throw IoError("Cannot start a child process");
    close(ends[child == 0 ? 0 : 1]);
    if (child == 0)
        SaveUntilKilled(progress, ends[1]);

    int confirmed = 0;
    const auto listen = [&] { return read(ends[0], &confirmed, sizeof confirmed) > 0; };
    listen();
    std::this_thread::sleep_for(after);
    kill(child, SIGKILL);

    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    while (listen())
        continue;
    close(ends[0]);
    return confirmed;
}

/// Lets no file grow beyond a few bytes.
class FullDisk
{
public:
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tiny{10, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }

    ~FullDisk()
    {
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
        ASSERT_THAT(Reload()->level, testing::AnyOf(confirmed, confirmed + 1));
        ASSERT_THAT(run.log.TakeErrors(), testing::IsEmpty());
    }
    EXPECT_GT(Reload()->level, 1);
}

TEST_F(Saves, FailedWriteRaisesAndLeavesEveryFileWhole)
{
    for (const int level : {2, 3, 4})
        SaveLevel(level);
    const std::array before{TextOf(0), TextOf(1), TextOf(2)};

    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_THROW((FullDisk(), SaveLevel(5)), IoError);

    EXPECT_EQ((std::array{TextOf(0), TextOf(1), TextOf(2)}), before);
    EXPECT_EQ(Reload()->level, 4);
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(SaveUtils::RootPath())), 1);
}

} // namespace
} // namespace Zorva::Save
