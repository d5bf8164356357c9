#include "CycleEditorPage.h"

#include "AddCustomWndCycle.h"

#include <QEvent>
#include <QStackedWidget>

namespace WatchDeckPlugin {

CCycleEditorPage::CCycleEditorPage(QWidget& page, QStackedWidget& pages) : m_page(page), m_pages(pages)
{
    page.installEventFilter(this);
}

void CCycleEditorPage::Open(const std::string& cycleGuid)
{
    if (cycleGuid.empty())
        return;
    // Made on first use: it has a tree of every camera of its own, which a page that never edits a cycle would pay
    // for at every start.
    if (!m_pEditor) {
        m_pEditor = new AddCustomWndCycle;
        m_pages.insertWidget(kEditorPage, m_pEditor);
        m_pEditor->SetPageWidget(&m_page);
        m_pEditor->SetScreenRect(m_page.rect());
    }
    m_pages.setCurrentIndex(kEditorPage);
    if (cycleGuid != m_pEditor->GetCustomCycleID())
        m_pEditor->LoadCustomCycle(cycleGuid);
}

void CCycleEditorPage::Rename(const std::string& cycleGuid, const QString& name)
{
    if (m_pEditor && !cycleGuid.empty() && cycleGuid == m_pEditor->GetCustomCycleID())
        m_pEditor->SetCycleName(name);
}

bool CCycleEditorPage::eventFilter(QObject* watched, QEvent* event)
{
    // The custom division editor of a step covers the page, so it follows the page's size.
    if (m_pEditor && watched == &m_page && event->type() == QEvent::Resize)
        m_pEditor->SetScreenRect(m_page.rect());
    return QObject::eventFilter(watched, event);
}

} // namespace WatchDeckPlugin
