// The entries of one sub-menu that carry a check mark, each known by a number.
#pragma once

#include <QList>

#include <map>

class QAction;
class QActionGroup;
class QObject;

namespace OvixPlayWindow {

/// An operation on a number that has no entry does nothing.
class CCheckEntries {
public:
    enum Choice { AnyNumber, OnlyOne };

    explicit CCheckEntries(Choice choice) : m_choice(choice) {}

    bool isEmpty() const { return m_entries.empty(); }
    QAction* add(int number, const QString& text, QObject* parent);
    QList<QAction*> actions() const;

    void setChecked(int number, bool checked);
    void setVisible(int number, bool visible);
    void setText(int number, const QString& text);

private:
    QAction* find(int number) const;

    const Choice m_choice;
    QActionGroup* m_pGroup = nullptr;
    std::map<int, QAction*> m_entries;
};

} // namespace OvixPlayWindow
