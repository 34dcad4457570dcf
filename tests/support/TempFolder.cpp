/*
 * Makes a uniquely named folder under the system's temporary path, fills it on request and deletes
 * it on destruction.
 */
#include "support/TempFolder.h"

#include "base/Errors.h"

#include <cstdlib>
#include <fstream>

namespace Testing {

TempFolder::TempFolder()
{
    // mkdtemp overwrites the X's in place, so it needs a writable buffer.
    std::string pattern = std::filesystem::temp_directory_path() / "zorva-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw Zorva::IoError("cannot make " + pattern);
    path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view text) const
{
    std::filesystem::create_directories((path / file).parent_path());
    std::ofstream(path / file, std::ios::binary) << text;
}

} // namespace Testing
