#include "Action.h"

namespace OvixGUIToolkit {
namespace {

constexpr char kParkedProperty[] = "OvixGUIToolkit.linkButtonParked";

// Rides on a linked button and names its action, which may go before the button does.
class LinkTag : public QObject {
public:
    LinkTag(QToolButton* button, CAction* action) : QObject(button), action(action) {}
    QPointer<CAction> action;
};

} // namespace

QVariant CMultiPairData::GetData(int key) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? QVariant() : found->second;
}

void CAction::SetLinkButton(QToolButton* button)
{
    if (m_linkButton)
        m_linkButton->disconnect(this);
    m_linkButton = button;
    if (!button)
        return;
    if (auto* tag = button->findChild<LinkTag*>(QString(), Qt::FindDirectChildrenOnly))
        tag->action = this;
    else
        new LinkTag(button, this);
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
    m_linkButton->setVisible(isVisible() && !IsLinkButtonParked(m_linkButton));
}

void CAction::SetLinkButtonParked(QWidget* button, bool parked)
{
    if (!button)
        return;
    button->setProperty(kParkedProperty, parked);
    if (parked)
        button->hide();
    else if (CAction* action = LinkedAction(button))
        action->updateLinkButton();
}

CAction* CAction::LinkedAction(const QWidget* button)
{
    const auto* tag = button ? button->findChild<LinkTag*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    CAction* action = tag ? tag->action.data() : nullptr;
    return action && action->m_linkButton == button ? action : nullptr;
}

bool CAction::IsLinkButtonParked(const QWidget* button)
{
    return button && button->property(kParkedProperty).toBool();
}

CActionwithRightIcon::CActionwithRightIcon(QObject* parent) : CActionwithRightIcon({}, {}, parent) {}

CActionwithRightIcon::CActionwithRightIcon(const QIcon& mark, const QString& text, QObject* parent)
    : CAction(mark, text, parent)
{
    setIconVisibleInMenu(false);
}

} // namespace OvixGUIToolkit
