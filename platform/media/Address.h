// Looks at stream addresses without opening them.
#pragma once

#include <string>

namespace media {

/// In lower case; empty for a file path.
std::string schemeOf(const std::string& address);

/// Leaves the login out of an address, or of a line that holds one, and the value of a password in its path or query:
/// fit for a log or a notice.
std::string withoutSecrets(const std::string& text);

} // namespace media
