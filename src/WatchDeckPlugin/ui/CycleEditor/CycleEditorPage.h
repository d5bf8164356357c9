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

    /// Adds the editor to the pages, after the play area. The page outlives this object.
    CCycleEditorPage(QWidget& page, QStackedWidget& pages);

    AddCustomWndCycle& Editor() const { return *m_pEditor; }

    /// Shows the cycle, unless it is the one that the editor shows already; an empty GUID changes nothing.
    void Open(const std::string& cycleGuid);
    /// Only the open cycle's name changes.
    void Rename(const std::string& cycleGuid, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_page;
    AddCustomWndCycle* m_pEditor;
};

} // namespace WatchDeckPlugin
