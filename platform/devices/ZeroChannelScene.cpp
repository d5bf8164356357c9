/*
 * Composes the picture of a zero channel from CScene objects, one for each sub-picture. The
 * constructor makes small scenes for the grid, which film pastes together; for a zoomed
 * sub-picture film makes a full-size scene on first use and keeps it. Both kinds are built from
 * subPicture, so a camera has the same name, scenery and GUID in either view.
 */
#include "ZeroChannelScene.h"

#include <QPainter>

namespace devices {
namespace {

constexpr Scenery kSceneries[] = {Scenery::Street, Scenery::Park, Scenery::Harbour, Scenery::Hall};

} // namespace

ChannelSpec CZeroChannelScene::subPicture(const ChannelSpec& channel, int number)
{
    ChannelSpec camera;
    camera.name = "Camera " + std::to_string(number);
    camera.number = number;
    // Numbers count from 1, so camera 5 gets the first scenery again.
    camera.scenery = kSceneries[static_cast<std::size_t>(number - 1) % std::size(kSceneries)];
    camera.guid = channel.guid + '/' + std::to_string(number);
    return camera;
}

CZeroChannelScene::CZeroChannelScene(const ChannelSpec& channel, QSize size)
    : m_channel(channel), m_size(size), m_grid(std::max(1, channel.zeroChannelGrid)),
      m_picture(size, QImage::Format_RGB32)
{
    const QSize cell(size.width() / m_grid, size.height() / m_grid);
    for (int number = 1; number <= m_grid * m_grid; ++number)
        m_cells.push_back(std::make_unique<CScene>(subPicture(channel, number), cell));
}

const QImage& CZeroChannelScene::film(const QDateTime& time, int zoomedPicture)
{
    // A number outside the grid shows the whole grid, just as 0 does.
    if (zoomedPicture > 0 && zoomedPicture <= m_grid * m_grid) {
        auto& scene = m_zoomed[zoomedPicture];
        if (!scene)
            scene = std::make_unique<CScene>(subPicture(m_channel, zoomedPicture), m_size);
        return scene->film(time);
    }
    // Cell sizes are rounded down, so a strip at the right or bottom may stay uncovered and must
    // be black: 100 pixels in a grid of 3 leave one over.
    m_picture.fill(Qt::black);
    QPainter painter(&m_picture);
    const int cellWidth = m_size.width() / m_grid;
    const int cellHeight = m_size.height() / m_grid;
    for (int index = 0; index < m_grid * m_grid; ++index) {
        const QImage& cell = m_cells[static_cast<std::size_t>(index)]->film(time);
        painter.drawImage((index % m_grid) * cellWidth, (index / m_grid) * cellHeight, cell);
    }
    return m_picture;
}

} // namespace devices
