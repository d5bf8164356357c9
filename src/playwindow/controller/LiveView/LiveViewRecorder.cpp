/*
 * Follows a local recording from its start to the registered file. StartRecord notes the element
 * under its GUID, and a finished file is matched to that note, opened for its times and cover, and
 * renamed. It is then announced at once or, if AVI is wanted, handed to the converter and
 * announced when the conversion ends. The converter's reports wait in a list under a mutex until a
 * queued signal has them handled on the recorder's own thread, so the table of conversions needs
 * no lock.
 */
#include "LiveViewRecorder.h"

#include "LiveViewEvent.h"
#include "WindowPreview.h"

#include <AvBridge/AVIConverter.h>
#include <AvBridge/PlayLocalFile.h>
#include <AvBridge/StreamHeader.h>
#include <Bedrock/ErrorPairs.h>
#include <Bedrock/Logger.h>
#include <Bedrock/TimeUtil.h>
#include <Kvx/Kvx.h>
#include <ScreenModelKit/InformationMgr.h>
#include <ovixzentor/ICamera.h>
#include <ovixzentor/IVideoSystemConfig.h>
#include <playwindow/logical/PlayWindowContext.h>

#include <filesystem>

namespace OvixPlayWindow {
namespace {

using namespace Bedrock::Error;

// Name_T.ext becomes Name_Begin_End_T.ext.
std::string withTimeSpan(std::filesystem::path path, std::time_t begin, std::time_t end)
{
    using Bedrock::TimeUtil::TimeT2StrShortDatetime;
    std::string stem = path.stem();
    // Without an underscore rfind gives npos, which min turns into the stem's length, so the times
    // go at the end: cam_7.mp4 becomes cam_Begin_End_7.mp4, and cam.mp4 becomes cam_Begin_End.mp4.
    stem.insert(std::min(stem.rfind('_'), stem.size()),
                '_' + TimeT2StrShortDatetime(begin) + '_' + TimeT2StrShortDatetime(end));
    return path.replace_filename(stem + path.extension().string());
}

std::string withExtension(std::filesystem::path path, const char* extension)
{
    return path.replace_extension(extension);
}

bool isAviWanted()
{
    const ovixzentor::IVideoSystemConfig* config = CPlayWindowContext::Instance()->GetVideoSystemConfig();
    // Without a configuration the file stays in its recorded format.
    return config && config->getRecordFileFormat() == ovixzentor::IVideoSystemConfig::AviRecord;
}

} // namespace

// The values go over a lock of our own, and the signal that wakes the GUI thread carries none: so the thread sanitizer
// sees the hand-over, which it cannot see inside Qt's event queue.
CLiveViewRecorder::CLiveViewRecorder(CWindowElementPreview& preview, AviConversion conversion)
    : m_preview(preview), m_conversion(conversion)
{
    connect(this, &CLiveViewRecorder::conversionEnded, this, &CLiveViewRecorder::takeEndedConversions,
            Qt::QueuedConnection);
}

CLiveViewRecorder::~CLiveViewRecorder()
{
    if (!m_pAVIConverter)
        return;
    // The converter goes first, so that a report it makes while ending is still in the list for
    // the next line. That line calls the handler directly, because Qt does not deliver queued
    // signals to a destroyed receiver. Entries left after it have had no report and are registered
    // under their original path.
    m_pAVIConverter.reset();
    takeEndedConversions();
    for (const auto& [source, file] : m_conversions)
        RegisterRecording(file);
}

bool CLiveViewRecorder::StartRecord()
{
    if (!m_preview.permits(ScreenModelKit::Right::LocalRecording))
        return false;
    // Noted before the library starts, so that even the first finished file finds its element.
    // Starting again for the same GUID replaces the note.
    m_recorded[m_preview.element()->getGUID()] = {m_preview.origin(), m_preview.subject(), m_preview.streamKey()};
    LiveCore::CBasePreview& library = m_preview.preview();
    // A recording already under way counts as success and is not started twice.
    return library.IsRecord() || library.StartRecord() || m_preview.fail(tr("StartingRecordingFailed"));
}

void CLiveViewRecorder::SetRecordFinishFileState(const CLiveViewEvent& event)
{
    FinishRecordFile(event.GetCameraID(), event.GetFilePath());
}

void CLiveViewRecorder::FinishRecordFile(const std::string& elementId, const std::string& temporaryPath)
{
    const auto recorded = m_recorded.find(elementId);
    // The note is not erased after use, so further files of the same element are matched too.
    if (recorded == m_recorded.end())
        return;
    const Recorded& element = recorded->second;
    const std::optional<RecordFile> file = nameAndCover(element, temporaryPath);
    if (!file)
        return;
    // Reset only after nameAndCover has stored the old value in the file: a recording begun at
    // 10:00 whose file ends at 10:30 yields a file started at 10:00, and the next one counts from
    // 10:30.
    m_tStartTime = std::time(nullptr);

    // A window that is being destroyed cannot wait for a conversion.
    const bool converts = m_conversion == AviConversion::AsSet && isAviWanted() && m_preview.window();
    // Each file is announced by one path only: here if no conversion starts, otherwise by
    // onFinishConvert.
    if (!converts || !startConversion(*file, element.streamKey))
        announce(*file);
}

std::optional<RecordFile> CLiveViewRecorder::nameAndCover(const Recorded& element,
                                                          const std::string& temporaryPath) const
{
    AvBridge::CPlayLocalFile player;
    if (!player.StartPlay(temporaryPath, AvBridge::kNoWindow, element.streamKey)) {
        // The error is taken before the logging and deleting, since later calls could replace it.
        const ErrorCode error = GetLastError();
        LOG_ERROR("open record file failed. file path: %s", temporaryPath.c_str());
        Kvx_DeleteFile(temporaryPath);
        showFailure(error == kUnreadableFile ? kRecordTooShort : error, element);
        return std::nullopt;
    }

    RecordFile file;
    file.origin = element.origin;
    file.startedAt = m_tStartTime;
    file.beginTime = player.GetBegTime();
    file.endTime = player.GetEndTime();
    file.path = withTimeSpan(temporaryPath, file.beginTime, file.endTime);
    file.picturePath = withExtension(file.path, ".jpg");
    // A missing cover is only logged; the recording itself is still named and kept.
    if (!player.SnapshotByCBFunc(file.picturePath, AvBridge::JpegPicture)) {
        const ErrorCode error = GetLastError();
        LOG_ERROR("Failed to SnapshotByCBFunc, module: %d, code: %d, path: %s", error.module, error.code,
                  file.picturePath.c_str());
    }
    // Playback ends before the rename, so that the player no longer holds the file open.
    player.StopPlay();

    if (Kvx_RenameFile(temporaryPath, file.path) == KVX_ERROR) {
        LOG_ERROR("The record file keeps its temporary name [%s]", temporaryPath.c_str());
        // The cover was named after a path that the recording did not get, so it is removed; the
        // recording stays under its temporary name and is not registered.
        Kvx_DeleteFile(file.picturePath);
        showFailure(kCannotWriteFile, element);
        return std::nullopt;
    }
    return file;
}

bool CLiveViewRecorder::startConversion(const RecordFile& file, const std::string& streamKey)
{
    // One converter serves all files of this recorder, and the observer is registered only when it
    // is made.
    if (!m_pAVIConverter) {
        m_pAVIConverter = std::make_unique<AvBridge::CAVIConverter>();
        m_pAVIConverter->RegisterObserver(this);
    }
    m_pAVIConverter->setConvertParam(file.path, withExtension(file.path, ".avi"));
    if (!streamKey.empty())
        m_pAVIConverter->setDecryptKey(streamKey);
    const char* header = m_preview.preview().GetRealStream().GetHeader();
    if (!m_pAVIConverter->inputHeader(header, AvBridge::kStreamHeaderSize) || !m_pAVIConverter->startConvert(true))
        return false;
    // Entering the file after the start loses no report, even from a very short conversion:
    // reports are handled through the event loop of this same thread, which runs again only after
    // this function has returned.
    m_conversions[file.path] = file;
    return true;
}

void CLiveViewRecorder::Update(const Param& param)
{
    {
        // Runs on the converter's thread, so it touches nothing but the guarded list; the lock is
        // released before the signal goes out.
        const std::lock_guard lock(m_endedMutex);
        m_endedConversions.push_back(param);
    }
    emit conversionEnded(QPrivateSignal());
}

void CLiveViewRecorder::takeEndedConversions()
{
    std::vector<Param> ended;
    {
        const std::lock_guard lock(m_endedMutex);
        // Swapping keeps the lock short, so the converter does not wait while files are announced.
        // One call may take several reports, and the signals left over then find an empty list.
        ended.swap(m_endedConversions);
    }
    for (const Param& param : ended)
        onFinishConvert(param);
}

void CLiveViewRecorder::onFinishConvert(const Param& param)
{
    // Extracting removes the entry, so a second report for the same source is ignored.
    auto conversion = m_conversions.extract(param.sourcePath);
    if (!conversion)
        return;
    RecordFile& file = conversion.mapped();
    // On success the AVI replaces the source, which is deleted; on failure the source stays and is
    // announced instead. The cover keeps its path in both cases.
    if (param.code == ConvertFinished) {
        Kvx_DeleteFile(file.path);
        file.path = param.destinationPath;
    } else {
        const ScreenModelKit::OperationSubject& camera = file.origin.subject;
        m_preview.showError({param.errorModule, param.errorCode},
                            {QString::fromStdString(camera.name), QString::fromStdString(camera.guid)},
                            tr("AviConversionFailed"));
    }
    announce(file);
}

void CLiveViewRecorder::announce(const RecordFile& file)
{
    RegisterRecording(file);
    // A file is registered even when the window is gone; only the notice and the signal need one.
    if (const QWidget* window = m_preview.window()) {
        ScreenModelKit::CInformationMgr::Instance()->ShowExportInfoAtScreenRightBottom(
            QString::fromStdString(file.path), window);
        emit SignalRecordFinishFileState();
    }
}

void CLiveViewRecorder::showFailure(ErrorCode error, const Recorded& element) const
{
    m_preview.showError(error, element.subject, tr("RecordingFailed"));
}

} // namespace OvixPlayWindow
