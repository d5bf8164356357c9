/*
 * Shows a popup of buttons, one for each division, in a standard, a wide and a custom section. The
 * constructor builds the fixed sections, and UpdatetCustomLayoutBtns rebuilds the custom one from
 * a file. The map m_entries ties each type to its button and window count; addButton makes an
 * entry, describe fills it, and updateButtonStates derives the mark and the greying from it.
 * Choices leave as signals, and the mark follows when onSetCheckedBtn is called.
 */
#include "SelectCutNum.h"

#include "DivisionIcon.h"
#include "WidgetLayoutMgr.h"

#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/core/Text.h>
#include <OvixGUIToolkit/widgets/DragableToolButton.h>

#include <QGridLayout>
#include <QLabel>

namespace OvixGUIToolkit {
namespace {

using Split = SplitTypeData;

constexpr Split::SplitType kStandard[] = {Split::Split1,  Split::Split4,  Split::Split6,  Split::Split8,
                                          Split::Split9,  Split::Split13, Split::Split16, Split::Split25,
                                          Split::Split32, Split::Split36, Split::Split64};
constexpr Split::SplitType kWide[] = {Split::Wide4,  Split::Wide6,  Split::Wide7,  Split::Wide9, Split::Wide12,
                                      Split::Wide16, Split::Wide24, Split::Wide36, Split::Wide48};

constexpr int kButtonsPerRow = 6;
// The numbers 201 to 205 give 5 slots.
constexpr int kCustomSlots = Split::LastCustom - Split::FirstCustom + 1;
constexpr QSize kButtonSize(56, 60);
constexpr QSize kIconSize(31, 31);
constexpr int kCaptionMargin = 6;

} // namespace

CSelectCutNum::CSelectCutNum(const CWidgetLayoutMgr* layoutMgr, QWidget* parent)
    : QFrame(parent, Qt::Popup), m_layoutMgr(layoutMgr)
{
    // Else the click that closes the popup would reach the button that opened it, and open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    // Must be installed before the first addSection, which fetches it through layout() and casts
    // it back.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 12);
    column->setSpacing(2);
    // Makes the popup follow its contents as custom buttons come and go.
    column->setSizeConstraint(QLayout::SetFixedSize);

    QGridLayout* standard = addSection(tr("StandardWindowDivision"));
    for (const SplitType type : kStandard)
        addButton(standard, type);
    QGridLayout* wide = addSection(tr("WideWindowDivision"));
    for (const SplitType type : kWide)
        addButton(wide, type);

    // Both buttons are made before their section, since addSection puts them into its heading.
    m_addButton = makeEditButton(":/OvixGUIToolkit/CutWnd/Images/CutWnd/Add.svg", tr("AddCustomWindowDivision"), true);
    m_editButton =
        makeEditButton(":/OvixGUIToolkit/CutWnd/Images/CutWnd/Edit.svg", tr("EditCustomWindowDivision"), false);
    // There is nothing to edit until UpdatetCustomLayoutBtns has found a custom division.
    m_editButton->setEnabled(false);
    m_customSection = addSection(tr("CustomWindowDivision"), {m_addButton, m_editButton});
    UpdateBtnText();
}

QVector<SplitTypeData::SplitType> CSelectCutNum::GetSupportSplitType()
{
    return QVector<SplitType>(std::begin(kStandard), std::end(kStandard))
           + QVector<SplitType>(std::begin(kWide), std::end(kWide));
}

void CSelectCutNum::UpdatetCustomLayoutBtns(const QString& customLayoutFile)
{
    // The map is sorted by number and the built-in types end at 108, so everything from 201 on is
    // a custom button.
    const auto firstCustom = m_entries.lower_bound(Split::FirstCustom);
    // Deleting a button also takes it out of the grid, so the count of the section falls back to 0
    // and addButton fills it from the first place again.
    for (auto entry = firstCustom; entry != m_entries.end(); ++entry)
        delete entry->second.button;
    m_entries.erase(firstCustom, m_entries.end());

    for (const auto& [type, config] : ReadDivisions(customLayoutFile)) {
        if (IsConfigurableCustomSplitType(type)) {
            addButton(m_customSection, type);
            describe(type, config);
        }
    }
    m_addButton->setEnabled(m_customSection->count() < kCustomSlots);
    m_editButton->setEnabled(m_customSection->count() > 0);
    updateButtonStates();
    // Settles the new size at once instead of waiting for the event loop.
    layout()->activate();
}

void CSelectCutNum::UpdateBtnText()
{
    // The pointer is not null here: the manager starts with a copy of the built-in divisions,
    // which include each of these types, and reloading erases custom ones alone.
    for (const SplitType type : GetSupportSplitType())
        describe(type, *m_layoutMgr->GetLayoutElementConfig(type));
    updateButtonStates();
}

void CSelectCutNum::SetMaxWndNum(int count)
{
    m_maxWindows = count;
    updateButtonStates();
}

QToolButton* CSelectCutNum::GetButton(SplitType type) const
{
    const auto entry = m_entries.find(type);
    return entry == m_entries.end() ? nullptr : entry->second.button;
}

void CSelectCutNum::onSetCheckedBtn(SplitType type)
{
    m_checked = type;
    updateButtonStates();
}

void CSelectCutNum::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    emit SignalHide();
}

QGridLayout* CSelectCutNum::addSection(const QString& title, const QList<QWidget*>& tools)
{
    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(title, this), 1);
    for (QWidget* tool : tools)
        heading->addWidget(tool);
    auto* section = new QGridLayout;
    // The stretch lies in the column after the last button, so a row that is not full stays packed
    // to the left.
    section->setColumnStretch(kButtonsPerRow, 1);

    auto* column = static_cast<QVBoxLayout*>(layout());
    column->addLayout(heading);
    column->addLayout(section);
    return section;
}

QToolButton* CSelectCutNum::makeEditButton(const QString& iconPath, const QString& toolTip, bool addMode)
{
    auto* button = new QToolButton(this);
    button->setObjectName(addMode ? "addCustomButton" : "editCustomButton");
    button->setIcon(SharedIcon(iconPath));
    button->setToolTip(toolTip);
    // Hides first, so that the popup is already gone when a receiver opens something of its own.
    connect(button, &QToolButton::clicked, this, [this, addMode] {
        hide();
        emit SignalClickedEditCustomBtn(addMode);
    });
    return button;
}

// Needs a call of describe afterwards: until then the button has no icon or text, and its window
// count of 0 would never grey it out.
void CSelectCutNum::addButton(QGridLayout* section, SplitType type)
{
    auto* button = new CDragableToolButton(this);
    button->setCheckable(true);
    button->setFixedSize(kButtonSize);
    button->setIconSize(kIconSize);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->SetDragProperty("iSplitType", static_cast<int>(type));
    // A click toggles a checkable button by itself, so updateButtonStates has to put the old mark
    // back.
    connect(button, &QToolButton::clicked, this, [this, type] {
        // The mark moves only when the page reports that it shows the division.
        updateButtonStates();
        hide();
        emit SignalClickedBtn(type);
    });
    connect(button, &CDragableToolButton::signalDragging, this, &CSelectCutNum::siganlBtnMove);
    connect(button, &CDragableToolButton::signalDragout, this, &QWidget::hide);
    // The count is taken before the button is added: with 7 buttons present, the eighth goes to
    // row 1, column 1.
    section->addWidget(button, section->count() / kButtonsPerRow, section->count() % kButtonsPerRow);
    // A child that is added to a visible parent stays hidden until it is shown.
    button->show();
    m_entries[type].button = button;
}

// Requires the entry to have its button already, as the index operator would create one with a
// null pointer.
void CSelectCutNum::describe(SplitType type, const CLayoutElementConfig& config)
{
    Entry& entry = m_entries[type];
    entry.windowCount = config.GetWndCount();
    entry.button->setIcon(GetDivisionIcon(config));
    // A standard division is known by its number of windows; a custom one by the name that the operator gave it,
    // for two of them may have the same number, and one may have that of a standard division.
    const QString name = WithoutDirectionOverrides(config.name);
    // The name is cut to 56 - 6 = 50 pixels before its ampersands are doubled, so the width is
    // measured on the text as it is seen and no doubled pair is cut in two. A blank name falls
    // back to the number of windows.
    const QString caption = IsCustomSplitType(type) && !name.trimmed().isEmpty()
                                ? entry.button->fontMetrics().elidedText(name.simplified(), Qt::ElideRight,
                                                                         kButtonSize.width() - kCaptionMargin)
                                : QString::number(entry.windowCount);
    // An ampersand would mark a shortcut key and vanish.
    entry.button->setText(QString(caption).replace('&', QStringLiteral("&&")));
    entry.button->setToolTip(AsPlainRichText(name));
}

// Safe to repeat, as setChecked does not emit clicked. A checked type without a button leaves all
// buttons unmarked.
void CSelectCutNum::updateButtonStates()
{
    for (const auto& [type, entry] : m_entries) {
        entry.button->setChecked(type == m_checked);
        entry.button->setEnabled(entry.windowCount <= m_maxWindows);
    }
}

} // namespace OvixGUIToolkit
