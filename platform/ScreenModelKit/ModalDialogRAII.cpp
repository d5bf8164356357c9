#include "ModalDialogRAII.h"

#include <QApplication>
#include <QToolTip>

namespace ScreenModelKit {

CModalDialogRAII::CModalDialogRAII() : m_pFocusBefore(QApplication::focusWidget())
{
    QToolTip::hideText();
}

CModalDialogRAII::~CModalDialogRAII()
{
    if (m_pFocusBefore && m_pFocusBefore->isVisible())
        m_pFocusBefore->setFocus();
}

} // namespace ScreenModelKit
