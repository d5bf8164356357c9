// Reads what the operator is told at the bottom right of the screen and in the event list.
#pragma once

#include <QObject>
#include <QStringList>

namespace test {

/// Records from its construction on. A notice is its headline, if it has one, and its text, a line each.
class Notices {
public:
    Notices();

    /// What the operator saw: a notice that arrives while an equal one is on show is not repeated.
    const QStringList& shown() const { return m_shown; }
    const QStringList& events() const { return m_events; }

    /// Whether a notice held the text; tests see translation keys, not their English.
    bool saw(const QString& text) const { return count(text) > 0; }
    /// How many such notices were raised, the merged ones included.
    int count(const QString& text) const;

    /// Forgets what was recorded and takes the notices off the screen.
    void clear();

private:
    QStringList m_raised;
    QStringList m_shown;
    QStringList m_events;
    QObject m_connections;
};

} // namespace test
