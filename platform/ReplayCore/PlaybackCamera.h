// Plays the record files of a camera into a window.
#pragma once

#include "PlaybackFile.h"
#include "PlaybackObserver.h"
#include "PlaybackParams.h"
#include "PlaybackThermometry.h"

#include <AvBridge/Sharp.h>
#include <AvBridge/SnapshotType.h>
#include <AvBridge/TemperatureData.h>
#include <ovixzentor/ICamera.h>

#include <qwindowdefs.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace media {
class PlaybackClock;
class PlaybackPace;
} // namespace media

class QPainter;
class QSize;

namespace ReplayCore {

/// Paints over the picture on the GUI thread, right after the picture is drawn, with the painter of the window that
/// shows it and that window's size in logical pixels.
using DrawCallback = void (*)(long port, QPainter& painter, const QSize& size, void* user);
/// Hears the loudness of the sound as it goes to the loudspeaker, on the playback's thread: decibels above the
/// quietest level that counts (60 dB below full scale), so 0 is silence and 60 the loudest.
using AudioLevelCallback = void (*)(float level, void* user);

/// The clock that the playbacks made from now on follow, those that play in step as well; null for the machine's
/// steady clock. Tests hand a virtual one, under which long or fast playback takes no real time.
void usePlaybackClock(std::shared_ptr<media::PlaybackClock> clock);

/// Calls come from one thread and return at once; a failed call answers false and leaves the reason as the last
/// error. The playback reports through the observers, on the notification thread.
class CBasePlayback {
public:
    CBasePlayback();
    virtual ~CBasePlayback();
    CBasePlayback(const CBasePlayback&) = delete;
    CBasePlayback& operator=(const CBasePlayback&) = delete;

    void RegisterObserver(CPlaybackObserver* observer);
    /// When it returns, the observer is not being called and is never called again.
    void AsyncUnregisterObserver(CPlaybackObserver* observer);

    /// The files are copied; the caller keeps its objects.
    bool SetParams(WId window, const ovixzentor::IElement* element, const std::vector<CPlaybackFile*>& files);
    /// Stops and forgets the window, the element and the files.
    void DisableParams();
    void ClearPlaybackCamera() { DisableParams(); }
    /// Forgets the files given to SetParams that overlap [begin, end], for the next start and for SetPlaybackByFile;
    /// what plays now plays on.
    void clearFileByTime(std::time_t begin, std::time_t end);

    /// Fetches the records of the files from the recorder on a worker, then plays them from the start time. With the
    /// param's second flag set the records are encoded again, as its three conversion values say, before they play:
    /// each one on a worker, the next ones while one plays. `flag` is the caller's and changes nothing here.
    bool StartSequencePlayback(const PlaybackParam& param, bool flag = true);
    bool StartReversePlayback(const PlaybackParam& param);
    /// What the last start was given; a default param before any.
    PlaybackParam GetPlaybackParam() const { return m_param; }
    bool StopPlayback(bool prompt = false, int errorModule = Bedrock::Error::kClientModule, int errorCode = 0,
                      bool keepWindow = false);

    /// The cloud session in which the device of a camera reached through the cloud hands out the media, from the next
    /// start on; empty for a device that is reached directly. A record search opens one.
    void SetLumoSession(const std::string& session);
    /// What the cloud reports of the session, as a search heard it: kLumoFailed, with the reason, ends a playback
    /// that plays in a session with that error. That the session opened or closed changes nothing here: a device
    /// refuses the media of a closed one when the playback asks for the next record.
    void LumoPlayCallback(int kind, int errorModule, int errorCode);
    static constexpr int kLumoFailed = 0;
    static constexpr int kLumoOpened = 1;
    static constexpr int kLumoClosed = 2;

    bool Pause(bool pause);
    /// One picture in the direction of play, so back in reverse; the playback stands on it until Normal().
    bool Frame();
    bool Normal();
    virtual bool Fast();
    virtual bool Slow();
    /// A speed code from -4 (a sixteenth) to 4 (sixteen times); 0 is real time.
    bool SetSpeedTo(int speed, bool notify = true);
    /// Seconds of wall time.
    bool SetPlaybackTime(std::time_t time, bool reverse = false, bool exact = false);
    /// Goes to the beginning of the file of that index in the list given to SetParams, or to its end in reverse.
    /// `flag` is the caller's own.
    bool SetPlaybackByFile(uint64_t fileIndex, bool flag = false);
    /// The recorder steps the playback a picture at a time: the first call shows the picture that follows `time`
    /// (or the one shown, for kNoTime), each further one the next picture, until CancelSDKFrame.
    bool SDKFrame(std::time_t time);
    /// Plays on at real speed, from `time` when it is given.
    bool CancelSDKFrame(std::time_t time);
    bool IsSDKFrame() const;

    /// Smart play, from the next start on: records made without an event are played through quickly, at the
    /// given speed code (-1 for four times real speed), while records of events play as asked.
    void SetSelectInfoToDraw(bool smart, int speed);
    /// The same while a playback runs; refused while nothing plays.
    bool SetSmartPlayControl(bool smart);
    /// kSmartFast plays the records without an event at the smart speed, kSmartSkip passes over them.
    bool SetSmartPlayControlMode(int mode);
    /// A speed code faster than real time, from 1 to 4.
    bool SetSmartPlayControlSpeed(int speed);
    static constexpr int kSmartFast = 0;
    static constexpr int kSmartSkip = 1;

    bool IsPlaybacking() const;
    bool IsPause() const;
    bool IsFrame() const;
    bool IsReversePlaybacking() const;
    bool IsSequencePlaybacking() const;
    /// Forward playback of records encoded again.
    bool IsConvertPlaybacking() const;
    /// Whether files have been set.
    bool IsEnable() const;
    bool IsClips() const;
    bool IsOpenSound() const;
    /// While the records are being fetched: a call that stops or starts the playback has to wait for it.
    bool IsAbortToPlayback() const;
    int GetPlaybackSpeed() const;
    /// The recorded time of the picture shown, in seconds; kNoTime before the first picture.
    std::time_t GetOSDTime() const;
    static constexpr std::time_t kNoTime = -1;
    /// The time that the last seek asked for while the picture shown is still one from before it; kNoTime otherwise.
    std::time_t GetSoughtTime() const;
    bool GetPictureSize(unsigned& width, unsigned& height) const;
    /// From 0 to 0xFFFF.
    uint16_t GetVolume() const;
    /// The index of the file that plays, in the list given to SetParams; -1 when none plays.
    int GetCurPlayFile() const;
    /// Whether the record that plays is read from the network storage of its recorder.
    bool IsGetStreamFromNAS() const;

    /// A JPEG picture, or a BMP one when the path ends in ".bmp".
    bool Snapshot(const std::string& path);
    /// A picture in the format of the snapshot type, whatever the path ends in.
    bool SnapshowByType(const std::string& path, AvBridge::SnapshotType type);
    std::string GetLastSnapshotPath() const;
    void SetLastSnapshotPath(const std::string& path);
    bool StartClips(const std::string& path);
    bool StopClips();
    bool OpenSound();
    bool CloseSound();
    bool SetVolume(uint16_t volume);

    /// The playback's number, handed to the callbacks; -1 while nothing plays.
    int GetPort() const;
    /// The stream that plays, by which a tag is set in it; its number is the playback's. -1 while nothing plays.
    int GetStreamHandle() const { return GetPort(); }
    /// A null function takes the callback away; when this returns, the one before is not running. The flags are
    /// the caller's own and change nothing here.
    void RegisterDrawFun(DrawCallback fun, void* user, unsigned flags);
    /// The same for the sound's level, which is heard whether the sound is open or not, while it plays forward at
    /// real speed.
    void RegisterAudioDBCBFun(AudioLevelCallback fun, void* user);
    /// Shows only that part of the picture, in fractions of it; all four -1 show the whole picture. Refused while
    /// nothing plays and for an empty part or one outside the picture.
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    /// Draws the shapes over the picture, below the draw callback, until the next call; an empty list clears them.
    /// The flags are the caller's own.
    bool SetRegion(const std::vector<AvBridge::Sharp>& shapes, int flags);
    /// Draws the picture and the callback again.
    bool RefreshPlay();

    /// Shows the pictures in a further window as well, under `index`, until the playback stops; `show` false takes
    /// that window away. Refused while nothing plays or is being started.
    bool DisplayOnAnotherWindow(int index, WId window, bool show);

    // The panoramic view of a camera that links to a panoramic device. A start of such a camera, or one whose param
    // says that it has panoramic support, offers the view of its picture to `AvBridge::CCondoraCtrl` under its port
    // once it plays, and opens with the view where the record says, when the record says that it was shown.

    void setDeviceIsCondora(bool condora);
    /// Kept for the next start; what plays now keeps its view.
    void SetCondoraPlayBackParam(const ovixzentor::ICamera::CondoraPlayBackStruct& record);
    ovixzentor::ICamera::CondoraPlayBackStruct GetCondoraPlayBackParam() const;

    // Thermometry, for a thermal camera's records.

    /// Hands the temperatures that the record shown holds to the callback, five times a second, on a thread of
    /// the playback's own, until a null callback comes. Refused for a port that is not the playback's and for a
    /// camera that measures nothing. When it returns, a callback that it replaced is not running and is never
    /// called again. Not for the callback.
    bool ReisterPlaybackThermometricDataFun(long port, PlaybackThermometricDataFun callback, void* user);
    /// Outlines the areas that the camera measures over the pictures of records that hold temperatures.
    void OpenShowRegion();
    void CloseShowRegion();
    /// The temperature that the record shown holds for that place of the picture, in fractions of it; the size is
    /// the picture's as the caller sees it. Refused while nothing shows, and for a record without temperatures.
    bool GetTemperatureData(AvBridge::TemperatureData& data, int width, int height, float x, float y) const;

protected:
    /// Playbacks made with the same pace play in step.
    explicit CBasePlayback(std::shared_ptr<media::PlaybackPace> pace);

private:
    struct Core;
    bool start(const PlaybackParam& param, bool reverse);
    /// Stops what plays or is being started, and reports that with the code.
    void halt(int code, Bedrock::Error::ErrorCode error, bool prompt);
    bool snapshot(const std::string& path, bool bitmap);
    /// Whether the records were handed to the player. A start whose records have just come in is waited for, so
    /// that a step or a seek asked at that moment is not refused.
    bool handedToPlayer() const;
    /// Whether the camera bound measures temperatures.
    bool measuresTemperatures() const;

    const std::shared_ptr<Core> m_core;
    PlaybackParam m_param;
};

class CPlaybackCamera : public CBasePlayback {
public:
    explicit CPlaybackCamera(bool synchronous = false);

    bool IsSynchronous() const { return m_synchronous; }

private:
    const bool m_synchronous;
};

/// Plays the records of an analysis task; its reports carry the task's record besides the element.
class CPlaybackTask : public CBasePlayback {
public:
    /// With `ownPace` the playback follows a pace of its own; without it, it plays in step with the synchronous
    /// playbacks of cameras.
    explicit CPlaybackTask(bool ownPace);
};

} // namespace ReplayCore
