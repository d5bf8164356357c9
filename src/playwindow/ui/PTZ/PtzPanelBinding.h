// How a play window's collaborators follow the page's PTZ panel: each keeps the panel that it is bound to and the
// connections that it made to it, and ends those before it is bound to another panel, or to none.
#pragma once

#include <QMetaObject>
#include <QPointer>

#include <vector>

class CPTZControlWnd;

/// False, leaving everything as it was, when the panel is the bound one. Otherwise the connections to the panel
/// bound before are ended and `panel` (which may be null) is bound; the caller then makes its connections to it.
bool RebindPtzPanel(QPointer<CPTZControlWnd>& bound, std::vector<QMetaObject::Connection>& connections,
                    CPTZControlWnd* panel);
