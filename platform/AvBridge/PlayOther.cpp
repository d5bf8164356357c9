#include "PlayOther.h"

#include <media/dewarp/Dewarp.h>

namespace AvBridge {

bool PlayOther::isSupportFisheye(bool& supported, bool /*hardwareDecoding*/)
{
    supported = media::canDewarp();
    return true;
}

} // namespace AvBridge
