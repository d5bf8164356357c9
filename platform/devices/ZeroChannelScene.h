// The picture of a recorder's zero channel: its cameras side by side in a grid, or one of them over the whole
// picture while the channel is zoomed onto it.
#pragma once

#include "Scene.h"

#include <map>
#include <memory>
#include <vector>

namespace devices {

class CZeroChannelScene {
public:
    CZeroChannelScene(const ChannelSpec& channel, QSize size);

    /// `zoomedPicture` counts the sub-pictures in rows from 1; 0 shows them all. Valid until the next call.
    const QImage& film(const QDateTime& time, int zoomedPicture);

    /// The camera of a sub-picture, as its caption names it.
    static ChannelSpec subPicture(const ChannelSpec& channel, int number);

private:
    const ChannelSpec m_channel;
    const QSize m_size;
    const int m_grid;
    std::vector<std::unique_ptr<CScene>> m_cells;
    std::map<int, std::unique_ptr<CScene>> m_zoomed;
    QImage m_picture;
};

} // namespace devices
