// Owns the services that keep this machine's data.
#pragma once

#include "LocalFileIndex.h"
#include "ToolbarConfig.h"
#include "VideoSystemConfig.h"

#include <ovixzentor/ILocalDataManager.h>

namespace host {

// Holds the file index, which works on the database, and two configurations that share one
// settings store. The getters lend plain pointers to members, valid only while this object lives.
class CLocalDataManager : public ovixzentor::ILocalDataManager {
public:
    CLocalDataManager(std::shared_ptr<CHostDatabase> database, std::shared_ptr<CSettingStore> settings)
        : m_files(std::move(database)), m_videoConfig(settings), m_toolbarConfig(std::move(settings))
    {
    }

    CLocalFileIndex* getLocalFileManager() override { return &m_files; }
    CVideoSystemConfig* getVideoSystemConfig() override { return &m_videoConfig; }
    CToolbarConfig* getToolbarConfig() override { return &m_toolbarConfig; }

private:
    CLocalFileIndex m_files;
    CVideoSystemConfig m_videoConfig;
    // Must stay declared after m_videoConfig: members initialise in this order, and this one moves
    // `settings` away.
    CToolbarConfig m_toolbarConfig;
};

} // namespace host
