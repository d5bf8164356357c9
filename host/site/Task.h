// An analysis task of the site, which the device of one of its cameras runs on that camera's picture, and the one
// analysis channel of it. Their live view and their records are those of the camera's channel.
#pragma once

#include "SiteElement.h"

#include <ovixzentor/ITask.h>

namespace host {

class CCamera;

/// Names the task and the camera whose picture it analyses, in the task's group.
struct TaskDescription {
    std::string name;
    std::string camera;
};

class CTask : public CSiteElement<ovixzentor::ITask> {
public:
    CTask(const CCamera& camera, const TaskDescription& description);

    ElementType getElementType() const override { return AnalysisTask; }
    ovixzentor::TaskDevice getDeviceName() const override;
    ovixzentor::TaskDownloadParam getResourceRecord() const override;
};

class CAnalyzeChannel : public CSiteElement<ovixzentor::IAnalyzeChannel> {
public:
    CAnalyzeChannel(const CCamera& camera, const CTask& task);

    ElementType getElementType() const override { return AnalysisTask; }
    ovixzentor::StrGUID getTaskGUID() const override { return m_taskGuid; }

private:
    const ovixzentor::StrGUID m_taskGuid;
};

} // namespace host
