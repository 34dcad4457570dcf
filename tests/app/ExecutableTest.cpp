/*
 * Runs the built game as a child process and judges it from outside, by its exit code, its output,
 * the files it leaves, what /proc says of it and the windows it opens. The fixture makes a private
 * copy of the content and a private data folder, and its `Start` puts the whole command together.
 * Tests that act on a running game first wait for a sign that it is ready, either a caught signal
 * or a process that mostly sleeps, because acting sooner would race with its start.
 */
#include "support/TestRun.h"
#include "support/VirtualDisplay.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

namespace App {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using Testing::ChildProcess;
using testing::ElementsAre;
using Testing::Eventually;
using testing::HasSubstr;
using testing::IsEmpty;
using Words = std::vector<std::string>;

Words LinesOf(const ChildProcess& game, std::string_view beginning)
{
    Words lines;
    std::istringstream log(game.StandardError());
    for (std::string line; std::getline(log, line);)
        if (line.starts_with(beginning))
            lines.push_back(line);
    return lines;
}

/// One of the things that the kernel says about a process.
std::string StatusOf(const ChildProcess& process, std::string_view label)
{
    std::ifstream status(fmt::format("/proc/{}/status", process.Id()));
    std::string word;
    while (status >> word && word != label)
        continue;
    // The word after the label is the value, so "State: S (sleeping)" gives "S". A process that is
    // gone gives "0", which also reads as an empty signal mask.
    return status >> word ? word : "0";
}

// `SigCgt` is a hexadecimal mask in which signal n has bit n - 1, so SIGTERM, which is 15, shows
// as 4000. The name is checked first because the child begins as env, and until env turns into the
// game the mask is not the game's.
bool Catches(const ChildProcess& process, int signal)
{
    return StatusOf(process, "Name:") == "zorva-gate" &&
           std::stoull(StatusOf(process, "SigCgt:"), nullptr, 16) >> (signal - 1) & 1;
}

/// Unlike processor time, this tells a process that spins from one that sleeps however busy the machine is.
bool MostlySleeps(const ChildProcess& process)
{
    // A hundred looks, 3 ms apart, take about a third of a second. A process that has ended is not
    // in state "S", so it counts as awake and the answer is false.
    int asleep = 0;
    for (int look = 0; look < 100; ++look, std::this_thread::sleep_for(3ms))
        asleep += StatusOf(process, "State:") == "S";
    return asleep > 70;
}

/// Each file below `folder`, with its bytes and its write time.
std::map<std::filesystem::path, std::pair<std::string, std::filesystem::file_time_type>>
FilesBelow(const std::filesystem::path& folder)
{
    // Two such maps compare equal only if no file was added, removed or written, and the write
    // time gives away a rewrite with the same bytes.
    std::map<std::filesystem::path, std::pair<std::string, std::filesystem::file_time_type>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
        {
            std::ifstream stream(entry.path(), std::ios::binary);
            files[entry.path()] = {{std::istreambuf_iterator<char>(stream), {}}, entry.last_write_time()};
        }
    return files;
}

/// What is at a path, without following it where it is a link.
std::string WhatIsAt(const std::filesystem::path& path)
{
    struct stat status{};
    if (lstat(path.c_str(), &status) != 0)
        return "nothing";
    // The change time moves with content, mode and owner alike, so even a change that was put back
    // shows.
    std::string what = fmt::format("mode {:o} of {} with {} bytes, changed at {}.{}", status.st_mode, status.st_uid,
                                   status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec);
    return S_ISLNK(status.st_mode) ? what + " to " + std::filesystem::read_symlink(path).string() : what;
}

/// One value of what an xdotool command prints with --shell.
std::string ShellValue(ChildProcess tool, std::string_view name)
{
    // The output is complete only once the tool has ended.
    tool.Wait();
    std::istringstream lines(tool.StandardOutput());
    // The check for "=" keeps a longer name with the same beginning from matching: "WINDOW=123"
    // gives "123" for WINDOW. A line that is just the name has a null character at that index, so
    // it is passed over.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(name) && line[name.size()] == '=')
            return line.substr(name.size() + 1);
    return "";
}

/// The window under a point of the display, where the pointer is moved. Unlike xdotool's search, this also finds a
/// message box.
std::string WindowAt(int x, int y)
{
    // One command moves the pointer and then asks what is under it, so nothing else here can move
    // it in between.
    return ShellValue(
        ChildProcess({"xdotool", "mousemove", std::to_string(x), std::to_string(y), "getmouselocation", "--shell"}),
        "WINDOW");
}

std::string TitleAt(int x, int y)
{
    ChildProcess title({"xdotool", "getwindowname", WindowAt(x, y)});
    title.Wait();
    return title.StandardOutput().substr(0, title.StandardOutput().find('\n'));
}

Kelvo::Int2 SizeOfPicture(const std::filesystem::path& file)
{
    // A picture that cannot be loaded is null, which gives a default size instead of a crash. The
    // deleter is not called for null.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(IMG_Load(file.c_str()), SDL_FreeSurface);
    return picture ? Kelvo::Int2(picture->w, picture->h) : Kelvo::Int2();
}

struct Executable : testing::Test
{
    /// The packages' start-up hooks find their files, but the first scene is only a camera.
    Executable()
    {
        // Tests overwrite scenes, so they work on a copy and the shipped content stays as it is.
        std::filesystem::copy(Testing::ShippedContent(), content.Path(), std::filesystem::copy_options::recursive);
        content.Write("settings/Application.json", R"({"firstScene": "scenes/Small"})");
        content.Write("scenes/Small.json", R"({"children": [{"name": "Eye", "components": {"Camera": {}}}]})");
    }

    /// `settings` are arguments of env.
    ChildProcess Start(const Words& options, const Words& settings = {"SDL_VIDEODRIVER=offscreen"}) const
    {
        // The order matters: env takes its options and assignments up to the first word that is
        // neither, and that word is the program to run. `runAs` goes before env, so that it covers
        // everything after it.
        Words command = runAs;
        command.push_back("env");
        for (const Words& part : {settings,
                                  {ZORVA_GATE, "--content", content.Path(), "--data-dir", dataFolder},
                                  {"--analytics-url", "http://127.0.0.1:1"},
                                  options})
            command.insert(command.end(), part.begin(), part.end());
        return ChildProcess(command);
    }

    /// A program and its arguments that run the game, such as one that runs it as another user.
    Words runAs;
    Testing::TempFolder content;
    Testing::TempFolder data;
    // Declared after `data`, whose path it starts from. A test may point it elsewhere before it
    // calls `Start`.
    std::filesystem::path dataFolder = data.Path();
    // OpenAL Soft then plays into nothing, so no sound card is needed. A test that wants another
    // driver passes it to env, which overrides this one.
    Testing::EnvironmentOverride speaker{"ALSOFT_DRIVERS", "null"};
    /// Graphics drivers leave memory behind when they are unloaded.
    Testing::EnvironmentOverride leaks{"LSAN_OPTIONS", "detect_leaks=0"};
};

TEST_F(Executable, HelpListsTheOptions)
{
    ChildProcess game({ZORVA_GATE, "--help"});
    EXPECT_EQ(game.Wait(), 0);
    for (const char* option : {"--size", "--data-dir", "--content", "--analytics-url", "--editor", "--touch",
                               "--headless", "--frames", "--screenshot", "--seed"})
        EXPECT_THAT(game.StandardOutput(), HasSubstr(option));
}

TEST_F(Executable, ABadOptionIsNamedAndNothingRuns)
{
    // The sizes fail in different ways: one number, a zero side, three numbers, and a number too
    // big for 32 bits. The last case has two options that do not go together, and the message must
    // name the first.
    const Words cases[] = {
        {"--fly"},
        {"--size", "540"},
        {"--size", "0x960"},
        {"--size", "540x960x2"},
        {"--size", "99999999999x1"},
        {"--frames", "0"},
        {"--frames", "many"},
        {"--seed", "lucky"},
        {"--content", "nowhere"},
        {"--screenshot", "shot.png", "--headless"},
    };
    for (Words command : cases)
    {
        command.insert(command.begin(), ZORVA_GATE);
        ChildProcess game(command);
        // A child that is killed by a signal gives a negative number, so this also tells a refusal
        // from a crash.
        EXPECT_GT(game.Wait(), 0) << command.back();
        EXPECT_THAT(game.StandardError(), HasSubstr(command[1]));
    }
}

TEST_F(Executable, FindsItsOwnContentFromAnyFolder)
{
    // Without --content the game has to find its files itself, and the child starts in a folder of
    // its own, where there are none. The relative data folder is made there too.
    ChildProcess game(
        {ZORVA_GATE, "--headless", "--frames", "1", "--data-dir", "data", "--analytics-url", "http://127.0.0.1:1"});
    EXPECT_EQ(game.Wait(), 0) << game.StandardError();
}

TEST_F(Executable, ARelativeOrEmptyDataHomeCountsAsUnset)
{
    for (const std::string base : {"saves", "./saves", ""})
    {
        // No --data-dir is given, so the game has to choose. For each of these values it must fall
        // back to .local/share below HOME.
        ChildProcess game({"env", "XDG_DATA_HOME=" + base, "HOME=" + data.Path().string(), ZORVA_GATE, "--content",
                           content.Path(), "--headless", "--frames", "3", "--analytics-url", "http://127.0.0.1:1"});
        EXPECT_EQ(game.Wait(), 0) << base << game.StandardError();
        // Where it was started, it writes only what the test reads of its output.
        Words made;
        for (const auto& entry : std::filesystem::directory_iterator(game.Folder()))
            made.push_back(entry.path().filename());
        EXPECT_THAT(made, testing::UnorderedElementsAre("standard-output", "standard-error")) << base;
        EXPECT_TRUE(std::filesystem::is_directory(data.Path() / ".local/share/zorva-gate")) << base;
        // Removed so that the next value has to make the folder again and cannot pass on what this
        // one left.
        std::filesystem::remove_all(data.Path() / ".local");
    }
}

TEST_F(Executable, HeadlessFramesNeedNoDeviceAndDoNotWaitForTheClock)
{
    // Five minutes of play, which is longer than a child process is given.
    ChildProcess game = Start({"--headless", "--frames", "18000"}, {"SDL_VIDEODRIVER=none", "ALSOFT_DRIVERS=none"});
    EXPECT_EQ(game.Wait(), 0) << game.StandardError();
    EXPECT_THAT(LinesOf(game, "[warning]"), IsEmpty());
    EXPECT_THAT(LinesOf(game, "[error]"), IsEmpty());
}

TEST_F(Executable, AScreenshotHasTheSizeThatWasAskedFor)
{
    // The sides differ and are both odd, so swapped sides or a rounded width would show.
    ChildProcess game = Start({"--frames", "3", "--size", "321x123", "--screenshot", "shot.png"});
    EXPECT_EQ(game.Wait(), 0) << game.StandardError();
    EXPECT_EQ(SizeOfPicture(game.Folder() / "shot.png"), Kelvo::Int2(321, 123));
    EXPECT_THAT(LinesOf(game, "[warning]"), IsEmpty());
}

TEST_F(Executable, AScreenshotThatCannotBeWrittenIsAFailure)
{
    // The child's folder has no "nowhere" in it, so the frame is drawn but the file cannot be
    // made.
    ChildProcess game = Start({"--frames", "1", "--size", "32x32", "--screenshot", "nowhere/shot.png"});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(LinesOf(game, "[error]"), ElementsAre(HasSubstr("nowhere/shot.png")));
}

TEST_F(Executable, SignalsAreANormalQuit)
{
    // Both signals are tried on a game with a window and on a headless one, whose frame count is
    // far too large to run out during the test.
    for (const int signal : {SIGINT, SIGTERM})
        for (const Words& options : {Words{"--size", "32x32"}, Words{"--headless", "--frames", "2000000000"}})
        {
            ChildProcess game = Start(options);
            // Before the handler is in place a signal would simply kill the process, and `Wait`
            // would not give 0.
            ASSERT_TRUE(Eventually([&] { return Catches(game, signal); }));
            game.Signal(signal);
            EXPECT_EQ(game.Wait(), 0) << signal << options.front() << game.StandardError();
        }
}

TEST_F(Executable, TheRealTimeLoopSleepsBetweenFrames)
{
    // Without --frames a headless game keeps to real time, so it should rest between frames. A
    // loop that polls the clock would be found running at most looks.
    const ChildProcess game = Start({"--headless"});
    EXPECT_TRUE(Eventually([&] { return MostlySleeps(game); }));
}

TEST_F(Executable, BadContentGivesOneErrorThatSaysWhere)
{
    // Replaces the fixture's scene before the game starts, with a camera field that does not
    // exist.
    content.Write("scenes/Small.json", R"({"children": [{"name": "Eye", "components": {"Camera": {"zoom": 2}}}]})");
    ChildProcess game = Start({"--headless"});
    EXPECT_EQ(game.Wait(), 1);
    // One matcher in `ElementsAre` allows exactly one error line, and that line must name the
    // file, the object and the field.
    EXPECT_THAT(LinesOf(game, "[error]"),
                ElementsAre(AllOf(HasSubstr("scenes/Small.json"), HasSubstr("Eye"), HasSubstr("zoom"))));
}

TEST_F(Executable, WithoutADisplayItPointsToHeadless)
{
    // Unsetting WAYLAND_DISPLAY would not do, since the Wayland library then tries its default
    // socket, so it is pointed at a path that does not exist.
    ChildProcess game = Start({}, {"-u", "SDL_VIDEODRIVER", "-u", "DISPLAY", "WAYLAND_DISPLAY=/nowhere"});
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_THAT(LinesOf(game, "[error]"), ElementsAre(HasSubstr("--headless")));
}

TEST_F(Executable, WithoutASoundCardThereIsOneWarningAndNoOtherNoise)
{
    ChildProcess game = Start({"--frames", "3", "--size", "32x32"},
                              {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=alsa", "ALSA_CONFIG_PATH=/dev/null"});
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(LinesOf(game, "[warning]"), ElementsAre(HasSubstr("no sound device")));
    // The sound libraries write complaints of their own straight to standard error, on lines such
    // as "ALSA lib ...".
    EXPECT_THAT(LinesOf(game, "AL"), IsEmpty());
}

TEST_F(Executable, ASecondCopyOnAFolderInUseSaysSoAndLeavesEveryFileAsItIs)
{
    ChildProcess first = Start({"--headless"});
    // A first copy that sleeps between frames is past its start and holds the folder. Without this
    // wait the second could get there before it.
    ASSERT_TRUE(Eventually([&] { return MostlySleeps(first); }));
    // Progress as the first copy might have left it, a player's own copy, and a draft that only a sweep removes.
    data.Write("settings.json", R"({"zorvaanalytics_eventcounter": 7})");
    data.Write("ZorvaGames/player_progression/player_progression_2.data", R"({"lastUnlockedLevel": 2})");
    data.Write("ZorvaGames/player_progression_2.data.backup", R"({"lastUnlockedLevel": 1})");
    data.Write("ZorvaGames/.player_progression_0.data.kelvo-draft-Ab3dE9", "");
    // Taken while the first copy runs, so the comparison below also relies on that copy writing
    // nothing in the meantime.
    const auto before = FilesBelow(data.Path());

    for (const Words& options : {Words{"--headless", "--frames", "100"}, Words{"--headless"}})
    {
        ChildProcess second = Start(options);
        EXPECT_EQ(second.Wait(), 1) << options.back();
        EXPECT_THAT(LinesOf(second, "[error]"),
                    ElementsAre(AllOf(HasSubstr("already running"), HasSubstr(data.Path().string()))));
        EXPECT_EQ(FilesBelow(data.Path()), before) << options.back();
    }
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0) << first.StandardError();
}

TEST_F(Executable, ASecondCopyIsKeptOutWhateverIsPlantedInTheFolder)
{
    namespace fs = std::filesystem;
    // Stands for files that are none of the game's business, which a planted link could lead it
    // to.
    const Testing::TempFolder outside;
    outside.Write("target", "a player's");
    const fs::path lock = data.Path() / ".lock";
    // Each entry puts something else where the lock file goes. The last one also changes `runAs`
    // and the folder's owner, which nothing puts back, so an entry after it would run under those
    // too.
    const std::pair<std::string, std::function<void()>> plantings[] = {
        {"a folder", [&] { fs::create_directory(lock); }},
        {"a link", [&] { fs::create_symlink(outside.Path() / "target", lock); }},
        {"a dangling link", [&] { fs::create_symlink(outside.Path() / "nothing", lock); }},
        {"a read-only file of another owner",
         [&] {
             data.Write(".lock", "");
             fs::permissions(lock, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
             // The superuser may write to any file, so both copies run as a user who may not.
             if (geteuid() != 0)
                 return;
             runAs = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
             // The other user must be able to read and enter the content folder, which this sets
             // to mode 755.
             fs::permissions(content.Path(), fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
             // The folder now belongs to the other user but the lock file in it does not, so the
             // game can write beside the lock and not to it.
             ASSERT_EQ(chown(data.Path().c_str(), 65534, 65534), 0);
         }},
    };
    for (const auto& [planted, plant] : plantings)
    {
        // Clears the last planting and what the game wrote, since a link cannot be made where
        // something already is.
        for (const auto& entry : fs::directory_iterator(data.Path()))
            fs::remove_all(entry.path());
        plant();
        const std::string before = WhatIsAt(lock);
        const auto outsideBefore = FilesBelow(outside.Path());

        ChildProcess first = Start({"--headless"});
        // What was planted must not keep the first copy from starting either.
        ASSERT_TRUE(Eventually([&] { return MostlySleeps(first); })) << planted << first.StandardError();
        ChildProcess second = Start({"--headless", "--frames", "100"});
        EXPECT_EQ(second.Wait(), 1) << planted;
        EXPECT_THAT(LinesOf(second, "[error]"), ElementsAre(HasSubstr("already running"))) << planted;

        // Turning the second copy away must not have disturbed the first.
        EXPECT_TRUE(MostlySleeps(first)) << planted;
        first.Signal(SIGTERM);
        EXPECT_EQ(first.Wait(), 0) << planted;
        EXPECT_THAT(LinesOf(first, "[warning]"), IsEmpty()) << planted;
        // The lock must work with what it finds. Replacing it, or making a file inside the planted
        // folder, would alter the change time.
        EXPECT_EQ(WhatIsAt(lock), before) << planted;
        // Opening the dangling link in a way that creates files would leave a new "nothing" out
        // here.
        EXPECT_EQ(FilesBelow(outside.Path()), outsideBefore) << planted;
    }
}

TEST_F(Executable, TheFolderIsFreeAgainOnceTheFirstCopyEndsHoweverItEnds)
{
    // SIGKILL cannot be caught, so the first copy has no chance to tidy up. A lock that rested on
    // a file being there would then shut out the next copy.
    for (const int signal : {SIGTERM, SIGKILL})
    {
        ChildProcess first = Start({"--headless"});
        ASSERT_TRUE(Eventually([&] { return MostlySleeps(first); }));
        first.Signal(signal);
        // The next copy may start only when this one is really gone.
        first.Wait();

        ChildProcess next = Start({"--headless", "--frames", "3"});
        EXPECT_EQ(next.Wait(), 0) << signal << next.StandardError();
    }
}

TEST_F(Executable, ASecondCopyWithAWindowSaysSoInABoxAndEndsWhenItIsClosed)
{
    ChildProcess first = Start({"--headless"});
    ASSERT_TRUE(Eventually([&] { return MostlySleeps(first); }));

    const Testing::VirtualDisplay display;
    // With no settings the offscreen driver is not chosen, so the box appears on the virtual
    // display.
    ChildProcess second = Start({}, {});
    ASSERT_TRUE(Eventually([] { return TitleAt(640, 366) == "Zorva Gate"; }));
    // The copy must wait for the player without spinning.
    EXPECT_TRUE(MostlySleeps(second));
    // The pointer is on the box, and without a window manager the keys go to whatever it is on.
    ChildProcess({"xdotool", "key", "Return"}).Wait();
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(LinesOf(second, "[error]"), ElementsAre(HasSubstr("already running")));
}

TEST_F(Executable, ASecondCopysBoxFitsTheScreenNamesTheWholeFolderAndGoesWithItsCopy)
{
    // Too long for one line of the screen, and then spelt with a detour.
    const std::filesystem::path folder = data.Path() / std::string(100, 'a') / std::string(90, 'b');
    // The folder "x" has to exist for the detour through "x/.." to lead back.
    std::filesystem::create_directories(folder / "x");
    dataFolder = folder;
    ChildProcess first = Start({"--headless"});
    ASSERT_TRUE(Eventually([&] { return MostlySleeps(first); }));

    const Testing::VirtualDisplay display;
    // Another spelling of the folder that the first copy holds. It must count as the same one, and
    // the message below must give it without the detour.
    dataFolder = folder / "x" / "..";
    for (const int signal : {SIGTERM, SIGINT})
    {
        ChildProcess second = Start({}, {});
        ASSERT_TRUE(Eventually([] { return TitleAt(640, 366) == "Zorva Gate"; })) << signal;
        const std::string box = WindowAt(640, 366);
        // The screen is 1280 wide, so a path of more than 190 characters has to be wrapped for the
        // box to fit.
        EXPECT_LE(std::stoi(ShellValue(ChildProcess({"xdotool", "getwindowgeometry", "--shell", box}), "WIDTH")), 1280);
        EXPECT_THAT(LinesOf(second, "[error]"), ElementsAre(HasSubstr(" in " + folder.string() + ". Close")));

        second.Signal(signal);
        // Here the signal itself ends the process, so SIGTERM gives -15, whereas a game that is
        // playing catches it and gives 0.
        EXPECT_EQ(second.Wait(), -signal);
        // The box must be gone before the next round, which would otherwise take it for its own.
        EXPECT_TRUE(Eventually([] { return TitleAt(640, 366) != "Zorva Gate"; })) << signal;
    }
}

TEST_F(Executable, ASecondCopyThatCannotShowItsBoxSaysSoInTheLog)
{
    ChildProcess first = Start({"--headless"});
    ASSERT_TRUE(Eventually([&] { return MostlySleeps(first); }));

    ChildProcess second = Start({}, {"-u", "SDL_VIDEODRIVER", "-u", "DISPLAY", "WAYLAND_DISPLAY=/nowhere"});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(LinesOf(second, "[error]"), ElementsAre(HasSubstr("already running")));
    // The warning comes on top of the usual error, so the reason for ending is still in the log.
    EXPECT_THAT(LinesOf(second, "[warning]"), ElementsAre(HasSubstr("could not be shown in a box")));
}

TEST_F(Executable, ItsWindowHasTheTitleAndFitsTheDisplay)
{
    const Testing::VirtualDisplay display;
    // No --size is given, so the game picks the size of its window itself.
    ChildProcess game = Start({}, {});
    EXPECT_EQ(display.Do("getwindowname %1"), "Zorva Gate");
    EXPECT_THAT(display.Do("getwindowgeometry %1"), HasSubstr("518x921"));

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.StandardError();
}

} // namespace
} // namespace App
