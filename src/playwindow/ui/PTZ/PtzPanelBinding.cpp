#include "PtzPanelBinding.h"

#include "PTZControlWnd.h"

bool RebindPtzPanel(QPointer<CPTZControlWnd>& bound, std::vector<QMetaObject::Connection>& connections,
                    CPTZControlWnd* panel)
{
    if (panel == bound)
        return false;
    for (const QMetaObject::Connection& connection : connections)
        QObject::disconnect(connection);
    connections.clear();
    bound = panel;
    return true;
}
