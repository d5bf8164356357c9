// Plays the operator's part in modal dialogs.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace test {

/// While it lives, every modal dialog that opens is handed to `answer`, once.
class ModalBoxes {
public:
    explicit ModalBoxes(std::function<void(QDialog&)> answer);
    explicit ModalBoxes(QDialog::DialogCode result);

    /// One entry for each dialog so far: its title and the texts of its labels, a line each.
    const QStringList& seen() const { return m_seen; }
    bool saw(const QString& text) const { return !m_seen.filter(text).isEmpty(); }

private:
    void answerNewDialog();

    std::function<void(QDialog&)> m_answer;
    QList<QPointer<QDialog>> m_open;
    QStringList m_seen;
    QTimer m_poll;
};

} // namespace test
