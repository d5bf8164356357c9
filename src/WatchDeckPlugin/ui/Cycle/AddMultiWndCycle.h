// The dialog in which the operator names a view group and ticks its views, to add the group or to change it.
#pragma once

#include <OvixGUIToolkit/dialogs/BaseDialogWithBottom.h>

#include <string>
#include <vector>

namespace OvixGUIToolkit {
class CLocationViewWidget;
class CValidateLineEdit;
} // namespace OvixGUIToolkit

namespace ScreenModelKit {
class CExpandTreeView;
}

namespace WatchDeckPlugin {

class CCheckedCustomViewGroupModel;

class CAddMultiWndCycle : public OvixGUIToolkit::CBaseDialogWithBottom {
    Q_OBJECT

public:
    enum Mode : int { Add = 0, Modify = 1 };
    static constexpr int kMaxViewGroups = 64;
    static constexpr int kMaxViews = 64;

    /// The title is not used.
    CAddMultiWndCycle(const QString& title, QWidget* parent);

    void ClearInput();
    void SetViewGroupID(const std::string& id) { m_strViewGroupID = id; }
    void SetMode(int mode) { m_iMode = mode; }
    void SetViewGroupInfo(const QString& name, const std::vector<std::string>& viewGuids);

    /// The smallest number that no view group's default name has taken yet.
    int GetNextCycleNumber() const;

    void OnClickedConfirmBtn();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void showNotice(const QString& text);

    OvixGUIToolkit::CValidateLineEdit* m_pLineEditName = nullptr;
    OvixGUIToolkit::CLocationViewWidget* m_pLocationViewWidget = nullptr;
    ScreenModelKit::CExpandTreeView* m_pViewTree = nullptr;
    CCheckedCustomViewGroupModel* m_pViewsModel = nullptr;
    int m_iMode = Add;
    std::string m_strViewGroupID;
};

} // namespace WatchDeckPlugin
