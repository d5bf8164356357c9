// The page's second page: the custom cycle editor, over the page's whole area, opened for one cycle at a time.
#pragma once

#include <QObject>

#include <string>

class QStackedWidget;
class QString;

namespace WatchDeckPlugin {

class AddCustomWndCycle;

class CCycleEditorPage : public QObject {
    Q_OBJECT

public:
    /// Where the page switches between its play area and the editor.
    static constexpr int kEditorPage = 1;

    /// The page and its pages outlive this object.
    CCycleEditorPage(QWidget& page, QStackedWidget& pages);

    /// Null until a cycle has been opened. The pages own the editor.
    AddCustomWndCycle* Editor() const { return m_pEditor; }

    /// Shows the cycle on the editor's page, unless the editor shows it already; an empty GUID changes nothing.
    void Open(const std::string& cycleGuid);
    /// Only the open cycle's name changes.
    void Rename(const std::string& cycleGuid, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_page;
    QStackedWidget& m_pages;
    AddCustomWndCycle* m_pEditor = nullptr;
};

} // namespace WatchDeckPlugin
