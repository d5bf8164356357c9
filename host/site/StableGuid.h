// GUIDs that are the same in every run, because they are made from the names in the site's description.
#pragma once

#include <ovixzentor/Guid.h>

namespace host {

ovixzentor::StrGUID groupGuidFor(const std::string& groupName);
ovixzentor::StrGUID cameraGuidFor(const ovixzentor::StrGUID& groupGuid, const std::string& cameraName);
ovixzentor::StrGUID elementGuidFor(const ovixzentor::StrGUID& cameraGuid);
ovixzentor::StrGUID deviceGuidFor(const ovixzentor::StrGUID& cameraGuid);
ovixzentor::StrGUID speakerDeviceGuidFor(const ovixzentor::StrGUID& groupGuid, const std::string& deviceName);
ovixzentor::StrGUID audioInputGuidFor(const ovixzentor::StrGUID& groupGuid, const std::string& inputName);
ovixzentor::StrGUID taskGuidFor(const ovixzentor::StrGUID& cameraGuid, const std::string& taskName);
ovixzentor::StrGUID analyzeChannelGuidFor(const ovixzentor::StrGUID& taskGuid);
ovixzentor::StrGUID accessDeviceGuidFor(const std::string& deviceName);
ovixzentor::StrGUID accessPointGuidFor(const ovixzentor::StrGUID& deviceGuid, const std::string& pointName);
ovixzentor::StrGUID speakerGuidFor(const ovixzentor::StrGUID& deviceGuid, const std::string& speakerName);

} // namespace host
