// Menu entries that can also drive a toolbar button.
#pragma once

#include <QAction>
#include <QPointer>
#include <QToolButton>

namespace OvixGUIToolkit {

class CAction : public QAction {
    Q_OBJECT

public:
    using QAction::QAction;

    /// The button triggers the action and follows its text and states, but has an icon of its own.
    void SetLinkButton(QToolButton* button);
    void setLinkButtonIcon(const QIcon& icon);

private:
    void updateLinkButton();

    QPointer<QToolButton> m_linkButton;
    QIcon m_linkButtonIcon;
};

/// An entry whose icon is a mark that a CMenu draws at the right edge while the entry is checked.
class CActionwithRightIcon : public CAction {
    Q_OBJECT

public:
    explicit CActionwithRightIcon(QObject* parent = nullptr);
    CActionwithRightIcon(const QIcon& mark, const QString& text, QObject* parent = nullptr);

    void setHidden(bool hidden) { setVisible(!hidden); }
};

} // namespace OvixGUIToolkit
