// Asks for the name of a new preset or, for a fisheye view, for the number under which its present view is kept.
#pragma once

#include <OvixGUIToolkit/dialogs/BaseDialogWithBottom.h>

#include <memory>

namespace Ui {
class CInputPresetInfoClass;
}

namespace OvixPlayWindow {

/// Confirming reports the input by ClickedOKSig and leaves the dialog open: its owner closes it once the preset is
/// kept, and leaves it open when the name is refused.
class CInputPresetInfoDlg : public OvixGUIToolkit::CBaseDialogWithBottom {
    Q_OBJECT

public:
    static constexpr int kPresetNumbers = 256;

    /// A fisheye dialog asks for the number, any other for the name.
    CInputPresetInfoDlg(QWidget* parent, bool fishEye);
    ~CInputPresetInfoDlg() override;

    /// Without surrounding blanks.
    QString GetPresetName() const;
    virtual void SetPresetName(const QString& name);
    void SetNameMaxLength(int length);

signals:
    void ClickedOKSig(QString strPresetName, int iPresert, QPoint Editpoint);

public slots:
    void ClickedOKBtn();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::CInputPresetInfoClass> m_ui;
};

} // namespace OvixPlayWindow
