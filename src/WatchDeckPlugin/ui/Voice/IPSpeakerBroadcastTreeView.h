// The tree of the broadcast's targets: it checks and unchecks speakers itself, a group's check box all its speakers
// and Shift a whole selection, never beyond the model's limit.
#pragma once

#include <ScreenModelKit/ExpandTreeView.h>

namespace WatchDeckPlugin {

class CIPSpeakerBroadcastTreeView : public ScreenModelKit::CExpandTreeView {
    Q_OBJECT

public:
    explicit CIPSpeakerBroadcastTreeView(QWidget* parent = nullptr);
    ~CIPSpeakerBroadcastTreeView() override;

signals:
    /// After each plain click that changed or kept a check state.
    void SignalSendModelIndex(QModelIndex miIndex);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// False once the limit stopped it.
    bool SetCheckStateRecursive(QAbstractItemModel* model, const QModelIndex& item, int state);
    QVariant checkLimit() const;
    bool limitReached() const;
    bool insideCheckBox(const QModelIndex& index, const QPoint& point) const;
    void applyToSelection();
};

} // namespace WatchDeckPlugin
