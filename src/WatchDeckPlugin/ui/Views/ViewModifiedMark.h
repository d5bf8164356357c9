// Shows that the windows differ from the open custom view: on its tree row, on the save button and, once, in a tip.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>

#include <QCoreApplication>

class CViewEditBaseFrame;
class QLabel;
class QToolButton;

namespace OvixGUIToolkit {
class CBubbleTip;
}

namespace WatchDeckPlugin {

class CViewModifiedMark {
    Q_DECLARE_TR_FUNCTIONS(WatchDeckPlugin::CMainViewMulit)

public:
    /// The widgets of the page's form that it works with.
    struct Widgets {
        CViewEditBaseFrame* m_pViewEditFullLabel;
        QToolButton* m_pBtnViewSave;
        QLabel* m_pLabelViewSaveTip;
    };

    CViewModifiedMark(const PageContext& context, const Widgets& widgets);

    bool IsModified() const { return m_bViewModified; }
    /// Compares the windows with the current view; does nothing unless that is a custom view.
    void UpdateViewModifiedState();
    /// Takes the mark off the current view's row and off the save button.
    void Clear();
    /// Lights the save button up for cameras that belong to no custom view yet.
    void InviteToSave();

    void HideSaveTip();
    /// The tip is a window of its own, so it has to be moved along with the save button.
    void PlaceSaveTip();

private:
    void SetViewModifiedTip(bool modified, const QString& viewName);
    void highlightSaveButton(bool highlighted);
    void showSaveTipOnce();

    const PageContext& m_context;
    const Widgets m_ui;
    OvixGUIToolkit::CBubbleTip* m_pBubbleTip;
    bool m_bViewModified = false;
};

} // namespace WatchDeckPlugin
