// The editor in which the operator draws, changes and deletes custom window divisions.
#pragma once

#include "Divisions.h"

#include <QWidget>

#include <memory>

namespace Ui {
class AddCustomLayoutWidget;
}

namespace OvixGUIToolkit {

class CAddCustomLayoutWidget : public QWidget {
    Q_OBJECT

public:
    enum ConfigChangedType : int { ConfigAdded = 0, ConfigModified = 1, ConfigDeleted = 2 };
    Q_ENUM(ConfigChangedType)
    enum WidgetMode : int { AddMode = 0, EditMode = 1 };

    CAddCustomLayoutWidget(const QString& customLayoutFile, QWidget* parent);
    ~CAddCustomLayoutWidget() override;

    /// Reads the file and starts afresh.
    void setWidgetMode(WidgetMode mode);

signals:
    /// The file has been written.
    void SignalConfigChanged(OvixGUIToolkit::CAddCustomLayoutWidget::ConfigChangedType change,
                             OvixGUIToolkit::SplitTypeData::SplitType type);
    /// The editor wants to be closed: it was cancelled, or its work is done.
    void signalCancelBtnClicked();

private:
    void showDivision(const CLayoutElementConfig& config);
    void showChosenDivision();
    void resetGrid();
    void updateControls();
    SplitTypeData::SplitType chosenType() const;
    void save();
    void remove();
    void finish(ConfigChangedType change, SplitTypeData::SplitType type);

    std::unique_ptr<Ui::AddCustomLayoutWidget> m_ui;
    QString m_file;
    WidgetMode m_mode = AddMode;
    Divisions m_stored;
};

} // namespace OvixGUIToolkit
