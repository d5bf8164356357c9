/*
 * Checks every 5 ms for an active modal dialog, records the texts of a new one and queues the
 * answer to it. The timer also fires inside the dialog's own exec() loop, so a test blocked there
 * still gets its answer.
 */
#include "ModalBoxes.h"

#include <QApplication>
#include <QLabel>

namespace test {

ModalBoxes::ModalBoxes(std::function<void(QDialog&)> answer) : m_answer(std::move(answer))
{
    QObject::connect(&m_poll, &QTimer::timeout, [this] { answerNewDialog(); });
    m_poll.start(std::chrono::milliseconds(5));
}

ModalBoxes::ModalBoxes(QDialog::DialogCode result) : ModalBoxes([result](QDialog& dialog) { dialog.done(result); }) {}

void ModalBoxes::answerNewDialog()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // An outer dialog becomes active again once an inner one closes; being listed still, it is not
    // answered twice.
    if (!dialog || m_open.contains(dialog))
        return;
    m_open.append(dialog);
    // Once finished, the same object may open again and counts as new.
    QObject::connect(dialog, &QDialog::finished, &m_poll, [this, dialog] { m_open.removeAll(dialog); });

    QStringList texts{dialog->windowTitle()};
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        texts.append(label->text());
    m_seen.append(texts.join('\n'));

    // The answer may open another dialog, and a timer does not fire inside its own handler.
    QTimer::singleShot(0, dialog, [answer = m_answer, dialog] { answer(*dialog); });
}

} // namespace test
