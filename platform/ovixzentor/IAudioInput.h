// An element that delivers sound and no picture.
#pragma once

#include <ovixzentor/IElement.h>

namespace ovixzentor {

class IAudioInput : public IElement {};

} // namespace ovixzentor
