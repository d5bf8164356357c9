// Asks the operator for how long the camera stays at its park position before the one-touch park is switched on.
#pragma once

#include <OvixGUIToolkit/dialogs/BaseDialogWithBottom.h>

#include <memory>

namespace Ui {
class CLightHouseConfig;
}

namespace OvixPlayWindow {

/// exec() answers 1 only for a time of 5 to 720 seconds; each dialog starts at 5.
class CLightHouseConfig : public OvixGUIToolkit::CBaseDialogWithBottom {
    Q_OBJECT

public:
    static constexpr int kMinimumSeconds = 5;
    static constexpr int kMaximumSeconds = 720;

    explicit CLightHouseConfig(QWidget* parent = nullptr);
    ~CLightHouseConfig() override;

    /// 0 when the field holds no number.
    int GetParkTime() const;

public slots:
    void onClickedConfirmBtn();

private:
    std::unique_ptr<Ui::CLightHouseConfig> m_ui;
};

} // namespace OvixPlayWindow
