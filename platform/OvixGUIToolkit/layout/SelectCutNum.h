// The popup in which the operator picks a window division, or drags one to the toolbar.
#pragma once

#include "Divisions.h"

#include <QFrame>

class QGridLayout;
class QToolButton;

namespace OvixGUIToolkit {

class CDragableToolButton;
class CWidgetLayoutMgr;

class CSelectCutNum : public QFrame {
    Q_OBJECT

public:
    using SplitType = SplitTypeData::SplitType;

    /// The manager must outlive the popup.
    CSelectCutNum(const CWidgetLayoutMgr* layoutMgr, QWidget* parent);

    /// The built-in divisions, in the order of their buttons.
    static QVector<SplitType> GetSupportSplitType();
    void UpdatetCustomLayoutBtns(const QString& customLayoutFile);
    /// Takes the pictures and window counts of the built-in divisions from the layout manager.
    void UpdateBtnText();
    /// Divisions with more windows than this are greyed out.
    void SetMaxWndNum(int count);
    /// Null for a division that is not offered.
    QToolButton* GetButton(SplitType type) const;

public slots:
    void onSetCheckedBtn(OvixGUIToolkit::SplitTypeData::SplitType type);

signals:
    void SignalClickedBtn(int splitType);
    void SignalClickedEditCustomBtn(bool addMode);
    void SignalHide();
    /// True while a division is dragged; the QMimeData carries it as the property "iSplitType".
    void siganlBtnMove(bool moving);

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct Entry {
        CDragableToolButton* button = nullptr;
        int windowCount = 0;
    };

    QGridLayout* addSection(const QString& title, const QList<QWidget*>& tools = {});
    QToolButton* makeEditButton(const QString& iconPath, const QString& toolTip, bool addMode);
    void addButton(QGridLayout* section, SplitType type);
    void describe(SplitType type, const CLayoutElementConfig& config);
    void updateButtonStates();

    const CWidgetLayoutMgr* m_layoutMgr;
    std::map<SplitType, Entry> m_entries;
    QGridLayout* m_customSection = nullptr;
    QToolButton* m_addButton = nullptr;
    QToolButton* m_editButton = nullptr;
    SplitType m_checked = SplitTypeData::NoSplit;
    int m_maxWindows = CLayoutElementConfig::kMaxWindows;
};

} // namespace OvixGUIToolkit
