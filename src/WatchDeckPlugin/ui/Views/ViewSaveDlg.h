// The balloon above the save button, which asks whether to save over the open view or as a new one, and for a name.
#pragma once

#include <QWidget>

#include <memory>

class Ui_ViewSaveDlg;

namespace WatchDeckPlugin {

class CViewSaveDlg : public QWidget {
    Q_OBJECT

public:
    /// In the order of the choice's entries.
    enum ViewSaveMode { CurrentView = 0, NewView = 1 };
    Q_ENUM(ViewSaveMode)

    explicit CViewSaveDlg(QWidget* parent = nullptr);
    ~CViewSaveDlg() override;

    /// NewView leaves the operator no choice, and takes no name.
    void SetSaveMode(ViewSaveMode mode, const QString& viewName = {});
    /// Puts a name into the edit, whatever the mode.
    void SetTypedName(const QString& name);

signals:
    /// The name is as typed, and never blank. The balloon has closed.
    void signalSaveView(WatchDeckPlugin::CViewSaveDlg::ViewSaveMode kMode, const QString& strViewName);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void onSaveBtnClicked();
    void onComboxIndexChanged(int iIndex);

    const std::unique_ptr<Ui_ViewSaveDlg> ui;
    QString m_strCurrentViewName;
};

} // namespace WatchDeckPlugin
