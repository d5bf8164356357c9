// File operations that never throw and never leave half a file behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Bedrock::FileUtil {

bool Exists(const std::string& path);
bool CreateFolder(const std::string& path);
bool CreateParentFolder(const std::string& path);

std::optional<std::string> ReadAll(const std::string& path);

/// Replaces the file in one step: after a crash it holds the old contents or the new.
bool WriteAtomically(const std::string& path, std::string_view contents);

/// Moves a damaged file to a free name beside it, and logs that. Returns the new path.
std::optional<std::string> SetAside(const std::string& path);

} // namespace Bedrock::FileUtil
