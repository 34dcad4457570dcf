#pragma once

#include <filesystem>
#include <set>
#include <string>

// Files are given by their path in the shipped content folder, with their ending.

namespace Testing {

std::set<std::string> ShippedFiles();

/// `file` and all that it names, directly or through others.
std::set<std::string> FilesReachedFrom(const std::string& file);

std::string ReadBytes(const std::filesystem::path& file);

} // namespace Testing
