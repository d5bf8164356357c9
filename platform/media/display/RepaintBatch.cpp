#include "RepaintBatch.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>
#include <vector>

namespace media {

void updateWithOthers(QWidget* widget)
{
    constexpr std::chrono::milliseconds kGatheringTime{10};
    static std::vector<QPointer<QWidget>> waiting;

    waiting.emplace_back(widget);
    if (waiting.size() > 1)
        return;
    QTimer::singleShot(kGatheringTime, Qt::PreciseTimer, qApp, [] {
        for (const QPointer<QWidget>& due : std::exchange(waiting, {})) {
            if (due)
                due->update();
        }
    });
}

} // namespace media
