#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

/// A new, empty folder that is removed with everything in it.
class TempFolder
{
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }

    /// Writes a file below the folder, making the folders on its way.
    void Write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path path;
};

} // namespace Testing
