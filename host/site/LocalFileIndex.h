// The records of the snapshots and recordings that the plug-in has written.
#pragma once

#include "HostDatabase.h"

#include <ovixzentor/ILocalFileManager.h>

#include <memory>
#include <vector>

namespace host {

/// A path has one record: that of the file which was written there last.
class CLocalFileIndex : public ovixzentor::ILocalFileManager {
public:
    explicit CLocalFileIndex(std::shared_ptr<CHostDatabase> database) : m_database(std::move(database)) {}

    bool addLocalFileRecord(std::string& recordId, const std::string& elementGUID, const std::string& groupGUID,
                            const std::string& fileName, const std::string& filePath, const std::string& picturePath,
                            int64_t createTime, int64_t beginTime, int64_t endTime) override;
    bool addLocalPictureRecord(std::string& recordId, const std::string& elementGUID, const std::string& groupGUID,
                               const std::string& fileName, const std::string& filePath, int64_t createTime) override;
    bool queryLocalFileRecord(ovixzentor::LocalFileRecord& record, const std::string& filePath) override;

    /// Oldest first.
    std::vector<ovixzentor::LocalFileRecord> records() const;

private:
    std::vector<ovixzentor::LocalFileRecord> select(const char* statement,
                                                    const TableStore::Parameters& parameters = {}) const;

    const std::shared_ptr<CHostDatabase> m_database;
};

} // namespace host
