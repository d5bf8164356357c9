// Menu entries that can also drive a toolbar button.
#pragma once

#include <QAction>
#include <QPointer>
#include <QToolButton>
#include <QVariant>

#include <map>

namespace OvixGUIToolkit {

/// Values that a caller files under keys of its own, as a menu files the number of each entry.
class CMultiPairData {
public:
    void SetData(int key, const QVariant& value) { m_values[key] = value; }
    /// Invalid for a key that holds nothing.
    QVariant GetData(int key) const;
    bool Contains(int key) const { return m_values.count(key) != 0; }

private:
    std::map<int, QVariant> m_values;
};

class CAction : public QAction {
    Q_OBJECT

public:
    using QAction::QAction;

    CMultiPairData& PairData() { return m_pairData; }
    const CMultiPairData& PairData() const { return m_pairData; }

    /// The button triggers the action and follows its text and states, but has an icon of its own.
    void SetLinkButton(QToolButton* button);
    void setLinkButtonIcon(const QIcon& icon);

    /// A toolbar that has no room or no place for a linked button parks it: it stays hidden, whatever its action
    /// shows, until the toolbar places it again. A button that no toolbar has parked follows its action.
    static void SetLinkButtonParked(QWidget* button, bool parked);
    static bool IsLinkButtonParked(const QWidget* button);
    /// The action that a button is linked to; null for a button that is not.
    static CAction* LinkedAction(const QWidget* button);

private:
    void updateLinkButton();

    CMultiPairData m_pairData;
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

// Lists of these are the options that a table cell's editor offers (CTableDelegate).
Q_DECLARE_METATYPE(OvixGUIToolkit::CMultiPairData)
