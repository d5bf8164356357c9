// The host's services as every play window reaches them. They stay the host's, and are null before start-up.
// There is no lock: start-up and shut-down fill and empty it on the GUI thread, before and after any reader.
#pragma once

#include <Bedrock/Singleton.h>

namespace ovixzentor {
class IGroupManager;
class ILocalDataManager;
class IToolbarConfig;
class IVideoSystemConfig;
} // namespace ovixzentor

class CPlayWindowContext : public Bedrock::CSingleton<CPlayWindowContext> {
public:
    ovixzentor::IGroupManager* GetGroupManager() const { return m_pGroupManager; }
    void SetGroupManager(ovixzentor::IGroupManager* manager) { m_pGroupManager = manager; }

    ovixzentor::ILocalDataManager* GetLocalDataManager() const { return m_pLocalDataManager; }
    void SetLocalDataManager(ovixzentor::ILocalDataManager* manager) { m_pLocalDataManager = manager; }

    ovixzentor::IVideoSystemConfig* GetVideoSystemConfig() const;
    ovixzentor::IToolbarConfig* GetToolbarConfig() const;

private:
    ovixzentor::IGroupManager* m_pGroupManager = nullptr;
    ovixzentor::ILocalDataManager* m_pLocalDataManager = nullptr;
};
