// Lets the operator pick the stream types that a camera's menus offer. It only edits the mask; the caller stores it.
#pragma once

#include <OvixGUIToolkit/dialogs/BaseDialogWithBottom.h>

#include <memory>

class QListWidgetItem;

namespace Ui {
class StreamTypeConfigDlg;
}

/// Types are given by their menu index.
class CStreamTypeConfigDlg : public OvixGUIToolkit::CBaseDialogWithBottom {
    Q_OBJECT

public:
    /// The tile of the type in use cannot be toggled.
    CStreamTypeConfigDlg(int typeCount, int selectionMask, int typeInUse, QWidget* parent);
    ~CStreamTypeConfigDlg() override;

    int GetStreamTypeMask() const { return m_selectionMask; }

    /// Also names the automatic change; empty for any other index.
    static QString GetStreamTypeName(int type);

private:
    void initIcons(int typeCount);
    void OnIconClicked(QListWidgetItem* item);
    void OnBtnApply();

    const std::unique_ptr<Ui::StreamTypeConfigDlg> m_ui;
    int m_selectionMask;
    const int m_typeInUse;
};
