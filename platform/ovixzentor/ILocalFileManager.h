// The host's index of the snapshots and recordings on this machine.
#pragma once

#include <ovixzentor/Guid.h>

#include <cstdint>
#include <string>

namespace ovixzentor {

// Times are seconds since the epoch.
struct LocalFileRecord {
    static constexpr int64_t kUnknownTime = -1;

    std::string recordId;
    StrGUID elementGUID;
    StrGUID groupGUID;
    std::string fileName;
    std::string filePath;
    std::string picturePath; // A recording's cover picture.
    int64_t createTime = kUnknownTime;
    int64_t beginTime = kUnknownTime;
    int64_t endTime = kUnknownTime;
};

// May be used from any thread. A call that returns false leaves its first argument as it was.
class ILocalFileManager {
public:
    virtual ~ILocalFileManager() = default;

    virtual bool addLocalFileRecord(std::string& recordId, const StrGUID& elementGUID, const StrGUID& groupGUID,
                                    const std::string& fileName, const std::string& filePath,
                                    const std::string& picturePath, int64_t createTime, int64_t beginTime,
                                    int64_t endTime) = 0;
    virtual bool addLocalPictureRecord(std::string& recordId, const StrGUID& elementGUID, const StrGUID& groupGUID,
                                       const std::string& fileName, const std::string& filePath,
                                       int64_t createTime) = 0;
    virtual bool queryLocalFileRecord(LocalFileRecord& record, const std::string& filePath) = 0;
};

} // namespace ovixzentor
