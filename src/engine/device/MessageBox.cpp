#include "engine/device/MessageBox.h"

#include "base/Log.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string_view>

namespace Kelvo {
namespace {

/// A guess on the safe side: the box's font is the desktop's, and its widest letters are about this wide.
constexpr int WidestLetter = 12;
/// The box's borders and the screen's edges.
constexpr int Margins = 100;
/// Longer lines are hard to read, however wide the screen.
constexpr std::size_t LongestLine = 70;
constexpr std::size_t ShortestLine = 20;

/// The library shows the box from a child process of its own, which a signal to this one does not reach.
bool showingBox = false;
pid_t boxOwner = 0;

/// In any child forked while the box is shown: it ends when this process does.
void EndWithOwner()
{
    if (!showingBox)
        return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The owner may have ended before the line above.
    if (getppid() != boxOwner)
        _exit(EXIT_FAILURE);
}

std::size_t LettersOnScreen()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return LongestLine;
    SDL_Rect usable{};
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!known)
        return LongestLine;
    return std::clamp<std::size_t>(std::max(usable.w - Margins, 0) / WidestLetter, ShortestLine, LongestLine);
}

bool ContinuesLetter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::size_t Letters(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return !ContinuesLetter(byte); }));
}

/// Where the first `count` letters of `text` end, never inside a letter of several bytes.
std::size_t EndOfLetters(std::string_view text, std::size_t count)
{
    std::size_t end = 0;
    for (std::size_t letters = 0; end < text.size(); ++end)
        if (!ContinuesLetter(text[end]) && letters++ == count)
            break;
    return end;
}

/// Lines of at most `width` letters, broken between words. A longer word, such as a folder's path, starts a line of
/// its own and goes on on the next, broken after a slash where that leaves at least half a line.
std::string Wrapped(std::string_view text, std::size_t width)
{
    std::string wrapped;
    std::size_t lineLength = 0;
    const auto breakLine = [&] {
        wrapped += '\n';
        lineLength = 0;
    };
    const auto add = [&](std::string_view piece) {
        if (lineLength > 0 && lineLength + 1 + Letters(piece) > width)
            breakLine();
        else if (lineLength > 0)
        {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += piece;
        lineLength += Letters(piece);
    };

    for (std::size_t start = 0; start <= text.size();)
    {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        std::string_view word = text.substr(start, end - start);
        while (Letters(word) > width)
        {
            std::size_t cut = EndOfLetters(word, width);
            const std::size_t slash = word.rfind('/', cut - 1);
            if (slash != std::string_view::npos && Letters(word.substr(0, slash + 1)) >= width / 2)
                cut = slash + 1;
            add(word.substr(0, cut));
            breakLine();
            word.remove_prefix(cut);
        }
        if (!word.empty())
            add(word);
        if (end < text.size() && text[end] == '\n')
            breakLine();
        start = end + 1;
    }
    return wrapped;
}

} // namespace

void ShowMessageBox(const std::string& title, const std::string& text)
{
    [[maybe_unused]] static const int hooked = pthread_atfork(nullptr, nullptr, EndWithOwner);

    const std::string lines = Wrapped(text, LettersOnScreen());
    boxOwner = getpid();
    showingBox = true;
    // A display without the fonts that the box asks for refuses it, and then the log is all that the player has.
    const bool shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr) == 0;
    showingBox = false;
    if (!shown)
        Zorva::Log::Warning("The message could not be shown in a box: {}", SDL_GetError());
}

} // namespace Kelvo
