// The save-as dialog: asks for a view's name, and whether to overwrite a custom view that already has it.
#pragma once

#include <OvixGUIToolkit/dialogs/BaseDialogWithBottom.h>

#include <QModelIndex>
#include <QPointer>

#include <memory>
#include <string>

class CMainViewModel;
class Ui_CViewNameEdit;

class CViewNameEdit : public OvixGUIToolkit::CBaseDialogWithBottom {
    Q_OBJECT

public:
    explicit CViewNameEdit(const CMainViewModel* viewModel, QWidget* parent = nullptr);
    ~CViewNameEdit() override;

    /// Trimmed; empty until the dialog is accepted.
    QString GetInputName() const { return m_strViewName; }
    /// The view to overwrite; empty for a new one.
    std::string GetCoverGUID() const { return m_coverGuid; }

private:
    void OnSaveViewName();
    QModelIndex findViewIndexByName(const QString& name) const;
    bool mayOverwrite(const QModelIndex& view);

    const QPointer<const CMainViewModel> m_pViewModel;
    QString m_strViewName;
    std::string m_coverGuid;
    const std::unique_ptr<Ui_CViewNameEdit> ui;
};
