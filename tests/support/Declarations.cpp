/*
 * Finds component classes by reading C++ as text, without a compiler. The text is cut into tokens,
 * classes with bases and aliases are picked out of them, and the bases are then followed by name
 * from a root type. Names lose their namespaces, so types that share a last name count as one.
 * Tokens are views into the text, which must outlive them; declarations hold copies, so each
 * file's text can go once it has been read.
 */
#include "support/Declarations.h"

#include "support/TestRun.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace Testing {
namespace {

/// Words and single characters, with `::` as one token.
using Tokens = std::vector<std::string_view>;

bool IsWordStart(char c)
{
    // The cast matters because a negative `char` is undefined behaviour for the character
    // functions.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsWordPart(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

bool IsWord(std::string_view token)
{
    // Needs a token that is not empty, which is what the tokenizer makes.
    return IsWordStart(token.front());
}

/// Leaves out comments, literals and preprocessor lines, which may hold anything.
Tokens Tokenize(std::string_view text)
{
    Tokens tokens;
    std::size_t i = 0;
    // Without an end marker the rest of the text is skipped.
    const auto skipPast = [&](std::string_view end) {
        const std::size_t found = text.find(end, i);
        i = found == std::string_view::npos ? text.size() : found + end.size();
    };
    // True while nothing but white space has come since the line break, as a `#` opens a directive
    // just there.
    bool lineStart = true;
    while (i < text.size())
    {
        const char c = text[i];
        const std::string_view rest = text.substr(i);
        if (std::isspace(static_cast<unsigned char>(c)))
        {
            lineStart |= c == '\n';
            ++i;
            continue;
        }

        if (lineStart && c == '#')
        {
            // A backslash takes the next character with it, so a directive continued on the next
            // line is skipped as a whole.
            for (; i < text.size() && text[i] != '\n'; ++i)
                if (text[i] == '\\')
                    ++i;
        }
        else if (rest.starts_with("//"))
            skipPast("\n");
        else if (rest.starts_with("/*"))
        {
            i += 2;
            skipPast("*/");
        }
        else if (c == '"' || c == '\'')
        {
            // An escaped quote does not end the literal.
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\')
                    ++i;
            ++i;
        }
        else if (IsWordStart(c))
        {
            const std::size_t start = i;
            while (i < text.size() && IsWordPart(text[i]))
                ++i;
            const std::string_view word = text.substr(start, i - start);
            if (i < text.size() && text[i] == '"' && word.ends_with('R'))
            {
                // R"delimiter(...)delimiter"
                const std::size_t open = std::min(text.find('(', i), text.size());
                // For R"x(a)x" the end to look for is `)x"`, so quotes and brackets inside the
                // literal do no harm.
                const std::string end = ")" + std::string(text.substr(i + 1, open - i - 1)) + "\"";
                i = open;
                skipPast(end);
            }
            else
                tokens.push_back(word);
        }
        else if (std::isdigit(static_cast<unsigned char>(c)))
        {
            // The quotes of digit separators open no literal.
            while (i < text.size() && (IsWordPart(text[i]) || text[i] == '.' || text[i] == '\''))
                ++i;
            // The value is of no use here, but a token must keep the number's place between its
            // neighbours.
            tokens.push_back("0");
        }
        else
        {
            // `>>` becomes two tokens, which lets nested template arguments close one at a time.
            const std::size_t length = rest.starts_with("::") ? 2 : 1;
            tokens.push_back(rest.substr(0, length));
            i += length;
        }
        // A line comment has already taken its line break, so the white space branch would not
        // notice the new line.
        lineStart = text[i - 1] == '\n';
    }
    return tokens;
}

/// Moves `at` past the bracketed group that starts there. Round brackets within `<...>` are skipped whole, as they
/// may hold comparisons.
void SkipGroup(const Tokens& tokens, std::size_t& at)
{
    // `at` must be on the opening bracket. In `<A<B>, (x > 1)>` the depth goes 1, 2, 1, the round
    // group is skipped with its `>`, and the last bracket brings it to 0. A group that is never
    // closed runs to the end of the tokens.
    const std::string_view open = tokens[at];
    const std::string_view close = open == "(" ? ")" : open == "[" ? "]" : ">";
    int depth = 0;
    while (at < tokens.size())
    {
        const std::string_view token = tokens[at];
        if (open == "<" && token == "(")
        {
            SkipGroup(tokens, at);
            continue;
        }
        ++at;
        if (token == open)
            ++depth;
        else if (token == close && --depth == 0)
            return;
    }
}

bool At(const Tokens& tokens, std::size_t at, std::string_view token)
{
    return at < tokens.size() && tokens[at] == token;
}

/// Moves `at` past attributes, `alignas(...)` and the given keywords.
void SkipSpecifiers(const Tokens& tokens, std::size_t& at, std::initializer_list<std::string_view> keywords = {})
{
    // An attribute such as `[[nodiscard]]` is two nested square groups, so skipping the outer one
    // removes it.
    while (at < tokens.size())
        if (At(tokens, at, "[") && At(tokens, at + 1, "["))
            SkipGroup(tokens, at);
        else if ((At(tokens, at, "alignas") || At(tokens, at, "__attribute__")) && At(tokens, at + 1, "("))
            SkipGroup(tokens, ++at);
        else if (std::ranges::find(keywords, tokens[at]) != keywords.end())
            ++at;
        else
            return;
}

/// The last part of the name, perhaps qualified, that starts at `at`, which is left past it and its template
/// arguments. Empty if there is no name.
std::string_view NameAt(const Tokens& tokens, std::size_t& at)
{
    // `std::vector<int>::iterator` gives "iterator", and `Base<T>` gives "Base".
    std::string_view name;
    if (At(tokens, at, "::"))
        ++at;
    while (at < tokens.size() && IsWord(tokens[at]))
    {
        name = tokens[at++];
        if (At(tokens, at, "<"))
            SkipGroup(tokens, at);
        if (!At(tokens, at, "::"))
            break;
        ++at;
    }
    return name;
}

/// A class with its bases, or an alias with the type that it stands for.
struct Declaration
{
    std::string name;
    std::vector<std::string> bases;
    bool alias = false;
};

void AddDeclarations(const Tokens& tokens, std::vector<Declaration>& declarations)
{
    // The scan goes on from the next token, not from where a declaration ended, so classes nested
    // in a body are found too.
    for (std::size_t i = 0; i < tokens.size(); ++i)
    {
        std::size_t at = i + 1;
        // Without the check for `enum`, the underlying type of `enum class E : int` would be taken
        // for a base.
        if ((tokens[i] == "struct" || tokens[i] == "class") && !(i > 0 && tokens[i - 1] == "enum"))
        {
            SkipSpecifiers(tokens, at);
            Declaration declaration{.name = std::string(NameAt(tokens, at))};
            SkipSpecifiers(tokens, at, {"final"});
            // Template parameters, forward declarations and classes without bases stop here. `::`
            // is a token of its own, so a single colon does open the bases.
            if (declaration.name.empty() || !At(tokens, at, ":"))
                continue;
            // The bases run up to the body.
            ++at;
            while (at < tokens.size() && tokens[at] != "{" && tokens[at] != ";")
            {
                SkipSpecifiers(tokens, at, {"public", "protected", "private", "virtual"});
                declaration.bases.emplace_back(NameAt(tokens, at));
                // Whatever follows the name, such as the dots of a pack, is passed over up to the
                // comma. Groups are skipped whole, so commas within them do not split a base: `:
                // public A<B, C>, private D` gives A and D.
                while (at < tokens.size() && tokens[at] != "," && tokens[at] != "{" && tokens[at] != ";")
                    if (tokens[at] == "(" || tokens[at] == "<")
                        SkipGroup(tokens, at);
                    else
                        ++at;
                if (At(tokens, at, ","))
                    ++at;
            }
            declarations.push_back(std::move(declaration));
        }
        else if (tokens[i] == "using" && at + 1 < tokens.size() && IsWord(tokens[at]) && tokens[at + 1] == "=")
        {
            // The aliased type is stored as the one base, so aliases and classes can be followed
            // alike. `using namespace` and `using A::B` have no `=` after the first word and do
            // not get here.
            Declaration declaration{.name = std::string(tokens[at]), .alias = true};
            at += 2;
            SkipSpecifiers(tokens, at, {"typename"});
            declaration.bases.emplace_back(NameAt(tokens, at));
            declarations.push_back(std::move(declaration));
        }
    }
}

/// The classes and aliases that stand for `root` or derive from it, however far down, without `root` itself.
std::set<std::string> DerivedFrom(const std::string& root, const std::vector<Declaration>& declarations)
{
    std::set<std::string> found{root};
    // Declarations come in any order, hence the repeated passes. With `C : B` listed before `B :
    // IComponent`, the first pass adds B, the second C, and the third adds nothing and ends the
    // loop. The set can only grow here, so circular names end it as well.
    for (bool grown = true; grown;)
    {
        grown = false;
        for (const Declaration& declaration : declarations)
            if (std::ranges::any_of(declaration.bases, [&](const std::string& base) { return found.contains(base); }))
                grown |= found.insert(declaration.name).second;
    }
    found.erase(root);
    return found;
}

Declared Read(const std::vector<Declaration>& declarations)
{
    Declared declared{DerivedFrom("IComponent", declarations), DerivedFrom("SerializedComponent", declarations)};
    // An alias of a component names no type of its own.
    std::set<std::string> classes;
    // A name that is declared both as a class and as an alias stays.
    for (const Declaration& declaration : declarations)
        if (!declaration.alias)
            classes.insert(declaration.name);
    std::erase_if(declared.components, [&](const std::string& name) { return !classes.contains(name); });
    return declared;
}

} // namespace

const Declared& DeclaredInSources()
{
    static const Declared declared = [] {
        std::vector<Declaration> declarations;
        // The sources are expected next to the content folder.
        const std::filesystem::path sources = ShippedContent().parent_path() / "src";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sources))
        {
            if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp")
                continue;
            const std::string text = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
            AddDeclarations(Tokenize(text), declarations);
        }
        // Resolved after the last file, as a class and its base may be in different ones.
        return Read(declarations);
    }();
    return declared;
}

// Bases are followed within this code alone: `struct A : B {};` yields nothing unless B is
// declared here too.
Declared DeclaredIn(std::string_view code)
{
    std::vector<Declaration> declarations;
    AddDeclarations(Tokenize(code), declarations);
    return Read(declarations);
}

} // namespace Testing
