// A field for a secret: it shows dots, and its text cannot be copied or dragged out of it.
#pragma once

#include <QLineEdit>

namespace OvixGUIToolkit {

class CFancyPasswordLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit CFancyPasswordLineEdit(QWidget* parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

} // namespace OvixGUIToolkit
