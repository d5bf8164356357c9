// The sub-menu of the playback menu in which the operator picks the moment that playback is to jump to.
#pragma once

#include <OvixGUIToolkit/menus/WidgetMenu.h>

#include <QDateTime>

#include <memory>

namespace Ui {
class CPrecisePositionMenuWidgetClassUi;
}

namespace OvixPlayWindow {

class CPrecisePositionMenuWidget : public OvixGUIToolkit::CWidgetMenu {
    Q_OBJECT

public:
    explicit CPrecisePositionMenuWidget(QWidget* parent);
    ~CPrecisePositionMenuWidget() override;

signals:
    void SignalDateChanged(const QDateTime& dtTime);

public slots:
    void OnClickedConfirmBtn();

private:
    const std::unique_ptr<Ui::CPrecisePositionMenuWidgetClassUi> m_ui;
};

} // namespace OvixPlayWindow
