// The record search by target: the records in which people or vehicles of the kinds asked for appear, and where
// each kind appears.
#pragma once

#include "AbstractSearchFileController.h"

#include <ReplayCore/SearchFileTarget.h>

#include <memory>

namespace OvixPlayWindow {

/// Its results are read with GetSearchTargetFiles and GetSearchFiles; GetFiles hands out nothing.
class CSearchTargetFileController : public CAbstractSearchFileController {
    Q_OBJECT

public:
    explicit CSearchTargetFileController(QObject* parent = nullptr);
    ~CSearchTargetFileController() override;

    bool SearchRecordFilesTarget(const ReplayCore::SearchTargetRecordFilesParam& param);
    std::vector<ReplayCore::CPlaybackFile*> GetSearchTargetFiles() const;
    std::vector<ReplayCore::SearchFilesTargetCond> GetSearchFiles() const;

    void InterruptSearch() override;
    void ClearFiles() override;
    bool GetFiles(std::vector<ReplayCore::CPlaybackFile*>&) override { return true; }
    void ClearSearch() override;
    uint64_t CalculateTotalSizeByTime(std::time_t, std::time_t) override { return 0; }
    QString GetSearchFailedString() override;

private:
    std::unique_ptr<ReplayCore::CSearchFileTarget> m_targetSearchFile;
};

} // namespace OvixPlayWindow
