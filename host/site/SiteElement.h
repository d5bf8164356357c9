// What the elements of the site share that stand for one channel of a device: their keys and name, and the state
// and login of their device.
#pragma once

#include "ElementObservers.h"

#include <ovixzentor/IElement.h>

namespace host {

template <class Interface> class CSiteElement : public Interface {
public:
    struct Keys {
        ovixzentor::StrGUID group;
        ovixzentor::StrGUID guid;
        /// The key of alarms.
        ovixzentor::StrGUID element;
        ovixzentor::StrGUID device;
    };

    /// They keep the names that the site gives them.
    bool setName(const std::string&) { return false; }

    ovixzentor::StrGUID getGUID() const override { return m_keys.guid; }
    ovixzentor::StrGUID getElementGUID() const override { return m_keys.element; }
    ovixzentor::StrGUID getGroupGUID() const override { return m_keys.group; }
    ovixzentor::StrGUID getDeviceGUID() const override { return m_keys.device; }
    std::string getName() const override { return m_name; }
    std::string getLocalName() const override { return m_name; }
    bool isOnline() const override { return isDeviceOnline(); }
    bool isDeviceOnline() const override;
    int getChannelNo() const override { return m_channelNo; }
    ovixzentor::UserID getUserID(int loginKind) const override;
    /// The device's name.
    ovixzentor::CameraDeviceData getDeviceParam() const override;
    ovixzentor::ElementParam getElementParam() const override
    {
        return {m_keys.group, m_name, m_keys.guid, m_name, this->getElementType()};
    }

    void registerObserver(ovixzentor::IElementObserver* observer) const override { m_observers.add(observer); }
    void unregisterObserver(ovixzentor::IElementObserver* observer) const override { m_observers.remove(observer); }
    /// Tells the observers that the element has left the tree.
    void tellRemoved() const { m_observers.tellRemoved(m_keys.guid); }

protected:
    CSiteElement(Keys keys, std::string name, int channelNo)
        : m_keys(std::move(keys)), m_name(std::move(name)), m_channelNo(channelNo)
    {
    }

    /// The device's name and category as the registry knows them; empty when it knows no such device.
    std::pair<std::string, int> device() const;

private:
    const Keys m_keys;
    const std::string m_name;
    const int m_channelNo;
    CElementObservers m_observers;
};

} // namespace host
