// The picture formats in which a player writes a snapshot.
#pragma once

namespace AvBridge {

enum class SnapshotType : int {
    Jpeg = 0,
    Bmp = 1,
};

} // namespace AvBridge
