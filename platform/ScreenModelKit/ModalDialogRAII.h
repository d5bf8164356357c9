// Held while a modal dialog runs, so that the dialog has the operator to itself.
#pragma once

#include <QPointer>
#include <QWidget>

namespace ScreenModelKit {

// Takes away a tool tip that would float over the dialog, and gives the keyboard focus back afterwards.
class CModalDialogRAII {
public:
    CModalDialogRAII();
    ~CModalDialogRAII();

private:
    Q_DISABLE_COPY_MOVE(CModalDialogRAII)

    QPointer<QWidget> m_pFocusBefore;
};

} // namespace ScreenModelKit
