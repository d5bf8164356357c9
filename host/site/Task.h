// An analysis task of the site, which the device of one of its cameras runs on that camera's picture, and the one
// analysis channel of it. Their live view and their records are those of the camera's channel.
#pragma once

#include "ElementObservers.h"

#include <ovixzentor/ITask.h>

namespace host {

class CCamera;

/// Names the task and the camera whose picture it analyses, in the task's group.
struct TaskDescription {
    std::string name;
    std::string camera;
};

/// The element side that a task and its analysis channel share: the camera's group, device and channel.
template <class Interface> class CTaskElement : public Interface {
public:
    using ElementType = ovixzentor::IElement::ElementType;

    /// Tasks keep the names that the site gives them.
    bool setName(const std::string&) { return false; }

    ElementType getElementType() const override { return ovixzentor::IElement::AnalysisTask; }
    ovixzentor::StrGUID getGUID() const override { return m_guid; }
    ovixzentor::StrGUID getElementGUID() const override { return m_elementGuid; }
    ovixzentor::StrGUID getGroupGUID() const override { return m_groupGuid; }
    ovixzentor::StrGUID getDeviceGUID() const override { return m_deviceGuid; }
    std::string getName() const override { return m_name; }
    std::string getLocalName() const override { return m_name; }
    bool isOnline() const override { return isDeviceOnline(); }
    bool isDeviceOnline() const override;
    int getChannelNo() const override { return m_channelNo; }
    ovixzentor::UserID getUserID(int loginKind) const override;
    ovixzentor::CameraDeviceData getDeviceParam() const override;
    ovixzentor::ElementParam getElementParam() const override
    {
        return {m_groupGuid, m_name, m_guid, m_name, getElementType()};
    }

    void registerObserver(ovixzentor::IElementObserver* observer) const override { m_observers.add(observer); }
    void unregisterObserver(ovixzentor::IElementObserver* observer) const override { m_observers.remove(observer); }
    /// Tells the observers that the element has left the tree.
    void tellRemoved() const { m_observers.tellRemoved(m_guid); }

protected:
    CTaskElement(const CCamera& camera, ovixzentor::StrGUID guid, std::string name);

    ovixzentor::TaskDevice device() const;

    const ovixzentor::StrGUID m_groupGuid;
    const ovixzentor::StrGUID m_guid;
    const ovixzentor::StrGUID m_elementGuid;
    const ovixzentor::StrGUID m_deviceGuid;
    const std::string m_name;
    const int m_channelNo;

private:
    CElementObservers m_observers;
};

class CTask : public CTaskElement<ovixzentor::ITask> {
public:
    CTask(const CCamera& camera, const TaskDescription& description);

    ovixzentor::TaskDevice getDeviceName() const override { return device(); }
    ovixzentor::TaskDownloadParam getResourceRecord() const override { return {m_groupGuid, m_name, m_guid, m_name}; }
};

class CAnalyzeChannel : public CTaskElement<ovixzentor::IAnalyzeChannel> {
public:
    CAnalyzeChannel(const CCamera& camera, const CTask& task);

    ovixzentor::StrGUID getTaskGUID() const override { return m_taskGuid; }

private:
    const ovixzentor::StrGUID m_taskGuid;
};

} // namespace host
