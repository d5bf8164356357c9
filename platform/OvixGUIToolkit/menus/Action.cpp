#include "Action.h"

namespace OvixGUIToolkit {

void CAction::SetLinkButton(QToolButton* button)
{
    if (m_linkButton)
        m_linkButton->disconnect(this);
    m_linkButton = button;
    if (!button)
        return;
    connect(button, &QToolButton::clicked, this, &QAction::trigger);
    connect(this, &QAction::changed, this, &CAction::updateLinkButton, Qt::UniqueConnection);
    updateLinkButton();
}

void CAction::setLinkButtonIcon(const QIcon& icon)
{
    m_linkButtonIcon = icon;
    updateLinkButton();
}

void CAction::updateLinkButton()
{
    if (!m_linkButton)
        return;
    m_linkButton->setIcon(m_linkButtonIcon.isNull() ? icon() : m_linkButtonIcon);
    m_linkButton->setToolTip(text());
    m_linkButton->setEnabled(isEnabled());
    m_linkButton->setVisible(isVisible());
}

CActionwithRightIcon::CActionwithRightIcon(QObject* parent) : CActionwithRightIcon({}, {}, parent) {}

CActionwithRightIcon::CActionwithRightIcon(const QIcon& mark, const QString& text, QObject* parent)
    : CAction(mark, text, parent)
{
    setIconVisibleInMenu(false);
}

} // namespace OvixGUIToolkit
