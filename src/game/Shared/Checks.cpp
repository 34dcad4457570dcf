/*
 * Builds the error's text from field and demand, as in `"bar" must be given`.
 */
#include "game/Shared/Checks.h"

#include <fmt/format.h>

namespace Game::Scripts {

void Check(bool holds, std::string_view field, std::string_view demand)
{
    if (!holds)
        throw Zorva::ContentError(fmt::format("\"{}\" {}", field, demand));
}

} // namespace Game::Scripts
