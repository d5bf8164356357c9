/*
 * Keeps a copy of the whole Setting table in memory, filled once by the constructor, and answers
 * reads from it. A write goes to the database first and reaches the copy when the transaction has
 * succeeded, so the two agree.
 */
#include "SettingStore.h"

#include <charconv>

namespace host {

CSettingStore::CSettingStore(std::shared_ptr<CHostDatabase> database) : m_database(std::move(database))
{
    m_database->transact([this](TableStore::CSQLite3Conn& connection) {
        // Follows the order of the columns in the SELECT below.
        enum Column { Owner, Name, Value };
        for (auto row = connection.Query("SELECT Owner, Name, Value FROM Setting"); !row.IsEOF(); row.Next())
            m_valuesByOwner[row.GetString(Owner)][row.GetString(Name)] = row.GetString(Value);
    });
}

std::string CSettingStore::text(const std::string& owner, const std::string& name, const std::string& fallback) const
{
    const std::lock_guard lock(m_mutex);
    const auto values = m_valuesByOwner.find(owner);
    if (values == m_valuesByOwner.end())
        return fallback;
    const auto value = values->second.find(name);
    return value == values->second.end() ? fallback : value->second;
}

int CSettingStore::number(const std::string& owner, const std::string& name, int fallback) const
{
    const std::string digits = text(owner, name);
    int value = fallback;
    // Text that does not start with a number, or whose number does not fit an int, leaves the
    // fallback in place. "12px" gives 12, as reading stops at the first character that is no
    // digit.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

bool CSettingStore::store(const std::string& owner, const Values& values)
{
    // Held during the transaction too, so that two writers reach the database and the copy in the
    // same order.
    const std::lock_guard lock(m_mutex);
    const bool stored = m_database->transact([&](TableStore::CSQLite3Conn& connection) {
        for (const auto& [name, value] : values)
            connection.Execute("REPLACE INTO Setting (Owner, Name, Value) VALUES (?, ?, ?)", {owner, name, value});
    });
    if (stored) {
        for (const auto& [name, value] : values)
            m_valuesByOwner[owner][name] = value;
    }
    return stored;
}

} // namespace host
