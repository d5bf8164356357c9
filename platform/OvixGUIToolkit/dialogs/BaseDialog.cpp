#include "BaseDialog.h"

#include "FancyTitle.h"

#include <OvixGUIToolkit/style/StyleSheet.h>
#include <OvixGUIToolkit/widgets/Label.h>

#include <QBackingStore>
#include <QBoxLayout>
#include <QToolButton>
#include <QWindow>

namespace OvixGUIToolkit {
namespace {

constexpr int kTitleHeight = 40;

} // namespace

CBaseDialog::CBaseDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_closeButton(new QToolButton(this)),
      m_content(new QWidget(this))
{
    ApplySkin(this);
    auto* titleBar = new CFancyTitle(this);
    titleBar->setObjectName("dialogTitleBar");
    titleBar->setFixedHeight(kTitleHeight);
    auto* title = new CLabel(titleBar);
    connect(this, &QWidget::windowTitleChanged, title, &QLabel::setText);
    DressCloseButton(m_closeButton);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);

    auto* titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(16, 0, 8, 0);
    titleRow->addWidget(title, 1);
    titleRow->addWidget(m_closeButton);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    column->addWidget(titleBar);
    column->addWidget(m_content, 1);
}

void CBaseDialog::SetCloseBtnVisible(bool visible)
{
    m_closeButton->setVisible(visible);
}

// Qt centres a dialog in its show event, when its window already exists; the move then races the window manager
// taking the window in, and under a manager that frames it without a border Qt may be left believing that the dialog
// stands at the screen's corner, so that what it places by the dialog (a drop-down list, a tip) lands there. A dialog
// whose window is made in its place never moves before it is mapped.
void CBaseDialog::setVisible(bool visible)
{
    const bool placeFirst = visible && !testAttribute(Qt::WA_WState_Created) && !testAttribute(Qt::WA_Moved);
    if (placeFirst) {
        ensurePolished();
        if (!testAttribute(Qt::WA_Resized))
            adjustSize();
        adjustPosition(parentWidget());
    }
    QDialog::setVisible(visible);
    // As Qt does, so that the dialog is centred again when it is shown again.
    if (placeFirst)
        setAttribute(Qt::WA_Moved, false);
}

// Qt ties a dialog to its parent's window only once, and the parent may since have gone to or from full screen.
void CBaseDialog::showEvent(QShowEvent* event)
{
    if (parentWidget() && windowHandle())
        windowHandle()->setTransientParent(parentWidget()->window()->windowHandle());
    QDialog::showEvent(event);
}

// Every play window keeps dialogs of its own for later, and each would keep its pixels meanwhile. Qt grows the store
// again.
void CBaseDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (QBackingStore* pixels = backingStore())
        pixels->resize({1, 1});
}

} // namespace OvixGUIToolkit
