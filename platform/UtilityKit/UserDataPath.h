// The folders in which the client keeps the user's data.
#pragma once

#include <Bedrock/Singleton.h>

#include <mutex>
#include <string>

namespace utilkitlib {

/// Every path ends in a separator, and its folder is created when it is asked for.
class CUserDataPath : public Bedrock::CSingleton<CUserDataPath> {
public:
    /// Replaces the default, "watchdeck" in the user's XDG data folder; an empty text restores it.
    /// False when the folder cannot be created or written.
    bool setRootPath(const std::string& folder);

    std::string rootPath() const { return folder(""); }
    /// Databases, settings and window divisions.
    std::string componentPath() const { return folder("component/"); }
    /// Pictures that the client takes for its own use.
    std::string capturePath() const { return folder("capture/"); }
    std::string logPath() const { return folder("log/"); }
    // What the operator takes from a camera.
    std::string snapshotPath() const { return folder("snapshots/"); }
    std::string recordPath() const { return folder("records/"); }
    /// What the operator downloads from recorders.
    std::string downloadPath() const { return folder("downloads/"); }

private:
    std::string folder(const char* name) const;

    mutable std::mutex m_mutex;
    std::string m_chosenRoot;
};

} // namespace utilkitlib
