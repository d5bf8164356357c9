// A group of the site. The name that the operator gives it is kept in the data folder.
#pragma once

#include "SettingStore.h"
#include "StableGuid.h"

#include <ovixzentor/IGroup.h>

namespace host {

class CGroup : public ovixzentor::IGroup {
public:
    CGroup(std::string name, std::shared_ptr<CSettingStore> store)
        : m_guid(groupGuidFor(name)), m_givenName(std::move(name)), m_store(std::move(store))
    {
    }

    ovixzentor::StrGUID getGUID() const override { return m_guid; }
    std::string getName() const override { return m_store->text(m_guid, kName, m_givenName); }
    bool setName(const std::string& name) { return m_store->store(m_guid, {{kName, name}}); }

private:
    static constexpr char kName[] = "name";

    const ovixzentor::StrGUID m_guid;
    const std::string m_givenName;
    const std::shared_ptr<CSettingStore> m_store;
};

} // namespace host
