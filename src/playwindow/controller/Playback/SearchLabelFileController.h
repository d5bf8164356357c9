// The search for a camera's tags in the record files of its playback, and the adding, renaming and deleting of single
// tags, each told to the operator and announced to the tag lists.
#pragma once

#include "AbstractSearchFileController.h"

#include <ReplayCore/SearchLabelFile.h>

#include <memory>
#include <string>

namespace ovixzentor {
class ICamera;
}

namespace OvixPlayWindow {

/// For the GUI thread. A tag is known by its place in the list of tags found, in the order of time.
class CSearchLabelFileController : public CAbstractSearchFileController {
    Q_OBJECT

public:
    /// What InsertLabelFile answers when no tag was added.
    static constexpr unsigned int kNoIndex = ReplayCore::CSearchLabelFile::kNoIndex;

    explicit CSearchLabelFileController(QObject* parent = nullptr);
    ~CSearchLabelFileController() override;

    const ovixzentor::ICamera* GetCamera() const { return m_camera; }

    /// Without files nothing changes and false is returned.
    bool SearchLabelFiles(const ovixzentor::ICamera* camera, std::vector<ReplayCore::CPlaybackFile*> files,
                          const std::string& text);
    /// The new tag's place, or kNoIndex.
    unsigned int InsertLabelFile(std::time_t time, int streamHandle, std::string name);
    bool ModifyLabelFile(unsigned int index, const std::string& name);
    bool DeleteLabelFile(unsigned int index);

    void InterruptSearch() override;
    void ClearFiles() override;
    bool GetFiles(std::vector<ReplayCore::CPlaybackFile*>& files) override;
    /// Leaves the searching flag as it is.
    void ClearSearch() override;
    uint64_t CalculateTotalSizeByTime(std::time_t, std::time_t) override { return 0; }
    QString GetSearchFailedString() override;

signals:
    void SignalInsertLabelFile(unsigned int index);
    void SignalDeleteLabelFile(unsigned int index);
    void SignalModifyLabelName(unsigned int index, const std::string& name);

private:
    /// The notice of a change that the recorder took, led by the camera's name.
    void tellDone(const char* text);
    void tellFailed(const QString& headline);

    std::unique_ptr<ReplayCore::CSearchLabelFile> m_labelSearchFile;
    const ovixzentor::ICamera* m_camera = nullptr;
};

} // namespace OvixPlayWindow
