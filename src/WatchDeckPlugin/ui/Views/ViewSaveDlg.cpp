/*
 * Draws a balloon-shaped popup and turns a click on the button or Return in the edit into one
 * signal with the chosen mode and the name. The same outline serves as window mask and as painted
 * shape, so the two agree at any size. Changing the choice rewrites the edit, which ties the name
 * shown to the mode.
 */
#include "ViewSaveDlg.h"

#include "ViewNameField.h"
#include "ui_ViewSaveDlg.h"

#include <OvixGUIToolkit/style/ColorManager.h>
#include <OvixGUIToolkit/style/StyleSheet.h>
#include <OvixGUIToolkit/widgets/ComboBox.h>

#include <QPainter>
#include <QStyledItemDelegate>

using namespace OvixGUIToolkit;

namespace WatchDeckPlugin {
namespace {

constexpr int kArrowHeight = 10;

// The arrow hangs below the body at the middle and is twice as wide as it is high. For 200 x 100
// the body ends at y = 90 and the arrow runs from (110, 90) to its tip at (100, 100) and back to
// (90, 90).
QPolygon balloonOutline(const QSize& size)
{
    const int right = size.width();
    const int base = size.height() - kArrowHeight;
    const int tip = size.width() - size.width() / 2;
    return QPolygon({{0, 0},
                     {right, 0},
                     {right, base},
                     {tip + kArrowHeight, base},
                     {tip, size.height()},
                     {tip - kArrowHeight, base},
                     {0, base}});
}

} // namespace

CViewSaveDlg::CViewSaveDlg(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      ui(std::make_unique<Ui_ViewSaveDlg>())
{
    setAttribute(Qt::WA_TranslucentBackground);
    ui->setupUi(this);
    ApplySkin(this);
    // The skin pads the rows of the list, which only a styled delegate draws.
    ui->m_comboxSaveTo->setItemDelegate(new QStyledItemDelegate(ui->m_comboxSaveTo));
    // The entry's index is cast to ViewSaveMode on saving, so the order of these two has to match
    // the enum.
    ui->m_comboxSaveTo->addItems({tr("TheCurrentView"), tr("NewView")});
    // The balloon is a popup itself, which Escape in the open list would close with it.
    PassOnThePressThatClosesTheList(*ui->m_comboxSaveTo);
    AdmitViewNames(*ui->m_lineEditViewName);

    connect(ui->m_btnSave, &QPushButton::clicked, this, &CViewSaveDlg::onSaveBtnClicked);
    connect(ui->m_lineEditViewName, &QLineEdit::returnPressed, this, &CViewSaveDlg::onSaveBtnClicked);
    // Connected after the entries are added, because adding the first one already changes the
    // current index from -1 to 0.
    connect(ui->m_comboxSaveTo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CViewSaveDlg::onComboxIndexChanged);
}

CViewSaveDlg::~CViewSaveDlg() = default;

void CViewSaveDlg::SetSaveMode(ViewSaveMode mode, const QString& viewName)
{
    m_strCurrentViewName = viewName;
    ui->m_comboxSaveTo->setEnabled(mode == CurrentView);
    ui->m_comboxSaveTo->setCurrentIndex(mode);
    // setCurrentIndex() emits nothing when the index stays the same, so the edit is refilled here
    // in any case; otherwise it would keep the previous view's name.
    onComboxIndexChanged(mode);
    ui->m_lineEditViewName->setFocus();
}

// Call it after SetSaveMode(), which replaces the text of the edit.
void CViewSaveDlg::SetTypedName(const QString& name)
{
    ui->m_lineEditViewName->setText(name);
}

// Without a compositing window manager, what is left transparent would show black.
void CViewSaveDlg::resizeEvent(QResizeEvent*)
{
    setMask(balloonOutline(size()));
}

void CViewSaveDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(CColorManager::getCalHeadBgColor());
    painter.setPen(CColorManager::getVideoPopupBorder());
    painter.drawPolygon(balloonOutline(size()));
}

void CViewSaveDlg::onSaveBtnClicked()
{
    const QString name = ui->m_lineEditViewName->text();
    if (name.trimmed().isEmpty()) {
        RefuseViewName(*ui->m_lineEditViewName, tr("TheNameIsRequired"));
        return;
    }
    hide(); // an open popup would keep the mouse from any box that the receiver shows
    emit signalSaveView(static_cast<ViewSaveMode>(ui->m_comboxSaveTo->currentIndex()), name);
}

void CViewSaveDlg::onComboxIndexChanged(int iIndex)
{
    ui->m_lineEditViewName->setText(iIndex == CurrentView ? m_strCurrentViewName : QString());
}

} // namespace WatchDeckPlugin
