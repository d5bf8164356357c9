// Named values that outlast the program, each belonging to a camera, a group or the client as a whole.
#pragma once

#include "HostDatabase.h"

#include <map>
#include <memory>

namespace host {

/// Every operation may be called from any thread. Reading never touches the disk.
class CSettingStore {
public:
    using Values = std::map<std::string, std::string>;

    explicit CSettingStore(std::shared_ptr<CHostDatabase> database);

    std::string text(const std::string& owner, const std::string& name, const std::string& fallback = {}) const;
    int number(const std::string& owner, const std::string& name, int fallback) const;

    /// Stores all of the values or none.
    bool store(const std::string& owner, const Values& values);

private:
    const std::shared_ptr<CHostDatabase> m_database;
    mutable std::mutex m_mutex;
    std::map<std::string, Values> m_valuesByOwner;
};

} // namespace host
