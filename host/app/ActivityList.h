// The latest events and operation-log entries, newest first.
#pragma once

#include <QTreeWidget>

namespace ScreenModelKit {
struct ClientEvent;
struct OperationLogEntry;
} // namespace ScreenModelKit

namespace host {

class CActivityList : public QTreeWidget {
    Q_OBJECT

public:
    CActivityList();

private:
    void addEvent(const ScreenModelKit::ClientEvent& event);
    void addOperation(const ScreenModelKit::OperationLogEntry& entry);
    void addRow(const QDateTime& time, const QString& kind, const QString& description);
};

} // namespace host
