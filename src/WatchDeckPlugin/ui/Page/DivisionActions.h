// Choosing a window division from the picker or the toolbar, and editing the custom ones.
#pragma once

#include <OvixGUIToolkit/layout/AddCustomLayoutWidget.h>
#include <WatchDeckPlugin/ui/PageContext.h>

class QToolButton;

namespace OvixGUIToolkit {
class CSelectCutNum;
}

namespace WatchDeckPlugin {

class CPageOverlay;
class CSplitBtnContainerView;

class CDivisionActions : public QObject {
    Q_OBJECT

public:
    using SplitType = OvixGUIToolkit::SplitTypeData::SplitType;
    using Editor = OvixGUIToolkit::CAddCustomLayoutWidget;

    /// The widgets of the page's form that it works with.
    struct Widgets {
        CSplitBtnContainerView* m_pSplitBtnContainer;
        QToolButton* m_pBtnCutMore;
    };

    CDivisionActions(const PageContext& context, const Widgets& widgets, CPageOverlay& overlay);
    ~CDivisionActions() override;

    /// Greys out the divisions that need more windows.
    void SetWindowCount(int count);
    void HidePicker();

signals:
    void divisionChosen();
    void customLayoutEdited(OvixGUIToolkit::CAddCustomLayoutWidget::ConfigChangedType change,
                            OvixGUIToolkit::SplitTypeData::SplitType splitType);

private:
    void OnCutMoreBtnClicked();
    void OnCutWindowHide();
    void OnCutBtnNumClicked(int iSplitType);
    void OnEditCustomBtnClicked(bool bAddMode);
    void OnMWCtrlReDisplay(SplitType enumSplitType);

    const PageContext& m_context;
    const Widgets m_ui;
    CPageOverlay& m_overlay;
    std::unique_ptr<OvixGUIToolkit::CSelectCutNum> m_pSelectCutNum;
    Editor* m_pAddCustomLayoutWidget;
};

} // namespace WatchDeckPlugin
