#include "CycleEditorPage.h"

#include "AddCustomWndCycle.h"

#include <QEvent>
#include <QStackedWidget>

namespace WatchDeckPlugin {

CCycleEditorPage::CCycleEditorPage(QWidget& page, QStackedWidget& pages)
    : QObject(&page), m_page(page), m_pEditor(new AddCustomWndCycle)
{
    pages.insertWidget(kEditorPage, m_pEditor);
    m_pEditor->SetPageWidget(&page);
    m_pEditor->SetScreenRect(page.rect());
    page.installEventFilter(this);
}

void CCycleEditorPage::Open(const std::string& cycleGuid)
{
    if (cycleGuid.empty() || cycleGuid == m_pEditor->GetCustomCycleID())
        return;
    m_pEditor->LoadCustomCycle(cycleGuid);
}

void CCycleEditorPage::Rename(const std::string& cycleGuid, const QString& name)
{
    if (!cycleGuid.empty() && cycleGuid == m_pEditor->GetCustomCycleID())
        m_pEditor->SetCycleName(name);
}

bool CCycleEditorPage::eventFilter(QObject* watched, QEvent* event)
{
    // The custom division editor of a step covers the page, so it follows the page's size.
    if (watched == &m_page && event->type() == QEvent::Resize)
        m_pEditor->SetScreenRect(m_page.rect());
    return QObject::eventFilter(watched, event);
}

} // namespace WatchDeckPlugin
