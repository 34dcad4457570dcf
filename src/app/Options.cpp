/*
 * Turns the command line into Options with CLI11, or into an exit status if the program should end
 * at once. ParseOptions fills in the defaults, and Declare ties the options to the fields, so
 * whatever is not given keeps its default.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace App {
namespace {

constexpr int LargestSide = 8192;

int ParseSide(std::string_view text)
{
    int side = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), side);
    // The whole text must be a number. "540px" leaves "px" unread, while an empty or overflowing
    // text leaves `side` at 0, and all of these are refused.
    if (parsed.ptr != text.data() + text.size() || side < 1 || side > LargestSide)
        throw CLI::ValidationError("--size", "expected a width and a height such as 540x960");
    return side;
}

Kelvo::Int2 ParseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    // "540x960" is cut into 540 and 960. Without an "x" the height is an empty text, which
    // ParseSide refuses.
    return {ParseSide(text.substr(0, cross)), ParseSide(cross == std::string_view::npos ? "" : text.substr(cross + 1))};
}

void Declare(CLI::App& parser, Options& options)
{
    Kelvo::EngineOptions& engine = options.engine;
    // Called during parsing, when Declare has already returned, so it may only touch what outlives
    // Declare. A size that was asked for is not shrunk.
    const auto setSize = [&](const std::string& text) {
        engine.windowSize = ParseSize(text);
        engine.shrinkToFitDisplay = false;
    };
    parser
        .add_option_function<std::string>("--size", setSize,
                                          "Window size; by default 540x960, shrunk to fit the screen")
        ->type_name("WxH");
    parser.add_option("--data-dir", engine.dataFolder, "Where saves and settings are kept")->type_name("DIR");
    // Replaces the default folder in place, so the list must already have an entry here.
    parser.add_option("--content", engine.contentFolders.front(), "Another content folder")
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    parser.add_option("--analytics-url", options.analyticsUrl, "The analytics server's base address")->type_name("URL");
    parser.add_flag("--editor", engine.editor, "Behave as in an editor: fake ads, logged events, the cheat registry");
    parser.add_flag("--touch", engine.mobile, "Behave as on a phone: read touches, with the mouse as a finger");
    auto* headless = parser.add_flag("--headless", engine.headless, "No window and no sound");
    auto* frames =
        parser.add_option("--frames", options.frames, "Run N frames of 1/60 s as fast as possible, then quit");
    frames->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))->type_name("N");
    parser.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG")
        ->excludes(headless)
        ->type_name("FILE");
    parser.add_option("--seed", engine.seed, "With --frames, the same seed gives the same run")->type_name("N");
}

} // namespace

std::variant<Options, ExitStatus> ParseOptions(int argc, const char* const* argv)
{
    Options options{.engine = {.programName = "zorva-gate",
                               .windowTitle = "Zorva Gate",
                               .contentFolders = {ZORVA_CONTENT},
                               .shrinkToFitDisplay = true}};
    CLI::App parser("Hold the gate with a bow and a catapult.", options.engine.programName);
    // The parser keeps references into `options`, which must therefore stay where it is until
    // parsing is done.
    Declare(parser, options);
    try
    {
        parser.parse(argc, argv);
    }
    catch (const CLI::ParseError& outcome)
    {
        // CLI11 reports --help this way as well; exit prints the text and returns 0 for it.
        return ExitStatus{parser.exit(outcome)};
    }
    // Can only be set after parsing, as it depends on whether --frames was given.
    options.engine.repeatable = options.frames.has_value();
    return options;
}

} // namespace App
