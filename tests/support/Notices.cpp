/*
 * Listens to the signals of CInformationMgr and keeps the texts for the test to read. An equal
 * notice raised three times while the first is on show gives three raised entries but one shown.
 * The receiver is a member, so the connections end with this object.
 */
#include "Notices.h"

#include <OvixGUIToolkit/dialogs/InformationDlg.h>
#include <ScreenModelKit/InformationMgr.h>

namespace test {

using ScreenModelKit::CInformationMgr;

Notices::Notices()
{
    QObject::connect(CInformationMgr::Instance(), &CInformationMgr::SignalNotice, &m_connections,
                     [this](const QString& text, bool merged) {
                         m_raised.append(text);
                         if (!merged)
                             m_shown.append(text);
                     });
    QObject::connect(CInformationMgr::Instance(), &CInformationMgr::SignalEventAdded, &m_connections,
                     [this](const ScreenModelKit::ClientEvent& event) { m_events.append(event.text); });
}

int Notices::count(const QString& text) const
{
    // Counts the entries that contain the text, not its occurrences within an entry.
    return m_raised.filter(text).size();
}

void Notices::clear()
{
    m_raised.clear();
    m_shown.clear();
    m_events.clear();
    OvixGUIToolkit::CInformationDlg::CloseAll();
}

} // namespace test
