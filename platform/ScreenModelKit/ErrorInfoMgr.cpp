#include "ErrorInfoMgr.h"

#include <Bedrock/ErrorPairs.h>

namespace ScreenModelKit {

using namespace Bedrock::Error;

namespace {

struct ErrorText {
    ErrorCode error;
    const char* key;
};

constexpr ErrorText kErrorTexts[] = {
    {kNoError, QT_TR_NOOP("ErrorNoErrorReported")},
    {kNoCamera, QT_TR_NOOP("ErrorNoCamera")},
    {kNotPreviewing, QT_TR_NOOP("ErrorNotPreviewing")},
    {kRecordTooShort, QT_TR_NOOP("ErrorRecordTooShort")},
    {kChannelRemoved, QT_TR_NOOP("ErrorChannelRemoved")},
    {kWrongPassword, QT_TR_NOOP("ErrorWrongPassword")},
    {kUnknownChannel, QT_TR_NOOP("ErrorUnknownChannel")},
    {kDeviceOffline, QT_TR_NOOP("ErrorDeviceOffline")},
    {kStreamLost, QT_TR_NOOP("ErrorStreamLost")},
    {kStreamTimedOut, QT_TR_NOOP("ErrorTimedOut")},
    {kInvalidParameter, QT_TR_NOOP("ErrorInvalidParameter")},
    {kNotSupported, QT_TR_NOOP("ErrorNotSupported")},
    {kNotLoggedIn, QT_TR_NOOP("ErrorNotLoggedIn")},
    {kConnectionRefused, QT_TR_NOOP("ErrorConnectionRefused")},
    {kNoMicrophone, QT_TR_NOOP("ErrorNoMicrophone")},
    {kUnknownStreamPath, QT_TR_NOOP("ErrorUnknownStreamPath")},
    {kServerUnavailable, QT_TR_NOOP("ErrorServerUnavailable")},
    {kBadStreamAddress, QT_TR_NOOP("ErrorBadStreamAddress")},
    {kNoPicture, QT_TR_NOOP("ErrorNoPicture")},
    {kNoSound, QT_TR_NOOP("ErrorNoSound")},
    {kCannotWriteFile, QT_TR_NOOP("ErrorCannotWriteFile")},
    {kDiskFull, QT_TR_NOOP("ErrorDiskFull")},
    {kUnsupportedFormat, QT_TR_NOOP("ErrorUnsupportedFormat")},
    {kAlreadyRecording, QT_TR_NOOP("ErrorAlreadyRecording")},
    {kFormatChanged, QT_TR_NOOP("ErrorFormatChanged")},
    {kNoSoundCard, QT_TR_NOOP("ErrorNoSoundCard")},
    {kUnreadableFile, QT_TR_NOOP("ErrorUnreadableFile")},
    {kWrongStreamKey, QT_TR_NOOP("ErrorWrongStreamKey")},
    {kNoCloudSession, QT_TR_NOOP("ErrorNoCloudSession")},
    {kCloudSessionEnded, QT_TR_NOOP("ErrorCloudSessionEnded")},
    {kCloudRefused, QT_TR_NOOP("ErrorCloudRefused")},
    {kModelNotSupported, QT_TR_NOOP("ErrorNotSupported")},
    {kCameraNotFound, QT_TR_NOOP("ErrorCameraNotFound")},
    {kTaskNotFound, QT_TR_NOOP("ErrorTaskNotFound")},
    {kHttpStopped, QT_TR_NOOP("ErrorTransferStopped")},
    {kHttpConnectFailed, QT_TR_NOOP("ErrorConnectionRefused")},
    {kHttpTimedOut, QT_TR_NOOP("ErrorServerStoppedAnswering")},
    {kHttpLoginRefused, QT_TR_NOOP("ErrorWrongPassword")},
    {kHttpRequestRefused, QT_TR_NOOP("ErrorRequestRefused")},
    {kHttpCutShort, QT_TR_NOOP("ErrorTransferCutShort")},
    {kHttpAborted, QT_TR_NOOP("ErrorTransferStopped")},
};

const char* textKey(ErrorCode error)
{
    for (const ErrorText& row : kErrorTexts) {
        if (row.error == error)
            return row.key;
    }
    const bool fromDevice = error.module == kDeviceModule || error.module == kDeviceModelModule;
    return fromDevice ? QT_TR_NOOP("ErrorFromDevice") : QT_TR_NOOP("ErrorUnknown");
}

} // namespace

QString CErrorInfoMgr::GetErrorInfo() const
{
    return GetErrorInfoByCode(GetLastError());
}

void CErrorInfoMgr::GetErrorCode(int& module, int& code) const
{
    const ErrorCode error = GetLastError();
    module = error.module;
    code = error.code;
}

QString CErrorInfoMgr::GetErrorInfoByCode(int module, int code) const
{
    return GetErrorInfoByCode(ErrorCode{module, code});
}

QString CErrorInfoMgr::GetErrorInfoByCode(ErrorCode error) const
{
    return QStringLiteral("%1 (%2-%3)").arg(tr(textKey(error))).arg(error.module).arg(error.code);
}

} // namespace ScreenModelKit
