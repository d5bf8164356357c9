// What the host knows about a camera and its device before the operator changes anything.
#pragma once

#include "SiteDescription.h"

#include <ovixzentor/Records.h>

namespace host {

struct CameraRecords {
    ovixzentor::CameraDeviceData device;
    ovixzentor::CameraChannelData channel;
    ovixzentor::CameraAbility ability;
    ovixzentor::StreamParam stream;
};

/// The records of an ordinary camera on the local network, with the login that its stream address holds.
CameraRecords recordsOf(const CameraDescription& camera, const ovixzentor::StrGUID& deviceGuid);

} // namespace host
