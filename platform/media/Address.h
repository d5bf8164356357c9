// Looks at stream addresses without opening them.
#pragma once

#include <string>

namespace media {

/// In lower case; empty for a file path.
std::string schemeOf(const std::string& address);

/// Cuts an address, or a line that holds one, down to scheme, host and port: fit for a log or a notice.
std::string withoutSecrets(const std::string& text);

} // namespace media
