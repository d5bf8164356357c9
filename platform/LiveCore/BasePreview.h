// Plays a live stream into a window, and takes snapshots, recordings and sound from it.
#pragma once

#include "DrawContext.h"
#include "GoodsInfo.h"
#include "PreviewObserver.h"
#include "RealStreamWrapper.h"
#include "ThermometricData.h"

#include <AvBridge/Sharp.h>
#include <AvBridge/TemperatureData.h>

#include <qwindowdefs.h>

#include <atomic>
#include <memory>
#include <optional>

namespace LiveCore {

inline constexpr int kNoPlayPort = -1;

enum FirePointInfo : int { FireRegionInfo = 1, HottestRegionInfo = 4, FireTargetInfo = 8 };

/// It belongs to one thread; others may only ask for its state. No call waits for the network.
/// A command that returns false leaves the reason as the last error.
class CBasePreview {
public:
    virtual ~CBasePreview();

    void RegisterObserver(CPreviewObserver* observer);
    /// Once it has returned the observer is not running and is not called again.
    void AsyncUnregisterObserver(CPreviewObserver* observer);

    /// Ends the recording and the sound too.
    void StopPreview();
    bool IsPreview() const { return m_playPort != kNoPlayPort; }
    /// The stream that plays or played last, with the stored and cloud types resolved.
    int GetLastStreamTypeOfRealStream() const { return m_streamType; }
    const CRealStreamWrapper& GetRealStream() const { return m_realStream; }
    /// A number that no other running preview has.
    int GetPlayPort() const { return m_playPort; }

    bool StartRecord();
    void StopRecord();
    bool IsRecord() const;

    bool Snapshot();
    std::string GetLastSnapshotPath() const { return m_lastSnapshotPath; }
    void SetLastSnapshotPath(const std::string& path) { m_lastSnapshotPath = path; }

    bool OpenSound();
    void CloseSound();
    bool IsOpenSound() const;
    unsigned short GetVolume() const;
    void SetVolume(unsigned short volume);

    void Display(bool enable);
    /// Previewing, and not switched off by `Display`.
    bool IsRendering() const { return IsPreview() && m_bDisplay; }
    void RefreshPlay();
    /// The player keeps no picture but the newest, so this only shows that one.
    void ClearAllBuffer() { RefreshPlay(); }
    bool GetPictureSize(unsigned& width, unsigned& height) const;

    /// Paints over the picture, above the layers of lower orders, in the same pass; a null function takes the layer of
    /// this order away. For any thread, also for a layer while it paints. When this returns, the function that it
    /// replaced is never called again, and is not running unless it is the caller. Layers last from one start to the
    /// next.
    void RegisterDrawFun(int order, DrawFun fun);
    /// Draws the shapes over the picture, in the layer `RegionShapesLayer`, until the next call; an empty list clears
    /// them. The flags are the caller's own. For any thread.
    bool SetRegion(const std::vector<AvBridge::Sharp>& shapes, int flags);
    /// Shows only that part of the picture, in fractions of it. (1, 1, 0, 0) and (-1, -1, -1, -1) show the whole
    /// picture again. Refused while nothing plays, and for an empty part or one outside the picture. It lasts until
    /// the next call or until the preview stops.
    bool SetDisplayRegion(float left, float top, float right, float bottom);

    // What the camera marks in its picture, in the layer `PictureMarksLayer`. Each start switches it all off.

    void OpenShowRegion();
    void CloseShowRegion();
    bool OpenSmartRule(bool show);
    bool SetEnableShowShieldedArea(bool show, int layer);
    bool SetEnableShowWasteGasInfo(bool show, int layer);
    /// `mask` combines values of `FirePointInfo`.
    bool SetFirePointInfo(int mask, bool show);

    // Thermometry.

    /// Hands the temperatures of the rules that a thermal camera measures to the callback, on a thread of the
    /// preview's own, until a null callback comes or the preview stops. Refused for a port that is not the
    /// preview's and for a camera that measures nothing. When it returns, a callback that it replaced is not
    /// running and is never called again. Not for the callback.
    bool RegisterThermometricDataFun(long port, ThermometricDataFun callback, void* user);
    /// The temperature at that place of the picture, in fractions of it. The size is the picture's as the caller
    /// sees it. Only a stream that carries the temperature of every pixel answers.
    bool GetTemperatureData(AvBridge::TemperatureData& data, int width, int height, float x, float y) const;

    /// Hands the goods that the camera recognises in its picture to the callback in each pass that paints the
    /// picture, in the layer `GoodsInfoLayer`, until a null callback comes or the preview stops. Refused for a port
    /// that is not the preview's and for a camera that labels no goods. For any thread: when it returns, a callback
    /// that it replaced is not running, unless it is the caller, and is never called again.
    bool RegisterGoodsInfoDataFun(long port, GoodsInfoDataFun callback, void* user);

protected:
    /// Who is watched. It holds values only, since the stream's thread may outlive the host's camera.
    struct Source {
        std::string cameraId;
        std::string name;
        std::string deviceGuid;
        int channel = 0;
        /// What an encrypted stream is opened with; empty when no key is known. Secret.
        std::string streamKey;
    };

    struct Stream {
        int type = 0;
        int protocol = 0;
    };

    CBasePreview();

    void start(WId window, const Source& source, const Stream& stream);
    bool switchTo(const Stream& stream);

private:
    void switchToWaitingStream();
    void play(const Stream& stream);
    /// Reports why an encrypted stream stays shut to the key of the source.
    bool admitted();
    bool requirePreview() const;

    struct Parts;
    const std::unique_ptr<Parts> m_pParts;
    CRealStreamWrapper m_realStream;

    WId m_window = 0;
    Source m_source;
    std::optional<Stream> m_streamAfterRecording;
    std::string m_lastSnapshotPath;
    std::atomic_int m_streamType = 0;
    std::atomic_int m_playPort = kNoPlayPort;
    std::atomic_bool m_bDisplay = true;
};

} // namespace LiveCore
