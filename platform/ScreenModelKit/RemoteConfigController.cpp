#include "RemoteConfigController.h"

#include "ErrorInfoMgr.h"
#include "InformationMgr.h"

#include <Bedrock/ErrorPairs.h>
#include <devices/DeviceRegistry.h>

#include <QDesktopServices>
#include <QUrl>

namespace ScreenModelKit {

namespace {

using Controller = CRemoteConfigController;

QString describe(const devices::DeviceSpec& spec, const devices::Volumes& volumes, const devices::Clock& clock)
{
    constexpr int kMaxVolume = devices::Volumes::kMaxVolume;
    const QStringList lines{
        Controller::tr("DeviceNameIs%1").arg(QString::fromStdString(spec.name)),
        Controller::tr("DeviceChannelsAre%1").arg(spec.channels.size()),
        Controller::tr("DeviceInputVolumeIs%1Of%2").arg(volumes.input).arg(kMaxVolume),
        Controller::tr("DeviceOutputVolumeIs%1Of%2").arg(volumes.output).arg(kMaxVolume),
        Controller::tr("DeviceClockOffsetIs%1").arg(clock.offset.count()),
    };
    return lines.join(QLatin1Char('\n'));
}

void showFailure(const QString& reason, const QString& deviceName, const QWidget* parent)
{
    CInformationMgr::Instance()->ShowLastErrorInfo(reason, deviceName, Controller::tr("OpeningConfigurationFailed"),
                                                   parent);
}

QString reasonFor(Bedrock::Error::ErrorCode error)
{
    return error == Bedrock::Error::kNotSupported ? Controller::tr("TheCameraOffersNoRemoteConfiguration")
                                                  : CErrorInfoMgr::Instance()->GetErrorInfoByCode(error);
}

} // namespace

void CRemoteConfigController::ShowRemoteConfig(const RemoteConfigInfo& info, QWidget* parent, Scope scope)
{
    const auto device = devices::CDeviceRegistry::Instance()->findByLogin(info.loginHandle);
    if (!device)
        return showFailure(reasonFor(Bedrock::Error::kNotLoggedIn), {}, parent);

    devices::Volumes volumes;
    devices::Clock clock;
    devices::Refusal refusal = device->volumes().fetch(volumes);
    if (!refusal)
        refusal = device->clock().fetch(clock);
    if (refusal)
        return showFailure(reasonFor(*refusal), QString::fromStdString(device->spec().name), parent);

    const QString title = scope == Scope::Advanced ? tr("AdvancedConfig") : tr("RemoteConfiguration");
    CInformationMgr::Instance()->ShowInformationBox(title, describe(device->spec(), volumes, clock), parent);
}

void CRemoteConfigController::ShowWebRemoteConfig(const RemoteConfigInfo& info, QWidget* parent)
{
    // The address comes from the device: any other scheme could start a program, and a login would stay in the
    // browser's history.
    const QUrl address = QUrl(QString::fromStdString(info.webConfigText)).adjusted(QUrl::RemoveUserInfo);
    const bool isWebPage = address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https");
    if (!info.webConfigFlag || !isWebPage)
        showFailure(tr("TheCameraOffersNoWebConfiguration"), {}, parent);
    else if (!QDesktopServices::openUrl(address))
        showFailure(tr("NoBrowserCouldBeStarted"), {}, parent);
}

} // namespace ScreenModelKit
