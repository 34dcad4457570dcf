#include "engine/device/Files.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>

namespace Kelvo {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

/// A child forked from this process that does `work` and then stays alive, without exec, until this object ends. It
/// never outlives this object or the test. `work` runs where nothing may allocate, and says whether it went well.
class ForkedChild
{
public:
    explicit ForkedChild(bool (*work)(const char*) = nullptr, const char* argument = nullptr)
    {
        int told[2];
        int held[2];
        // Where the system cannot give a child, it is not ready.
        if (pipe2(told, O_CLOEXEC) != 0 || pipe2(held, O_CLOEXEC) != 0 || (id = fork()) < 0)
            return;
        if (id == 0)
        {
            close(told[0]);
            close(held[1]);
            const char done = !work || work(argument);
            char any = 0;
            if (write(told[1], &done, 1) == 1)
                while (read(held[0], &any, 1) < 0 && errno == EINTR)
                    continue;
            _exit(0);
        }
        close(told[1]);
        close(held[0]);
        letGo = held[1];
        pollfd answer{.fd = told[0], .events = POLLIN};
        char done = 0;
        ready = poll(&answer, 1, 60'000) == 1 && read(told[0], &done, 1) == 1 && done;
        close(told[0]);
    }

    ForkedChild(const ForkedChild&) = delete;
    ForkedChild& operator=(const ForkedChild&) = delete;

    ~ForkedChild()
    {
        if (letGo >= 0)
            close(letGo);
        if (id > 0)
        {
            kill(id, SIGKILL);
            waitpid(id, nullptr, 0);
        }
    }

    /// Whether it has done its work and waits.
    bool IsReady() const { return ready; }

    bool IsAlive() const
    {
        siginfo_t ended{};
        return id > 0 && waitid(P_PID, static_cast<id_t>(id), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               ended.si_pid == 0;
    }

private:
    pid_t id = -1;
    int letGo = -1;
    bool ready = false;
};

/// What an earlier build did to claim a folder: a record lock of the whole of its `.lock`. Such a lock belongs to the
/// process, so only another one can hold it against this one.
bool LockAsAnEarlierBuild(const char* file)
{
    const int descriptor = open(file, O_RDWR | O_CREAT, 0644);
    struct flock whole{};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return descriptor >= 0 && fcntl(descriptor, F_SETLK, &whole) == 0;
}

TEST(FolderClaim, OneThatCannotBeHadIsExplainedToThePlayer)
{
    const Testing::TempFolder place;
    place.Write("file", "");
    const std::filesystem::path folder = place.Path() / "file" / "." / "saves";
    const Testing::LogCapture log;
    const FolderClaim claim(folder);
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(AllOf(HasSubstr((place.Path() / "file/saves").string()),
                                                           HasSubstr("Run only one copy at a time"))));
}

TEST(FolderClaim, BesideAnEarlierBuildItIsRefusedByTheFoldersRealPathAndFreeOnceThatEnds)
{
    const Testing::TempFolder place;
    const fs::path folder = place.Path() / "saves";
    fs::create_directories(folder / "x");
    fs::create_directory_symlink(folder, place.Path() / "link");
    const std::string lockFile = folder / ".lock";
    std::optional<ForkedChild> earlierBuild(std::in_place, LockAsAnEarlierBuild, lockFile.c_str());
    ASSERT_TRUE(earlierBuild->IsReady());

    for (const fs::path& given : {place.Path() / "link", folder / "x" / ".."})
        try
        {
            const FolderClaim claim(given);
            ADD_FAILURE() << "Claimed " << given;
        }
        catch (const FolderInUseError& refusal)
        {
            EXPECT_EQ(refusal.folder, fs::canonical(folder)) << given;
        }

    earlierBuild.reset();
    EXPECT_NO_THROW(const FolderClaim claim(folder));
}

TEST(FolderClaim, AChildForkedWhileItIsHeldKeepsNoClaimOnceThisProcessLetsGo)
{
    const Testing::TempFolder folder;
    std::optional<FolderClaim> claim(std::in_place, folder.Path());
    const ForkedChild child;
    ASSERT_TRUE(child.IsReady());
    claim.reset();

    EXPECT_NO_THROW(const FolderClaim again(folder.Path()));
    EXPECT_TRUE(child.IsAlive());
}

} // namespace
} // namespace Kelvo
