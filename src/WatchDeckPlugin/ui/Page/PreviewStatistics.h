// Counts, every ten minutes, the live routes that the page's windows show, a route being one channel of one device:
// a line in the statistics file at each count, and a usage event when the count has changed, at every seventh.
#pragma once

#include <QObject>
#include <QString>

namespace LiveCore {
class CCycleTimer;
}

namespace WatchDeckPlugin {

class CMWController;

class CPreviewStatistics : public QObject {
    Q_OBJECT

public:
    static constexpr int kTickMsec = 600000;
    /// Every so many ticks the count may be uploaded.
    static constexpr int kTicksPerUpload = 7;

    /// Counts from now on, writing its lines to `file`.
    CPreviewStatistics(const CMWController& area, QString file = DefaultFile());
    ~CPreviewStatistics() override;

    /// "systemData.txt" in the program's folder.
    static QString DefaultFile();

    void onDealPreviewInfo();

private:
    int countPreviewRoutes() const;
    void appendToFile(int routes) const;

    const CMWController& m_area;
    const QString m_file;
    LiveCore::CCycleTimer* m_pPreviewInfoTimer;
    int m_nLastPreviewRouteCount = 0;
    int m_nPreviewInfoTicks = 0;
};

} // namespace WatchDeckPlugin
