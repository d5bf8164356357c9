/*
 * Keeps the list of selectable times, the chosen index and the times remembered per key in step.
 * Preset presses, steps to a neighbouring time, accepted custom times and restored entries end in
 * SetCycleTime, which alone changes index and mode, emits the seconds and remembers them. The list
 * holds the six presets and, behind them, at most one custom time. A choice made in the picker
 * hides it and emits SignalHide.
 */
#include "CycleConfigWidget.h"

#include "EditCustomTimeDialog.h"

#include <ScreenModelKit/ModalDialogRAII.h>

#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr QSize kPickerSize{180, 233};
constexpr QSize kWideButton{180, 32};
constexpr QSize kCustomTimeButton{120, 32};
constexpr QSize kSmallButton{24, 24};
constexpr int kDefaultTime = 20;
// Equals the number of presets, because the custom time sits right behind them in the time list; a
// seventh preset would move it to 7.
constexpr int kCustomIndex = 6;

// The dwell time and its label are separate: the entry of 180 seconds puts 3 into "%1m" and so
// reads 3m when untranslated.
struct PresetButton {
    const char* objectName;
    int seconds;
    const char* format;
    int shown;
};

// Must stay in ascending order for presetIndexFor. onSetCycleTime pairs each entry with the button
// at the same position.
constexpr PresetButton kPresets[] = {
    {"m_pBtn5", 5, QT_TRANSLATE_NOOP("CCycleConfigWidget", "%1s"), 5},
    {"m_pBtn20", 20, QT_TRANSLATE_NOOP("CCycleConfigWidget", "%1s"), 20},
    {"m_pBtn40", 40, QT_TRANSLATE_NOOP("CCycleConfigWidget", "%1s"), 40},
    {"m_pBtn60", 60, QT_TRANSLATE_NOOP("CCycleConfigWidget", "%1m"), 1},
    {"m_pBtn180", 180, QT_TRANSLATE_NOOP("CCycleConfigWidget", "%1m"), 3},
    {"m_pBtn300", 300, QT_TRANSLATE_NOOP("CCycleConfigWidget", "%1m"), 5},
};

// The largest preset that the seconds reach; below the second preset the first.
int presetIndexFor(unsigned int seconds)
{
    // Searching from the top, 50 misses 300, 180 and 60 and stops at 40, index 2. Index 0 is not
    // tested, so 3 seconds still give the 5-second preset.
    for (int index = static_cast<int>(std::size(kPresets)) - 1; index > 0; --index)
        if (seconds >= static_cast<unsigned int>(kPresets[index].seconds))
            return index;
    return 0;
}

QString customTimeText(int seconds)
{
    return QString::number(seconds) + CCycleConfigWidget::tr("Seconds");
}

} // namespace

CCycleConfigWidget::CCycleConfigWidget(QWidget* parent) : QFrame(parent)
{
    buildForm();
    // Qt::Dialog makes the picker a window of its own despite its parent, so that it gains and
    // loses activation separately, which event() relies on.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // The time list is still empty here, which works because the preset branch does not touch it;
    // a custom time would become its first entry.
    SetCycleTime(kDefaultTime, Preset, kGeneralKey);
    // Hidden before the size is fixed, since a layout reserves no room for hidden widgets: only
    // one of the two custom rows counts.
    m_pBtnCustomTime->hide();
    m_pBtnEdit->hide();
    m_pBtnDelete->hide();
    // The buttons and the margins around them take a little more than the picker's usual size, and they are not to be
    // cut. A custom time takes the place of its button, so that the size holds in both states.
    setFixedSize(kPickerSize.expandedTo(layout()->totalMinimumSize()));
    for (const PresetButton& preset : kPresets)
        m_timeList.push_back(preset.seconds);
}

void CCycleConfigWidget::buildForm()
{
    if (objectName().isEmpty())
        setObjectName("CCycleConfigWidget");
    setWindowTitle("CCycleConfigWidget");
    setStyleSheet({});
    auto* grid = new QGridLayout(this);
    grid->setObjectName("gridLayout");
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(0);
    grid->setContentsMargins(4, 4, 4, 4);

    auto makeButton = [this](const char* name, const QString& text, QSize size) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        button->setFixedSize(size);
        return button;
    };
    int row = 0;
    for (const PresetButton& preset : kPresets) {
        QPushButton* button = makeButton(preset.objectName, tr(preset.format).arg(preset.shown), kWideButton);
        connect(button, &QPushButton::clicked, this, &CCycleConfigWidget::onSetCycleTime);
        m_presetButtons.push_back(button);
        grid->addWidget(button, row++, 0, 1, 3);
    }
    auto* line = new QFrame(this);
    line->setObjectName("line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedWidth(kWideButton.width());
    grid->addWidget(line, row++, 0, 1, 3);

    m_pBtnCustom = makeButton("m_pBtnCustom", tr("CustomDwellTime"), kWideButton);
    grid->addWidget(m_pBtnCustom, row++, 0, 1, 3);
    m_pBtnCustomTime = makeButton("m_pBtnCustomTime", tr("%1s").arg(kDefaultTime), kCustomTimeButton);
    // The time, edit and delete buttons share this row: 120 + 24 + 24 and two gaps of 4 make 176,
    // within the 180 of the wide rows.
    grid->addWidget(m_pBtnCustomTime, row, 0);
    m_pBtnEdit = new QToolButton(this);
    m_pBtnEdit->setObjectName("m_pBtnEdit");
    m_pBtnEdit->setFixedSize(kSmallButton);
    grid->addWidget(m_pBtnEdit, row, 1);
    m_pBtnDelete = new QToolButton(this);
    m_pBtnDelete->setObjectName("m_pBtnDelete");
    m_pBtnDelete->setFixedSize(kSmallButton);
    grid->addWidget(m_pBtnDelete, row, 2);

    connect(m_pBtnCustomTime, &QPushButton::clicked, this, &CCycleConfigWidget::onSetCycleTime);
    connect(m_pBtnCustom, &QPushButton::clicked, this, &CCycleConfigWidget::onEditCustomCycleTime);
    connect(m_pBtnEdit, &QToolButton::clicked, this, &CCycleConfigWidget::onEditCustomCycleTime);
    connect(m_pBtnDelete, &QToolButton::clicked, this, &CCycleConfigWidget::onDeleteCustomCycleTime);
}

// The key decides only where the time is remembered; current time, index and mode change whatever
// it is. A preset call with 50 makes 40 the current time, yet emits and remembers 50.
void CCycleConfigWidget::SetCycleTime(unsigned int seconds, int mode, int key)
{
    if (mode == FromGeneral)
        mode = m_remembered[kGeneralKey].preset ? Preset : Custom;
    m_mode = mode;
    if (m_mode == Preset) {
        m_currentIndex = presetIndexFor(seconds);
        m_currentTime = kPresets[m_currentIndex].seconds;
    } else {
        m_pBtnCustomTime->setText(customTimeText(static_cast<int>(seconds)));
        m_customTime = static_cast<int>(seconds);
        m_currentTime = m_customTime;
        // The old custom entry goes before the new one is added, so that the new time lands at
        // kCustomIndex and the list stays at seven entries.
        dropCustomEntry();
        m_timeList.push_back(m_customTime);
        m_currentIndex = kCustomIndex;
    }
    // Current time and index are already set, so a directly connected slot reads the new values;
    // the remembered entry is still the old one.
    emit SignalChangeCycleTime(static_cast<int>(seconds));
    m_remembered[key] = {m_mode == Preset, static_cast<int>(seconds)};
}

int CCycleConfigWidget::GetCycleMode(int) const
{
    return m_mode;
}

void CCycleConfigWidget::SaveCurrentCycleTime()
{
    // Stores the time in effect, not the one asked for: after a preset call with 50, the general
    // entry changes here from 50 to 40.
    m_remembered[kGeneralKey] = {m_mode == Preset, m_currentTime};
    hidePicker();
}

void CCycleConfigWidget::ApplySavedCycleTime(int key)
{
    // Because erasing comes first, passing kGeneralKey removes the very entry to be applied, and
    // the current time stays as it is.
    m_remembered.erase(key);
    const auto general = m_remembered.find(kGeneralKey);
    if (general != m_remembered.end()) {
        const Remembered entry = general->second;
        SetCycleTime(static_cast<unsigned int>(entry.seconds), entry.preset ? Preset : Custom, kGeneralKey);
    }
}

void CCycleConfigWidget::ResetSavedCycleTime()
{
    // Copied before the map is replaced; with no general entry yet, the lookup supplies the
    // default, a preset of 20 seconds.
    const Remembered general = m_remembered[kGeneralKey];
    m_remembered = {{kGeneralKey, general}};
}

void CCycleConfigWidget::SelectPrevTime()
{
    if (m_currentIndex > 0)
        selectIndex(m_currentIndex - 1);
}

void CCycleConfigWidget::SelectNextTime()
{
    // Without a custom time the list ends at index 5, 300 seconds; with one, a further step
    // reaches index 6.
    if (m_currentIndex < static_cast<int>(m_timeList.size()) - 1)
        selectIndex(m_currentIndex + 1);
}

void CCycleConfigWidget::selectIndex(int index)
{
    SetCycleTime(static_cast<unsigned int>(m_timeList.at(static_cast<std::size_t>(index))),
                 index == kCustomIndex ? Custom : Preset, kGeneralKey);
}

void CCycleConfigWidget::SetButtonsEnabled(bool, bool enabled)
{
    for (QPushButton* button : m_presetButtons)
        button->setEnabled(enabled);
    for (QWidget* button : std::initializer_list<QWidget*>{m_pBtnCustom, m_pBtnCustomTime, m_pBtnEdit, m_pBtnDelete})
        button->setEnabled(enabled);
}

bool CCycleConfigWidget::event(QEvent* e)
{
    if (e->type() != QEvent::ActivationChange)
        return QFrame::event(e);
    const QWidget* parent = parentWidget();
    // When activation is lost with the cursor over the parent, the picker stays open; elsewhere
    // the current time is saved and the picker closes.
    if (!isActiveWindow() && parent && !parent->rect().contains(parent->mapFromGlobal(QCursor::pos())))
        SaveCurrentCycleTime();
    return true;
}

void CCycleConfigWidget::onSetCycleTime()
{
    // sender() is set only while a signal is being delivered, so this must run as a slot and not
    // be called directly.
    const QObject* button = sender();
    for (std::size_t index = 0; index < m_presetButtons.size(); ++index)
        if (button == m_presetButtons[index])
            SetCycleTime(static_cast<unsigned int>(kPresets[index].seconds), Preset, kGeneralKey);
    if (button == m_pBtnCustomTime)
        SetCycleTime(static_cast<unsigned int>(m_customTime), Custom, kGeneralKey);
    hidePicker();
}

void CCycleConfigWidget::onEditCustomCycleTime()
{
    // The list keeps its custom entry until a new time is accepted: a cancel leaves the choice as it was, so the
    // current index never points past the list's end.
    CEditCustomTimeDialog dialog(parentWidget());
    dialog.SetTime(m_customTime);
    int result = 0;
    {
        // The inner block ends this object's life as soon as the dialog returns, before
        // SetCycleTime emits the new time.
        const ScreenModelKit::CModalDialogRAII modal;
        result = dialog.exec();
    }
    if (result == QDialog::Accepted) {
        m_customTime = dialog.GetTime();
        SetCycleTime(static_cast<unsigned int>(m_customTime), Custom, kGeneralKey);
        m_pBtnCustom->hide();
        m_pBtnCustomTime->show();
        m_pBtnEdit->show();
        m_pBtnDelete->show();
    }
    hidePicker();
}

void CCycleConfigWidget::onDeleteCustomCycleTime()
{
    if (m_timeList.size() > std::size(kPresets)) {
        dropCustomEntry();
        // With the custom entry gone, index 6 would lie past the end of the list, so the choice
        // falls back to 20 seconds. A chosen preset stays.
        if (m_currentIndex == kCustomIndex)
            SetCycleTime(kDefaultTime, Preset, kGeneralKey);
    }
    m_pBtnCustom->show();
    m_pBtnCustomTime->hide();
    m_pBtnCustomTime->setText(customTimeText(kDefaultTime));
    m_pBtnEdit->hide();
    m_pBtnDelete->hide();
    m_customTime = kDefaultTime;
}

void CCycleConfigWidget::dropCustomEntry()
{
    if (m_timeList.size() > std::size(kPresets))
        m_timeList.pop_back();
}

void CCycleConfigWidget::hidePicker()
{
    hide();
    emit SignalHide();
}
