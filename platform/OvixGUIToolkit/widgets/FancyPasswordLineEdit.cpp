#include "FancyPasswordLineEdit.h"

#include <QContextMenuEvent>

namespace OvixGUIToolkit {

// Qt itself refuses to copy or drag the text of a field that echoes a password.
CFancyPasswordLineEdit::CFancyPasswordLineEdit(QWidget* parent) : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
}

// Its menu would offer to copy, which does nothing here; it is left out.
void CFancyPasswordLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    event->ignore();
}

} // namespace OvixGUIToolkit
