// The groups of a site or the cameras of a group, in order and by GUID.
#pragma once

#include <ovixzentor/Guid.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace host {

/// An entry that has left the list stays alive, because the plug-in holds plain pointers to it, and is used again
/// when its GUID returns.
template <class Entry> class CEntryList {
public:
    const std::vector<std::shared_ptr<Entry>>& entries() const { return m_entries; }

    std::shared_ptr<Entry> find(const ovixzentor::StrGUID& guid) const
    {
        const auto known = m_known.find(guid);
        return known != m_known.end() && known->second.listed ? known->second.entry : nullptr;
    }

    /// Null when the GUID is in the list already.
    Entry* append(const std::shared_ptr<Entry>& entry)
    {
        Known& known = m_known.try_emplace(entry->getGUID(), Known{entry, false}).first->second;
        if (std::exchange(known.listed, true))
            return nullptr;
        return m_entries.emplace_back(known.entry).get();
    }

    bool remove(const ovixzentor::StrGUID& guid)
    {
        const auto entry = find(guid);
        if (!entry)
            return false;
        m_entries.erase(std::find(m_entries.begin(), m_entries.end(), entry));
        m_known[guid].listed = false;
        return true;
    }

    bool rename(const ovixzentor::StrGUID& guid, const std::string& name)
    {
        const auto entry = find(guid);
        const auto takesTheName = [&](const auto& other) { return other != entry && other->getName() == name; };
        return entry && !name.empty() && std::none_of(m_entries.begin(), m_entries.end(), takesTheName)
               && entry->setName(name);
    }

private:
    struct Known {
        std::shared_ptr<Entry> entry;
        bool listed;
    };

    std::vector<std::shared_ptr<Entry>> m_entries;
    std::unordered_map<ovixzentor::StrGUID, Known> m_known;
};

} // namespace host
