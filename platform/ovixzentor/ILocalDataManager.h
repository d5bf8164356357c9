// The way to the services in which the host keeps this machine's data.
#pragma once

#include <ovixzentor/ILocalFileManager.h>
#include <ovixzentor/IToolbarConfig.h>
#include <ovixzentor/IVideoSystemConfig.h>

namespace ovixzentor {

// The services belong to the host; one that it does not offer is null.
class ILocalDataManager {
public:
    virtual ~ILocalDataManager() = default;

    virtual ILocalFileManager* getLocalFileManager() = 0;
    virtual IVideoSystemConfig* getVideoSystemConfig() = 0;
    virtual IToolbarConfig* getToolbarConfig() = 0;
};

} // namespace ovixzentor
