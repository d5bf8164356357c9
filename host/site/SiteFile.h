// Reads the JSON file that lists a site's groups and cameras.
#pragma once

#include "SiteDescription.h"

#include <stdexcept>

namespace host {

/// One line that gives the file and the place. It quotes nothing from the file, which holds passwords.
class SiteFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The most characters that the name of a group or a camera may have.
inline constexpr size_t kLongestName = 64;

/// Throws SiteFileError. A stream that is a relative path is taken from the folder of the file.
SiteDescription readSiteFile(const std::string& path);

} // namespace host
