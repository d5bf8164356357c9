// The moving picture of a simulated channel, with its name and the time.
#pragma once

#include "Scenery.h"

#include <QDateTime>
#include <QImage>

namespace devices {

/// The picture depends only on the channel and the time, so a channel's streams all show the same.
class CScene {
public:
    CScene(const ChannelSpec& channel, QSize size);

    /// Valid until the next call.
    const QImage& film(const QDateTime& time);

private:
    QImage caption(const QString& text) const;

    const Stage m_stage;
    QImage m_backdrop;
    QImage m_picture;
    QImage m_nameCaption;
    QImage m_clockCaption;
    qint64 m_clockSecond = 0;
};

} // namespace devices
