// A search box that finds rows of an item view as the operator types; Enter goes to the next one.
#pragma once

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPointer>

namespace OvixGUIToolkit {

class CLocationViewWidget : public QLineEdit {
    Q_OBJECT

public:
    explicit CLocationViewWidget(QWidget* parent = nullptr);

    void SetView(QAbstractItemView* view) { m_view = view; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void locate(bool next);
    void showOutcome(bool nothingFound);

    QPointer<QAbstractItemView> m_view;
};

} // namespace OvixGUIToolkit
