// File operations that never throw and never leave half a file behind.
#pragma once

#include <functional>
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

/// Removes what WriteAtomically leaves beside a file when the process is killed during the replacement: the file's
/// name with a dot and six letters or digits after it. Call it before anything writes the file.
void RemoveInterruptedWrites(const std::string& path);
/// The same for every file of `folder` whose name `isTarget` accepts.
void RemoveInterruptedWrites(const std::string& folder, const std::function<bool(const std::string& name)>& isTarget);

/// Moves a damaged file to a free name beside it, and logs that. Returns the new path.
std::optional<std::string> SetAside(const std::string& path);

using SetAsideListener = std::function<void(const std::string& path, const std::string& newPath)>;
/// The listener learns of the files that were set aside before, and then of each one as it is set aside, on the
/// thread that sets it aside; it must not set files aside itself. An empty listener ends the listening, and the
/// files set aside after that wait for the next one.
void ListenForSetAsideFiles(SetAsideListener listener);

} // namespace Bedrock::FileUtil
