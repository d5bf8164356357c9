// One view, a window division with a camera in each window, and the observer of its changes.
#pragma once

#include <ovixzentor/ViewStruct.h>

namespace ovixzentor {

class IViewObserver {
public:
    enum ChangeType : uint32_t { NameChanged = 0, LayoutChanged = 1, CamerasChanged = 2 };

    struct Param {
        std::string viewGuid;
        uint32_t type = NameChanged;
        std::string name;
        uint32_t layout = 0;
        std::vector<std::string> cameraGuids; // one for each window
        CustomSplitStruct customSplit;        // filled for LayoutChanged only
    };

    // Called on the notify loop's thread.
    virtual void Update(const Param& param) = 0;

protected:
    ~IViewObserver() = default;
};

// A deleted view still answers the reads. A change is refused for a deleted view, for a default view and when it
// cannot be stored.
class IView {
public:
    virtual ~IView() = default;

    virtual std::string GetGUID() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetOwnerGUID() const = 0;
    virtual bool IsDefaultView() const = 0;
    virtual uint32_t GetLayout() const = 0;
    // One entry for each window.
    virtual bool GetCameraGUIDList(std::vector<std::string>& cameraGuids) const = 0;
    virtual CustomSplitStruct GetCustomSplit() const = 0;
    virtual ViewStruct GetViewRecord() const = 0;
    virtual bool ContainsCamera(const std::string& cameraGuid) const = 0;

    virtual bool ModifyName(const std::string& name) = 0;
    virtual bool ModifyLayout(uint32_t layout) = 0;
    // Takes exactly one entry for each window.
    virtual bool ModifyCameras(const std::vector<std::string>& cameraGuids) = 0;
    virtual bool ModifyCustomSplit(const CustomSplitStruct& split) = 0;

    virtual bool AddObserver(IViewObserver* observer) = 0;
    virtual bool RemoveObserver(IViewObserver* observer) = 0;
    // As RemoveObserver, but true for a null pointer too.
    virtual bool DetachObserver(IViewObserver* observer) = 0;
};

} // namespace ovixzentor
