#include "StableGuid.h"

#include <QUuid>

namespace host {
namespace {

// Without dashes, which stored lists use as separators.
ovixzentor::StrGUID guidOf(const std::string& path)
{
    return QUuid::createUuidV5({}, QByteArray::fromStdString(path)).toByteArray(QUuid::Id128).toUpper().toStdString();
}

} // namespace

ovixzentor::StrGUID groupGuidFor(const std::string& groupName)
{
    return guidOf("group/" + groupName);
}

ovixzentor::StrGUID cameraGuidFor(const ovixzentor::StrGUID& groupGuid, const std::string& cameraName)
{
    return guidOf("camera/" + groupGuid + '/' + cameraName);
}

ovixzentor::StrGUID elementGuidFor(const ovixzentor::StrGUID& cameraGuid)
{
    return guidOf("element/" + cameraGuid);
}

ovixzentor::StrGUID deviceGuidFor(const ovixzentor::StrGUID& cameraGuid)
{
    return guidOf("device/" + cameraGuid);
}

ovixzentor::StrGUID speakerDeviceGuidFor(const ovixzentor::StrGUID& groupGuid, const std::string& deviceName)
{
    return guidOf("speaker-device/" + groupGuid + '/' + deviceName);
}

ovixzentor::StrGUID audioInputGuidFor(const ovixzentor::StrGUID& groupGuid, const std::string& inputName)
{
    return guidOf("audio-input/" + groupGuid + '/' + inputName);
}

ovixzentor::StrGUID speakerGuidFor(const ovixzentor::StrGUID& deviceGuid, const std::string& speakerName)
{
    return guidOf("speaker/" + deviceGuid + '/' + speakerName);
}

ovixzentor::StrGUID taskGuidFor(const ovixzentor::StrGUID& cameraGuid, const std::string& taskName)
{
    return guidOf("task/" + cameraGuid + '/' + taskName);
}

ovixzentor::StrGUID analyzeChannelGuidFor(const ovixzentor::StrGUID& taskGuid)
{
    return guidOf("analyze-channel/" + taskGuid);
}

ovixzentor::StrGUID accessDeviceGuidFor(const std::string& deviceName)
{
    return guidOf("access-device/" + deviceName);
}

ovixzentor::StrGUID accessPointGuidFor(const ovixzentor::StrGUID& deviceGuid, const std::string& pointName)
{
    return guidOf("access-point/" + deviceGuid + '/' + pointName);
}

} // namespace host
