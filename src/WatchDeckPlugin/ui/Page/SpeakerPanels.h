// The page's side of broadcasting to IP speakers: the toolbar button, the target tree it opens, and the bar or the
// panel that follows a running broadcast.
#pragma once

#include <WatchDeckPlugin/ui/PageContext.h>
#include <WatchDeckPlugin/ui/Voice/IPSpeakerBroadcastTreeWidget.h>
#include <WatchDeckPlugin/ui/Voice/IPSpeakerVTFullWidget.h>
#include <WatchDeckPlugin/ui/Voice/IPSpeakerVTSimplifyWidget.h>

#include <QObject>
#include <QPointer>

class QToolButton;

namespace WatchDeckPlugin {

class CSpeakerPanels : public QObject {
    Q_OBJECT

public:
    struct Widgets {
        QToolButton* m_pBtnIPSpeaker;
    };

    /// The first page makes the speaker manager that all pages share, and the last one to go releases it.
    CSpeakerPanels(const PageContext& context, const Widgets& widgets);
    ~CSpeakerPanels() override;

    /// Keeps the bar and the panel, where shown, at the page's bottom right.
    void Place();

    CIPSpeakerBroadcastTreeWidget* treeWidget() const { return m_pIPSpeakerBroadcastTreeWidget; }
    CIPSpeakerVTFullWidget* fullWidget() const { return m_pIPSpeakerVTFullWidget; }
    CIPSpeakerVTSimplifyWidget* simplifyWidget() const { return m_pIPSpeakerVTSimplifyWidget; }

public slots:
    void onBtnClickedIPSpeaker();
    void onIPSpeakerVoiceTalkStart();
    void onStartVoiceTalkSuccess();
    void onBtnClickedIPSpeakerExpand();
    void onBtnClickedIPSpeakerSimplify();
    void onBtnClickedIPSpeakerBackToBCTree();
    void onStopVoiceTalkSuccess();
    void onChangedVoiceTalkStatus(bool talking);
    void onVoiceTalkAllFailed();

private:
    /// Where a widget of this size goes at the bottom right, in the page's coordinates.
    QPoint bottomRight(const QSize& size) const;
    void showTree(const QPoint& pagePosition);

    const PageContext& m_context;
    const Widgets m_ui;
    QPointer<CIPSpeakerBroadcastTreeWidget> m_pIPSpeakerBroadcastTreeWidget;
    QPointer<CIPSpeakerVTFullWidget> m_pIPSpeakerVTFullWidget;
    QPointer<CIPSpeakerVTSimplifyWidget> m_pIPSpeakerVTSimplifyWidget;
};

} // namespace WatchDeckPlugin
