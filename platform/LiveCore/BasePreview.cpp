/*
 * Runs the live preview of one camera channel in a window, joining a player with recording, sound,
 * drawn layers and measured data. A start takes a new play port, registers it for the panoramic
 * and fisheye views, prepares marks and reports, and then plays the stream once the device admits
 * it. The player's events come back through Parts, which hands them to the sound, the reporter or
 * the recorder. A stream change asked for during a recording waits until that ends. Stopping
 * undoes the start in an order that keeps a waiting stream from being played again.
 */
#include "BasePreview.h"

#include <AvBridge/CondoraCtrl.h>
#include <AvBridge/PlayPorts.h>
#include <DewarpPane/PlayPorts.h>

#include "CaptureFormat.h"
#include "DrawLayers.h"
#include "FileNames.h"
#include "MarkOverlay.h"
#include "PreviewRecorder.h"
#include "PreviewSound.h"
#include "ThermometryFeed.h"

#include <UtilityKit/Handover.h>
#include <UtilityKit/UserDataPath.h>
#include <devices/DeviceRegistry.h>
#include <devices/PictureMarks.h>
#include <devices/StreamAddress.h>
#include <media/ErrorPair.h>
#include <ovixzentor/StreamKinds.h>

#include <QObject>
#include <QPointer>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <limits>

namespace LiveCore {
namespace {

using devices::MarkKind;

// Volumes outside run from 0 to 65535, those of the player from 0 to 1.
constexpr double kFullVolume = std::numeric_limits<unsigned short>::max();

constexpr std::pair<FirePointInfo, MarkKind> kFireMarks[] = {
    {FireRegionInfo, MarkKind::FireRegion},
    {HottestRegionInfo, MarkKind::HottestRegion},
    {FireTargetInfo, MarkKind::FireTarget},
};

// An unknown device or channel gives no marks rather than an error.
std::vector<devices::PictureMark> marksOf(const std::string& deviceGuid, int channelNumber)
{
    const auto device = devices::CDeviceRegistry::Instance()->find(deviceGuid);
    const devices::ChannelSpec* channel = device ? device->channel(channelNumber) : nullptr;
    return channel ? devices::pictureMarks(*channel) : std::vector<devices::PictureMark>();
}

/// The goods that the channel labels, as a player hands them on; empty for a channel that labels none.
std::vector<INTEL_ITEM_EX> goodsItemsOf(const std::string& deviceGuid, int channelNumber)
{
    const auto device = devices::CDeviceRegistry::Instance()->find(deviceGuid);
    const devices::ChannelSpec* channel = device ? device->channel(channelNumber) : nullptr;
    if (!channel)
        return {};
    std::vector<INTEL_ITEM_EX> items;
    for (const devices::GoodsLabel& goods : devices::goodsLabels(*channel)) {
        INTEL_ITEM_EX& item = items.emplace_back();
        // Clears the fields that are not set below and the rest of the text behind its length.
        std::memset(&item, 0, sizeof item);
        item.left = static_cast<float>(goods.area.left());
        item.top = static_cast<float>(goods.area.top());
        item.width = static_cast<float>(goods.area.width());
        item.height = static_cast<float>(goods.area.height());
        item.red = static_cast<uint8_t>(qRed(goods.colour));
        item.green = static_cast<uint8_t>(qGreen(goods.colour));
        item.blue = static_cast<uint8_t>(qBlue(goods.colour));
        // A longer text is cut at kMaxTextBytes, counted in bytes; the copy takes just this length
        // and adds no terminator.
        item.textLength = static_cast<uint8_t>(std::min<std::size_t>(goods.text.size(), INTEL_ITEM_EX::kMaxTextBytes));
        std::memcpy(item.text, goods.text.data(), item.textLength);
        item.colourIndex = goods.colourIndex;
    }
    return items;
}

/// Whether the channel measures temperatures, and whether its stream carries one for every pixel.
devices::Refusal thermometryOf(const std::string& deviceGuid, int channelNumber, devices::ThermalRules* rules)
{
    const auto device = devices::CDeviceRegistry::Instance()->find(deviceGuid);
    const devices::ChannelSpec* channel = device ? device->channel(channelNumber) : nullptr;
    // An unknown device, an unknown channel and one that is not thermal are all answered alike,
    // before anything is fetched.
    if (!channel || !channel->isThermal)
        return Bedrock::Error::kNotSupported;
    devices::ThermalRules state;
    const devices::Refusal refusal = device->features(channelNumber)->thermometry.fetch(state);
    // Filled even when the fetch was refused, so a caller has to look at the refusal first. One
    // that needs just the refusal passes null.
    if (rules)
        *rules = state;
    return refusal;
}

} // namespace

/// All that the player's thread touches.
struct CBasePreview::Parts {
    // The order of the members matters: the recorder, the sound and the overlay take references to
    // the player, the reporter and the layers, which must therefore be built before them and
    // destroyed after them.
    media::Player player;
    const std::shared_ptr<CDrawLayers> layers = std::make_shared<CDrawLayers>();
    CPreviewReporter reporter;
    CPreviewRecorder recorder{player, reporter};
    CPreviewSound sound{player, reporter};
    CMarkOverlay overlay{*layers, player};
    std::unique_ptr<CThermometryFeed> thermometry;
    QObject ownerThread; // calls queued to it end with the preview

    // The player's one draw hook paints all layers. A canvas keeps a copy of it, so it holds the layers, not the parts.
    Parts()
    {
        player.setDrawHook([layers = layers](QPainter& painter, const QSize& size) { layers->draw(painter, size); });
    }

    // Sorts the player's events to the parts they concern. The sound learns of the playing before
    // the reporter does, and a mere connection is not passed on.
    void onPlayerEvent(const media::PlayerEvent& event)
    {
        using Kind = media::PlayerEvent::Kind;
        switch (event.kind) {
        case Kind::Connected:
            break;
        case Kind::Playing:
            sound.onPlaying();
            reporter.playing();
            break;
        case Kind::Failed:
            reporter.failed(media::toErrorPair(event.error));
            break;
        case Kind::Ended:
            // A live stream has no end of its own and files are looped, so an end is told as a
            // lost stream.
            reporter.failed(Bedrock::Error::kStreamLost);
            break;
        case Kind::Info:
            reporter.measured(event.info);
            break;
        case Kind::RecordingAborted:
            recorder.onAborted(event);
            break;
        }
    }
};

CBasePreview::CBasePreview() : m_pParts(std::make_unique<Parts>()) {}

CBasePreview::~CBasePreview()
{
    m_pParts->player.stop();
    // The port's region callback holds a plain pointer to the player, so the port has to go before
    // the parts do.
    AvBridge::CCondoraCtrl::UnregisterPort(m_playPort);
    dewarppane::unregisterPort(m_playPort);
}

void CBasePreview::RegisterObserver(CPreviewObserver* observer)
{
    m_pParts->reporter.observers().Add(observer);
}

void CBasePreview::AsyncUnregisterObserver(CPreviewObserver* observer)
{
    m_pParts->reporter.observers().Remove(observer);
}

void CBasePreview::RegisterDrawFun(int order, DrawFun fun)
{
    // An empty function takes the place of the layer's earlier one; the refresh then asks the
    // player for a new drawing.
    m_pParts->layers->set(order, std::move(fun));
    m_pParts->player.refresh();
}

bool CBasePreview::SetRegion(const std::vector<AvBridge::Sharp>& shapes, int flags)
{
    static_cast<void>(flags);
    DrawFun fun;
    // The shapes are copied into the function, so the caller's list may go afterwards. No shapes
    // leave the function empty, which clears the layer.
    if (!shapes.empty())
        fun = [shapes](CDrawContext& context) { AvBridge::DrawSharps(context.painter(), shapes); };
    RegisterDrawFun(RegionShapesLayer, std::move(fun));
    return true;
}

bool CBasePreview::SetDisplayRegion(float left, float top, float right, float bottom)
{
    if (!requirePreview())
        return false;
    // Two special sets, (1, 1, 0, 0) and four times -1, both mean the whole picture. They are
    // recognised apart because they would fail the test for a proper region, such as (0.25, 0.25,
    // 0.75, 0.75) for the middle of the picture.
    const bool off = left == 1 && top == 1 && right == 0 && bottom == 0;
    const bool whole = left == -1 && top == -1 && right == -1 && bottom == -1;
    const bool inside = left >= 0 && top >= 0 && right <= 1 && bottom <= 1 && left < right && top < bottom;
    if (!off && !whole && !inside)
        return Bedrock::Error::Fail(Bedrock::Error::kInvalidParameter);
    m_pParts->player.setDisplayRegion(off || whole ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom)));
    return true;
}

void CBasePreview::start(WId window, const Source& source, const Stream& stream)
{
    // Comes before the new source and port are stored, since the stop still works with the old
    // ones.
    StopPreview();
    m_window = window;
    m_source = source;
    m_playPort = AvBridge::NextPlayPort();
    // The panoramic view of the port moves the part of the picture that the player shows.
    AvBridge::CCondoraCtrl::RegisterPort(
        m_playPort, [player = &m_pParts->player](const QRectF& region) { player->setDisplayRegion(region); });
    // A fisheye window of the port adds dewarped views to the player.
    dewarppane::registerPort(m_playPort, &m_pParts->player);
    // Marks and reporter are set to the new camera before play, so that the player's first events
    // already meet them.
    m_pParts->overlay.reset(marksOf(source.deviceGuid, source.channel));
    m_pParts->reporter.started(source.cameraId, stream.type);
    Display(true);
    play(stream);
}

bool CBasePreview::switchTo(const Stream& stream)
{
    if (!requirePreview())
        return false;

    // The latest request counts. If a second stream waits for the recording's end and the caller
    // asks for the playing one again, the waiting one is dropped and nothing changes.
    m_streamAfterRecording.reset();
    if (stream.type == m_streamType)
        return true;
    // Changing now would stop the player under the recording, so the stream is kept, and true
    // means accepted, not yet switched.
    if (IsRecord()) {
        m_streamAfterRecording = stream;
        return true;
    }
    m_pParts->player.stop();
    m_pParts->reporter.switched(stream.type);
    play(stream);
    return true;
}

void CBasePreview::switchToWaitingStream()
{
    // Works on a copy, because switchTo clears the member before it reads the stream it was given.
    if (const auto stream = m_streamAfterRecording)
        switchTo(*stream);
}

void CBasePreview::play(const Stream& stream)
{
    // Stored before the admission, so a refused stream still counts as the current type and asking
    // for it again does not start it.
    m_streamType = stream.type;
    if (!admitted())
        return;
    media::PlayOptions options;
    // Anything but UDP is carried over TCP.
    options.transport = stream.protocol == ovixzentor::Stream::Udp ? media::Transport::Udp : media::Transport::Tcp;
    options.loopFile = true;
    const auto listener = [this](const media::PlayerEvent& event) {
        m_pParts->onPlayerEvent(event);
        // An aborted recording ends without StopRecord, so the waiting stream has to be taken up
        // from here.
        if (event.kind != media::PlayerEvent::Kind::RecordingAborted)
            return;
        if (QThread::currentThread() == m_pParts->ownerThread.thread()) {
            switchToWaitingStream();
            return;
        }
        // From the player's thread to the GUI thread, which the owner belongs to, through the hand-over, whose lock
        // the thread checker sees.
        utilkitlib::PostToGuiThread([this, owner = QPointer<QObject>(&m_pParts->ownerThread)] {
            // The pointer turns null when the parts are destroyed, and they go with the preview;
            // this is touched only after that test.
            if (owner)
                switchToWaitingStream();
        });
    };
    m_pParts->player.start(devices::streamAddress(m_source.deviceGuid, m_source.channel, stream.type), m_window,
                           listener, options);
}

bool CBasePreview::admitted()
{
    const auto device = devices::CDeviceRegistry::Instance()->find(m_source.deviceGuid);
    // A device that is not in the registry passes, which leaves it to the player to report why the
    // stream cannot be had.
    switch (device ? device->admitStream(m_source.streamKey) : devices::StreamAdmission::Admitted) {
    case devices::StreamAdmission::Admitted:
        return true;
    case devices::StreamAdmission::KeyNeeded:
        m_pParts->reporter.report(StreamKeyNeeded);
        return false;
    case devices::StreamAdmission::KeyRejected:
        m_pParts->reporter.report(StreamKeyRejected, Bedrock::Error::kWrongStreamKey);
        return false;
    }
    return false;
}

void CBasePreview::StopPreview()
{
    if (!IsPreview())
        return;
    // Must come before StopRecord, which would otherwise switch to the waiting stream and start
    // playing in the middle of the stop.
    m_streamAfterRecording.reset();
    StopRecord();
    CloseSound();
    m_pParts->player.stop();
    // The temperature feed and the goods layer were registered for this port, so they end with it
    // and have to be registered again after the next start.
    m_pParts->thermometry.reset();
    m_pParts->layers->set(GoodsInfoLayer, nullptr);
    AvBridge::CCondoraCtrl::UnregisterPort(m_playPort);
    dewarppane::unregisterPort(m_playPort);
    // A zoomed or panoramic part of one picture means nothing for the next.
    m_pParts->player.setDisplayRegion(QRectF());
    // Cleared after both views have been unregistered, as they are found by this number.
    m_playPort = kNoPlayPort;
    m_pParts->reporter.report(PreviewStopped);
}

bool CBasePreview::requirePreview() const
{
    return IsPreview() || Bedrock::Error::Fail(Bedrock::Error::kNotPreviewing);
}

bool CBasePreview::StartRecord()
{
    return requirePreview() && m_pParts->recorder.start(m_source.name);
}

void CBasePreview::StopRecord()
{
    m_pParts->recorder.stop();
    // Follows the recorder's stop, because switchTo puts the change off as long as a recording
    // runs.
    switchToWaitingStream();
}

bool CBasePreview::IsRecord() const
{
    return m_pParts->recorder.isRecording();
}

bool CBasePreview::Snapshot()
{
    if (!requirePreview())
        return false;

    // One flag picks both the extension and the encoding, so they agree; any format other than BMP
    // becomes JPEG.
    const bool bitmap = GetCaptureFormat() == ovixzentor::IVideoSystemConfig::BmpCapture;
    const std::string path =
        newFilePath(utilkitlib::CUserDataPath::Instance()->snapshotPath(), m_source.name, bitmap ? ".bmp" : ".jpg");
    if (!media::succeeded(
            m_pParts->player.snapshot(path, bitmap ? media::PictureFormat::Bmp : media::PictureFormat::Jpeg)))
        return false;
    // Remembered only after success, so a failed snapshot keeps the path of the last good one.
    m_lastSnapshotPath = path;
    return true;
}

bool CBasePreview::OpenSound()
{
    return requirePreview() && m_pParts->sound.open();
}

void CBasePreview::CloseSound()
{
    m_pParts->sound.close();
}

bool CBasePreview::IsOpenSound() const
{
    return m_pParts->sound.isOpen();
}

unsigned short CBasePreview::GetVolume() const
{
    // Rounded rather than cut: a player volume of 0.5 is 32767.5 and reads as 32768, and a value
    // set before is not lowered by one through inexact division.
    return static_cast<unsigned short>(qRound(m_pParts->player.volume() * kFullVolume));
}

void CBasePreview::SetVolume(unsigned short volume)
{
    m_pParts->player.setVolume(volume / kFullVolume);
}

void CBasePreview::Display(bool enable)
{
    m_bDisplay = enable;
    m_pParts->player.setDisplayEnabled(enable);
}

void CBasePreview::RefreshPlay()
{
    m_pParts->player.refresh();
}

bool CBasePreview::GetPictureSize(unsigned& width, unsigned& height) const
{
    const QSize size = m_pParts->player.pictureSize();
    // Before there is a picture the size is empty; width and height then stay as the caller had
    // them.
    if (size.isEmpty())
        return Bedrock::Error::Fail(Bedrock::Error::kNoPicture);
    width = static_cast<unsigned>(size.width());
    height = static_cast<unsigned>(size.height());
    return true;
}

void CBasePreview::OpenShowRegion()
{
    m_pParts->overlay.show(MarkKind::TemperatureRegion, true);
}

void CBasePreview::CloseShowRegion()
{
    m_pParts->overlay.show(MarkKind::TemperatureRegion, false);
}

bool CBasePreview::OpenSmartRule(bool show)
{
    // The overlay is told first, whether or not a preview runs; the result says only whether there
    // is one. The other mark switches that return a result do the same.
    m_pParts->overlay.show(MarkKind::SmartRule, show);
    return requirePreview();
}

bool CBasePreview::SetEnableShowShieldedArea(bool show, int /*layer*/)
{
    m_pParts->overlay.show(MarkKind::ShieldedArea, show);
    return requirePreview();
}

bool CBasePreview::SetEnableShowWasteGasInfo(bool show, int /*layer*/)
{
    m_pParts->overlay.show(MarkKind::WasteGas, show);
    return requirePreview();
}

bool CBasePreview::SetFirePointInfo(int mask, bool show)
{
    for (const auto& [bit, kind] : kFireMarks) {
        // The mask may carry several bits, which all get the same setting; kinds whose bit is
        // missing stay as they are.
        if (mask & bit)
            m_pParts->overlay.show(kind, show);
    }
    return requirePreview();
}

bool CBasePreview::RegisterThermometricDataFun(long port, ThermometricDataFun callback, void* user)
{
    // Removing the callback needs neither a preview nor the right port, so it also works after a
    // stop.
    if (!callback) {
        m_pParts->thermometry.reset();
        return true;
    }
    if (!requirePreview())
        return false;
    if (port != m_playPort)
        return Bedrock::Error::Fail(Bedrock::Error::kInvalidParameter);
    if (const devices::Refusal refusal = thermometryOf(m_source.deviceGuid, m_source.channel, nullptr))
        return Bedrock::Error::Fail(*refusal);
    // The old feed is destroyed explicitly, since the assignment alone would build the new one
    // first and leave both alive for a moment.
    m_pParts->thermometry.reset();
    m_pParts->thermometry = std::make_unique<CThermometryFeed>(port, callback, user);
    return true;
}

bool CBasePreview::RegisterGoodsInfoDataFun(long port, GoodsInfoDataFun callback, void* user)
{
    if (!callback) {
        RegisterDrawFun(GoodsInfoLayer, nullptr);
        return true;
    }
    if (!requirePreview())
        return false;
    if (port != m_playPort)
        return Bedrock::Error::Fail(Bedrock::Error::kInvalidParameter);
    // The labels are read once, here; the layer repeats this list in its drawings until the
    // callback is registered anew.
    std::vector<INTEL_ITEM_EX> items = goodsItemsOf(m_source.deviceGuid, m_source.channel);
    if (items.empty())
        return Bedrock::Error::Fail(Bedrock::Error::kNotSupported);
    RegisterDrawFun(GoodsInfoLayer, [port, callback, user, items = std::move(items)](CDrawContext& context) {
        const FRAME_INFO frame{context.size().width(), context.size().height(), 0, 0, 0, 0};
        INTEL_INFO_EX info{};
        info.count = static_cast<uint32_t>(items.size());
        // Points into the list that the function itself owns, and frame and info live on the
        // stack, so the callback may use them only during the call.
        info.items = items.data();
        callback(port, &context.painter(), &frame, &info, user);
    });
    return true;
}

bool CBasePreview::GetTemperatureData(AvBridge::TemperatureData& data, int width, int height, float x, float y) const
{
    if (!requirePreview())
        return false;
    // The point is given as fractions of the picture, 0.5 and 0.5 being its centre. The width and
    // height must be positive but do not enter the result.
    if (width <= 0 || height <= 0 || x < 0 || x > 1 || y < 0 || y > 1)
        return Bedrock::Error::Fail(Bedrock::Error::kInvalidParameter);
    devices::ThermalRules rules;
    if (const devices::Refusal refusal = thermometryOf(m_source.deviceGuid, m_source.channel, &rules))
        return Bedrock::Error::Fail(*refusal);
    if (!rules.pixelTemperatures)
        return Bedrock::Error::Fail(Bedrock::Error::kNotSupported);
    // Reset only after all checks, so a failure leaves the caller's data alone and fields not set
    // below hold their defaults.
    data = {};
    data.current = static_cast<float>(devices::sceneCelsius({x, y}, nowInSeconds()));
    data.unit = AvBridge::TemperatureData::Celsius;
    data.ruleType = AvBridge::TemperatureData::PointRule;
    data.show = 1;
    return true;
}

} // namespace LiveCore
