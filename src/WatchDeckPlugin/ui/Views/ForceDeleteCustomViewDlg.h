// Makes the operator delete custom views when more are stored than the limit allows.
#pragma once

#include <QDialog>

#include <memory>
#include <string>
#include <vector>

class Ui_CForceDeleteCustomViewDialog;

namespace ovixzentor {
struct ViewStruct;
}

namespace WatchDeckPlugin {

class CForceDeleteCustomViewDlg : public QDialog {
    Q_OBJECT

public:
    explicit CForceDeleteCustomViewDlg(QWidget* parent = nullptr);
    ~CForceDeleteCustomViewDlg() override;

    /// Rejects at once, without showing anything, while the views are within the limit.
    int exec() override;

private:
    void initTable();
    void addRow(const ovixzentor::ViewStruct& view);
    std::vector<std::string> selectedGuids() const;
    void onItemClicked();
    void onConfirmBtnClicked();

    const std::unique_ptr<Ui_CForceDeleteCustomViewDialog> ui;
    const int m_nRequired;
};

} // namespace WatchDeckPlugin
