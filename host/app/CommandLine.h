// The program's arguments. They are read before there is an application, so that they need no display.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace host {

inline constexpr char kUsage[] = R"(Usage: watchdeck [--site FILE] [--data-dir DIR]
Shows the live video of a site's cameras.

  --site FILE     the JSON file that lists the cameras (default: a simulated demonstration site)
  --data-dir DIR  where views, settings, snapshots, recordings and logs go (default: ~/.local/share/watchdeck)
  --help          show this text
  --version       show the version
)";

struct CommandLine {
    std::optional<std::string> siteFile;
    /// Empty for the default.
    std::string dataFolder;
    bool showHelp = false;
    bool showVersion = false;
};

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& problem) : std::runtime_error(problem + " See watchdeck --help.") {}
};

/// Throws UsageError.
CommandLine parseCommandLine(int argc, char** argv);

} // namespace host
