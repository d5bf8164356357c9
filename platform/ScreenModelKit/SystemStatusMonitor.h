// Watches the free space of the record and snapshot disks and the free memory of the machine.
#pragma once

#include <OvixGUIToolkit/core/ObjectSingleton.h>

#include <QObject>
#include <QTimer>

#include <cstdint>

namespace ScreenModelKit {

// How many bytes must stay free.
struct SystemReserves {
    static constexpr std::uint64_t kMebibyte = 1024 * 1024;

    std::uint64_t recordDisk = 256 * kMebibyte;
    std::uint64_t snapshotDisk = 32 * kMebibyte;
    std::uint64_t memory = 128 * kMebibyte;
};

class CSystemStatusMonitor : public QObject, public OvixGUIToolkit::CObjectSingleton<CSystemStatusMonitor> {
    Q_OBJECT

public:
    CSystemStatusMonitor();

    void setReserves(const SystemReserves& reserves);

    bool IsRecordSapceEnough() const;
    bool IsSnapshotSpaceEnough() const;

    // Measures at once; a timer does the same every few seconds.
    void check();

signals:
    // Once for each shortage.
    void SignalMemoryNotEnough();
    // At every check while the shortage lasts, so that a recording started meanwhile is stopped too.
    void SignalRecordSpaceNotEnough();

private:
    QTimer m_timer;
    SystemReserves m_reserves;
    bool m_memoryShort = false;
};

} // namespace ScreenModelKit
