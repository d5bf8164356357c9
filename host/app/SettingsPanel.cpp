/*
 * Builds a form in which each choice and switch is tied to one setting. What the user picks goes
 * through change() into the configuration, and the control is then set to the value that the
 * configuration holds, so it does not show one that was refused. The toolbar buttons have a widget
 * of their own, whose changes are passed on through the same signal.
 */
#include "SettingsPanel.h"

#include "ToolbarSettings.h"

#include <OvixGUIToolkit/widgets/ComboBox.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace host {
namespace {

constexpr int kMargin = 24;
constexpr int kSpacing = 12;

} // namespace

CSettingsPanel::CSettingsPanel(CVideoSystemConfig& config, CToolbarConfig& toolbar)
    : m_config(config), m_pForm(new QFormLayout)
{
    // A choice is stored as its index, so the order of these lists is part of the saved setting:
    // picking "BMP" stores 1. A new entry belongs at the end.
    addChoice(VideoSetting::ViewScale, tr("Host.PictureScale"),
              {tr("Host.ScaleFill"), "4:3", "16:9", tr("Host.ScaleOriginal")});
    addChoice(VideoSetting::CaptureFormat, tr("Host.SnapshotFormat"), {"JPEG", "BMP"});
    addChoice(VideoSetting::RecordFileFormat, tr("Host.RecordFormat"), {tr("Host.RecordAsStreamed"), "AVI"});
    addSwitch(VideoSetting::RestoreLiveView, tr("Host.RestoreLiveView"));
    addSwitch(VideoSetting::StopHiddenWindows, tr("Host.StopHiddenWindows"));
    addSwitch(VideoSetting::ShowRecordState, tr("Host.ShowRecordState"));
    auto* toolbarButtons = new CToolbarSettings(toolbar);
    connect(toolbarButtons, &CToolbarSettings::changed, this, &CSettingsPanel::changed);
    m_pForm->addRow(tr("Host.ToolbarButtons"), toolbarButtons);

    auto* heading = new QLabel(tr("Host.VideoSettings"));
    heading->setStyleSheet("font-size: 16px; font-weight: bold");
    // The Close button has the reject role, so its click arrives as rejected().
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &CSettingsPanel::closeRequested);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->setSpacing(kSpacing);
    layout->addWidget(heading);
    // The form has no parent until now; this hands it and the widgets in its rows to the panel.
    layout->addLayout(m_pForm);
    layout->addStretch();
    layout->addWidget(buttons);
}

void CSettingsPanel::addChoice(VideoSetting setting, const QString& label, const QStringList& choices)
{
    auto* box = new QComboBox;
    // The skin pads the rows of the list, which only a styled delegate draws.
    box->setItemDelegate(new QStyledItemDelegate(box));
    box->addItems(choices);
    OvixGUIToolkit::PassOnThePressThatClosesTheList(*box);
    box->setCurrentIndex(m_config.value(setting));
    // activated() comes only from the user's choice, so setting the index inside the handler does
    // not call it again.
    connect(box, qOverload<int>(&QComboBox::activated), this,
            [this, box, setting](int index) { box->setCurrentIndex(change(setting, index)); });
    m_pForm->addRow(label, box);
}

void CSettingsPanel::addSwitch(VideoSetting setting, const QString& label)
{
    auto* box = new QCheckBox(label);
    box->setChecked(m_config.value(setting));
    // clicked() is not emitted by setChecked(), so correcting the box here does not start another
    // change.
    connect(box, &QCheckBox::clicked, this, [this, box, setting](bool on) { box->setChecked(change(setting, on)); });
    m_pForm->addRow(box);
}

int CSettingsPanel::change(VideoSetting setting, int value)
{
    if (m_config.set(setting, value))
        emit changed();
    else
        QToolTip::showText(QCursor::pos(), tr("Host.SettingNotSaved"), this);
    // The value is read back, not taken from the argument: if 0 is refused while 1 is held, the
    // caller gets 1 and sets its control back.
    return m_config.value(setting);
}

} // namespace host
