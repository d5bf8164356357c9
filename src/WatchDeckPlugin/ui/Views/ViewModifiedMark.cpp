/*
 * Tracks whether the current custom view differs from its stored form and shows this in several
 * places at once: the save button, the label beside it, the view's entry in the tree and a
 * one-time balloon. UpdateViewModifiedState compares and sets the marks, and Clear takes them
 * back. Whether the balloon has been shown is kept in an ini file, so it survives a restart.
 */
#include "ViewModifiedMark.h"

#include <OvixGUIToolkit/widgets/BubbleTip.h>
#include <UtilityKit/UserDataPath.h>
#include <WatchDeckPlugin/controller/LiveView/MainViewController.h>
#include <WatchDeckPlugin/ui/Views/ViewEditBaseFrame.h>
#include <viewmodels/MainViewModel.h>

#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QStyle>
#include <QToolButton>

namespace WatchDeckPlugin {
namespace {

constexpr char kFirstViewChanged[] = "CustomConfig/FirstViewChanged";
constexpr int kTipDistance = 10;
constexpr int kMaxNameWidth = 140;

QString customConfigFile()
{
    return QString::fromStdString(utilkitlib::CUserDataPath::Instance()->componentPath() + "CustomConfig.ini");
}

// A key is the group, "/" and the key's name. False, with the value untouched, while the file does not exist.
bool ReadCustomConfig(QVariant& value, const std::string& key)
{
    if (!QFile::exists(customConfigFile()))
        return false;
    value = QSettings(customConfigFile(), QSettings::IniFormat).value(QString::fromStdString(key));
    return true;
}

// The first write makes the file.
bool WriteCustomConfig(const std::string& key, const QVariant& value)
{
    QSettings(customConfigFile(), QSettings::IniFormat).setValue(QString::fromStdString(key), value);
    return true;
}

} // namespace

CViewModifiedMark::CViewModifiedMark(const PageContext& context, const Widgets& widgets)
    : m_context(context), m_ui(widgets), m_pBubbleTip(new OvixGUIToolkit::CBubbleTip(&context.page))
{
    QObject::connect(m_pBubbleTip, &OvixGUIToolkit::CBubbleTip::signalKnow, m_pBubbleTip, &QWidget::hide);
}

void CViewModifiedMark::UpdateViewModifiedState()
{
    CMainViewController& controller = m_context.currentController();
    const QModelIndex view = controller.GetCurrentViewIndex();
    // Only custom views can be marked as modified; for anything else the current marks stay as
    // they are.
    if (ScreenModelKit::nodeTypeOf(view) != ScreenModelKit::NodeType::CustomViewNode)
        return;
    // Changes that were undone by hand also end here, so the mark goes away without a save.
    if (!controller.IsViewModified(view)) {
        Clear();
        return;
    }

    showSaveTipOnce();
    m_ui.m_pViewEditFullLabel->SetSaveBtnEnabled(true);
    m_bViewModified = true;
    m_context.viewsModel()->SetEditing(view, true);
    SetViewModifiedTip(true, view.data(ScreenModelKit::ItemRole::ViewNameRole).toString());
}

void CViewModifiedMark::Clear()
{
    m_bViewModified = false;
    HideSaveTip();
    if (CMainViewModel* views = m_context.viewsModel())
        views->SetEditing(m_context.currentController().GetCurrentViewIndex(), false);
    SetViewModifiedTip(false, {});
}

void CViewModifiedMark::InviteToSave()
{
    // Only the look of the button changes. m_bViewModified stays as it was, so the invitation
    // alone does not count as a change.
    if (!m_context.currentController().IsCurrentViewCustom())
        highlightSaveButton(true);
}

void CViewModifiedMark::HideSaveTip()
{
    m_pBubbleTip->hide();
}

void CViewModifiedMark::PlaceSaveTip()
{
    const QWidget* button = m_ui.m_pBtnViewSave;
    // Centres the balloon above the button with a gap of 10 pixels: a balloon 60 high starts 70
    // above the button's top edge.
    m_pBubbleTip->move(
        button->mapToGlobal({button->width() / 2 - m_pBubbleTip->width() / 2, -m_pBubbleTip->height() - kTipDistance}));
}

void CViewModifiedMark::SetViewModifiedTip(bool modified, const QString& viewName)
{
    QLabel* label = m_ui.m_pLabelViewSaveTip;
    if (modified) {
        // The middle of a long name is cut out once it exceeds 140 pixels, so that names differing
        // only at their start or end can still be told apart.
        const QString name = label->fontMetrics().elidedText(viewName, Qt::ElideMiddle, kMaxNameWidth);
        label->setText(tr("Ovix-Zentor_Client.f895ff36b113421997f3603f54130d2e.name") + '"' + name + '"');
    } else {
        label->clear();
    }
    highlightSaveButton(modified);
}

// The skin tells the two looks apart by the button's name.
void CViewModifiedMark::highlightSaveButton(bool highlighted)
{
    QWidget* button = m_ui.m_pBtnViewSave;
    const QString name = highlighted ? "m_pBtnViewSaveEx" : "m_pBtnViewSave";
    // Restyling is skipped when the look is already right, as this runs on each update of the
    // mark.
    if (button->objectName() == name)
        return;
    button->setObjectName(name);
    // Qt doesn't apply style sheet rules again when an object name changes; without this pair the
    // button would keep its old look.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
}

void CViewModifiedMark::showSaveTipOnce()
{
    // Once per installation: a missing file counts as a tip not yet shown.
    QVariant firstChange;
    // Once the file exists, its value decides. After the first tip it holds false, and a file
    // without the key gives an invalid value, which counts as not due either.
    const bool due =
        !ReadCustomConfig(firstChange, kFirstViewChanged) || (firstChange.canConvert<bool>() && firstChange.toBool());
    if (!due || m_pBubbleTip->isVisible())
        return;

    m_pBubbleTip->setTipInfo(tr("ClickTheSaveButtonToSaveTheCurrentView"));
    PlaceSaveTip();
    m_pBubbleTip->show();
    // Stored as soon as the tip is shown, without waiting for the operator to dismiss it.
    WriteCustomConfig(kFirstViewChanged, false);
}

} // namespace WatchDeckPlugin
