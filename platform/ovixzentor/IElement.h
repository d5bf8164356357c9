// A resource of the host's tree: a camera, an analysis task, an audio input or an IP speaker.
#pragma once

#include <ovixzentor/Guid.h>
#include <ovixzentor/IElementObserver.h>
#include <ovixzentor/Records.h>
#include <ovixzentor/UserID.h>

namespace ovixzentor {

// Elements belong to the host and may be used from any thread. A pointer to one stays valid as long as its group
// manager lives, also after the element has left the tree, and there is one object for each GUID.
class IElement {
public:
    enum ElementType : int { Camera = 1, AnalysisTask = 128, AudioInput = 256, Broadcast = 512 };

    virtual ~IElement() = default;

    virtual ElementType getElementType() const = 0;

    // The key of look-ups and rights.
    virtual StrGUID getGUID() const = 0;
    // The key of alarms; it differs from getGUID().
    virtual StrGUID getElementGUID() const = 0;
    virtual StrGUID getGroupGUID() const = 0;
    virtual StrGUID getDeviceGUID() const = 0;

    virtual std::string getName() const = 0;
    virtual std::string getLocalName() const = 0;

    virtual bool isOnline() const = 0;
    virtual bool isDeviceOnline() const = 0;

    virtual int getChannelNo() const = 0;
    // The login handle of the element's device, or kInvalidUserID. Callers pass 0, the only kind of login.
    virtual UserID getUserID(int loginKind) const = 0;

    virtual CameraDeviceData getDeviceParam() const = 0;
    virtual ElementParam getElementParam() const = 0;

    // An observer hears of the element leaving the tree, on the thread that removed it.
    virtual void registerObserver(IElementObserver* observer) const = 0;
    virtual void unregisterObserver(IElementObserver* observer) const = 0;
};

} // namespace ovixzentor
