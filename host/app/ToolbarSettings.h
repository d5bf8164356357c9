// Where the operator chooses the buttons of the play windows' toolbars and their order.
#pragma once

#include <site/ToolbarConfig.h>

#include <QWidget>

class QListWidget;
class QPushButton;

namespace host {

/// A change is stored at once, and the windows lay their toolbars out anew.
class CToolbarSettings : public QWidget {
    Q_OBJECT

public:
    explicit CToolbarSettings(CToolbarConfig& config, QWidget* parent = nullptr);

    /// The buttons as the list shows them.
    std::vector<ToolbarButton> buttons() const;
    /// Moves the selected button one place up (-1) or down (+1).
    void moveSelected(int step);

signals:
    void changed();

private:
    void load();
    void store();
    void updateMoves();

    CToolbarConfig& m_config;
    QListWidget* const m_pList;
    QPushButton* const m_pUp;
    QPushButton* const m_pDown;
};

} // namespace host
