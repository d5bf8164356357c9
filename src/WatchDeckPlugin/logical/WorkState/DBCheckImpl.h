// The plug-in's share of the database check: its one local database must exist and open.
#pragma once

#include <ScreenModelKit/DBCheck.h>
#include <UtilityKit/LocalDatabase.h>

namespace WatchDeckPlugin {

class CDBCheckImpl : public ScreenModelKit::CBaseDBCheckImpl, private ScreenModelKit::CDBCheckImplHelper {
public:
    int Check() override { return CheckSingleDBExisted(m_errorMessage, utilkitlib::kMainViewDatabase); }
    std::string GetErrorMsg() const override { return m_errorMessage; }

private:
    std::string m_errorMessage;
};

} // namespace WatchDeckPlugin
