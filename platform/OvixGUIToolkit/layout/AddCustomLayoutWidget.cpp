/*
 * Lets the operator draw a window division, name it and store it in a file, or change and delete a
 * stored one. setWidgetMode comes first: it reads the file into m_stored, fills the list from it
 * and settles the mode. The canvas holds the division being edited, the spin boxes replace it with
 * a new grid, and its changed signal keeps the merge and split buttons up to date. save and remove
 * write to the file and, on success, end in finish, which reports the change and asks for the
 * editor to be closed.
 */
#include "AddCustomLayoutWidget.h"

#include "DivisionIcon.h"
#include "ui_AddCustomLayoutWidget.h"

#include <OvixGUIToolkit/dialogs/WarningDlg.h>
#include <OvixGUIToolkit/widgets/ComboBox.h>
#include <OvixGUIToolkit/widgets/RegExpValidator.h>

#include <algorithm>

namespace OvixGUIToolkit {
namespace {

constexpr int kInitialGridLines = 4;
constexpr int kNameLength = 32;

// The lowest unused number wins: with the first and the third taken, the second is returned and
// fills the hole. NoSplit means that all are taken.
SplitTypeData::SplitType firstFreeType(const Divisions& stored)
{
    for (int number = SplitTypeData::FirstCustom; number <= SplitTypeData::LastCustom; ++number) {
        if (const auto type = static_cast<SplitTypeData::SplitType>(number); !stored.count(type))
            return type;
    }
    return SplitTypeData::NoSplit;
}

// The entry of the given type is left out, so that a division can be saved again under its own
// name. The comparison respects case: "Gate" and "gate" may both exist.
bool hasNamesake(const Divisions& stored, SplitTypeData::SplitType type, const QString& name)
{
    return std::any_of(stored.begin(), stored.end(), [&](const auto& other) {
        return IsConfigurableCustomSplitType(other.first) && other.first != type && other.second.name == name;
    });
}

} // namespace

CAddCustomLayoutWidget::CAddCustomLayoutWidget(const QString& customLayoutFile, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::AddCustomLayoutWidget>()), m_file(customLayoutFile)
{
    m_ui->setupUi(this);
    m_ui->nameEdit->setValidator(new CRegExpValidator(kNameLength, this));
    PassOnThePressThatClosesTheList(*m_ui->divisionBox);

    // activated comes only from the operator's choice, so filling the list in setWidgetMode does
    // not set it off.
    connect(m_ui->divisionBox, qOverload<int>(&QComboBox::activated), this,
            &CAddCustomLayoutWidget::showChosenDivision);
    for (QSpinBox* box : {m_ui->rowsBox, m_ui->columnsBox})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &CAddCustomLayoutWidget::resetGrid);
    connect(m_ui->canvas, &CDivisionCanvas::changed, this, &CAddCustomLayoutWidget::updateControls);
    connect(m_ui->nameEdit, &QLineEdit::textChanged, m_ui->errorLabel, &QLabel::clear);
    connect(m_ui->mergeButton, &QPushButton::clicked, m_ui->canvas, &CDivisionCanvas::MergeSelection);
    connect(m_ui->splitButton, &QPushButton::clicked, m_ui->canvas, &CDivisionCanvas::SplitSelection);
    connect(m_ui->deleteButton, &QPushButton::clicked, this, &CAddCustomLayoutWidget::remove);
    connect(m_ui->saveButton, &QPushButton::clicked, this, &CAddCustomLayoutWidget::save);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &CAddCustomLayoutWidget::signalCancelBtnClicked);
}

CAddCustomLayoutWidget::~CAddCustomLayoutWidget() = default;

void CAddCustomLayoutWidget::setWidgetMode(WidgetMode mode)
{
    m_stored = ReadDivisions(m_file);
    m_ui->divisionBox->clear();
    for (const auto& [type, config] : m_stored) {
        if (IsConfigurableCustomSplitType(type))
            m_ui->divisionBox->addItem(GetDivisionIcon(config), config.name, static_cast<int>(type));
    }
    // With nothing to edit, a request for EditMode falls back to AddMode. Otherwise the first
    // entry added has become the current one and is shown below.
    m_mode = m_ui->divisionBox->count() > 0 ? mode : AddMode;
    for (QWidget* control : std::initializer_list<QWidget*>{m_ui->divisionLabel, m_ui->divisionBox, m_ui->deleteButton})
        control->setVisible(m_mode == EditMode);

    if (m_mode == EditMode)
        showChosenDivision();
    else
        showDivision(CLayoutElementConfig::Grid(kInitialGridLines, kInitialGridLines));
    m_ui->nameEdit->setFocus();
}

void CAddCustomLayoutWidget::showDivision(const CLayoutElementConfig& config)
{
    m_ui->nameEdit->setText(config.name);
    m_ui->errorLabel->clear();
    m_ui->rowsBox->setValue(config.rowCount);
    m_ui->columnsBox->setValue(config.columnCount);
    // This must come last. Setting a spin box to a different value runs resetGrid, which puts a
    // plain grid on the canvas; going from 4 by 4 to a stored 3 by 5 does so twice before the
    // stored windows are set here.
    m_ui->canvas->SetDivision(config);
}

void CAddCustomLayoutWidget::showChosenDivision()
{
    // at() throws for an unknown key; the list's entries come from m_stored, so the chosen one is
    // found.
    showDivision(m_stored.at(chosenType()));
}

void CAddCustomLayoutWidget::resetGrid()
{
    // Merges made so far are dropped with the old division, while the name field keeps its text.
    m_ui->canvas->SetDivision(CLayoutElementConfig::Grid(m_ui->rowsBox->value(), m_ui->columnsBox->value()));
}

void CAddCustomLayoutWidget::updateControls()
{
    m_ui->mergeButton->setEnabled(m_ui->canvas->CanMerge());
    m_ui->splitButton->setEnabled(m_ui->canvas->CanSplit());
}

SplitTypeData::SplitType CAddCustomLayoutWidget::chosenType() const
{
    return static_cast<SplitTypeData::SplitType>(m_ui->divisionBox->currentData().toInt());
}

void CAddCustomLayoutWidget::save()
{
    // The editor of another page may have taken a number or a name since this one was opened.
    const Divisions stored = ReadDivisions(m_file);
    const SplitTypeData::SplitType type = m_mode == EditMode ? chosenType() : firstFreeType(stored);
    CLayoutElementConfig config = m_ui->canvas->GetDivision();
    config.name = m_ui->nameEdit->text().trimmed();

    // Storing is the last condition, so the file is written only after the other checks pass, and
    // a failure leaves the editor open with its input. As stored was read before the write, it
    // tells an addition from a change; an edited entry that has since vanished from the file
    // counts as added.
    if (type == SplitTypeData::NoSplit)
        m_ui->errorLabel->setText(tr("NoMoreCustomWindowDivisions"));
    else if (config.name.isEmpty())
        m_ui->errorLabel->setText(tr("TheNameIsRequired"));
    else if (hasNamesake(stored, type, config.name))
        m_ui->errorLabel->setText(tr("ThisNameAlreadyExists"));
    else if (!StoreDivision(m_file, type, config))
        m_ui->errorLabel->setText(tr("SavingTheWindowDivisionFailed"));
    else
        finish(stored.count(type) ? ConfigModified : ConfigAdded, type);
}

void CAddCustomLayoutWidget::remove()
{
    const SplitTypeData::SplitType type = chosenType();
    const QString question = tr("DeleteTheWindowDivision%1").arg(m_ui->divisionBox->currentText());
    if (CWarningDlg::CheckMessageInfo(tr("Delete"), question, this) != CWarningDlg::kConfirmed)
        return;
    if (RemoveDivision(m_file, type))
        finish(ConfigDeleted, type);
    else
        m_ui->errorLabel->setText(tr("SavingTheWindowDivisionFailed"));
}

void CAddCustomLayoutWidget::finish(ConfigChangedType change, SplitTypeData::SplitType type)
{
    // The change is announced before the request to close, so that listeners learn of it first.
    emit SignalConfigChanged(change, type);
    emit signalCancelBtnClicked();
}

} // namespace OvixGUIToolkit
