// An audio input of the site: the one channel of a device of its own, which hears and shows nothing.
#pragma once

#include "SiteElement.h"

#include <devices/DeviceSpec.h>
#include <ovixzentor/IAudioInput.h>

namespace host {

/// An audio input channel (`isAudioInput`) with its name.
using AudioInputDescription = devices::ChannelSpec;

class CAudioInput : public CSiteElement<ovixzentor::IAudioInput> {
public:
    CAudioInput(ovixzentor::StrGUID groupGuid, const AudioInputDescription& description);

    ElementType getElementType() const override { return AudioInput; }
    ovixzentor::AudioInputDevice getDeviceName() const override;
};

} // namespace host
