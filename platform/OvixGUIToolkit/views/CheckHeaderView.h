// A horizontal header with a check box in each section whose HeaderCheckBoxRole is true.
#pragma once

#include <QHeaderView>

namespace OvixGUIToolkit {

/// The state of a box is the section's header data under Qt::CheckStateRole.
class CCheckHeaderView : public QHeaderView {
    Q_OBJECT

public:
    explicit CCheckHeaderView(QWidget* parent = nullptr);

signals:
    void SignalToggled(int section, bool checked);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;

private:
    QVariant sectionData(int section, int role) const;
    void toggle(int section);
};

} // namespace OvixGUIToolkit
