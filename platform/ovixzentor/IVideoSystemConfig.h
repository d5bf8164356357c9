// The operator's video settings, which the host keeps, and the observer that hears of their changes.
#pragma once

#include <ovixzentor/IBaseObserver.h>

#include <string>

namespace ovixzentor {

class IVideoSystemConfigObserver : public virtual IBaseObserver {
public:
    enum ChangeType : int { ViewScaleChanged = 0, ToolBarEnabledChanged = 1, ToolBarClockedChanged = 2 };

    struct Param {
        int changeType = ViewScaleChanged;
    };

    virtual void Update(const Param& param) = 0;
};

// May be used from any thread.
class IVideoSystemConfig {
public:
    enum ViewScale : int { FillScale = 0, Scale4To3 = 1, Scale16To9 = 2, OriginalScale = 3 };
    enum CaptureFormat : int { JpegCapture = 0, BmpCapture = 1 };
    enum RecordFileFormat : int { NativeRecord = 0, AviRecord = 1 };

    virtual ~IVideoSystemConfig() = default;

    virtual ViewScale getViewScale() const = 0;
    virtual CaptureFormat getCaptureFormat() const = 0;
    virtual RecordFileFormat getRecordFileFormat() const = 0;
    // The folder that downloads are saved in, ending in a separator.
    virtual std::string getDownloadPath() const = 0;

    virtual bool isEnablePlayWindowToolBar() const = 0;
    // The toolbar is docked under the picture and does not come and go with the pointer.
    virtual bool isClockedPlayWindowToolBar() const = 0;
    virtual bool isLiveViewRestored() const = 0;
    virtual bool isAutoChangeStreamType() const = 0;
    virtual bool isEnableSmartRule() const = 0;
    virtual bool isShowChannelRecordState() const = 0;
    virtual bool isWheelPtzEnabled() const = 0;
    // Windows that a smaller division hides stop their streams until they show again.
    virtual bool getHideWndWithMapFlag() const = 0;

    virtual void registerObserver(IVideoSystemConfigObserver* observer) = 0;
    virtual void unregisterObserver(IVideoSystemConfigObserver* observer) = 0;
};

} // namespace ovixzentor
