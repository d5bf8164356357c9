// The list of downloads, each with its progress and state, and the buttons that pause, continue and delete the
// selected ones.
#pragma once

#include <QWidget>

class QPushButton;
class QTreeView;

namespace host {

class CDownloadCentre;

class CDownloadCentreView : public QWidget {
    Q_OBJECT

public:
    explicit CDownloadCentreView(CDownloadCentre& centre, QWidget* parent = nullptr);

    QTreeView& list() const { return *m_pList; }
    QPushButton& pauseButton() const { return *m_pPause; }
    QPushButton& continueButton() const { return *m_pContinue; }
    QPushButton& deleteButton() const { return *m_pDelete; }

private:
    /// The selected rows, last first, so that deleting them one by one leaves the others where they are.
    std::vector<int> selectedRows() const;
    void updateButtons();

    CDownloadCentre& m_centre;
    QTreeView* m_pList;
    QPushButton* m_pPause;
    QPushButton* m_pContinue;
    QPushButton* m_pDelete;
};

} // namespace host
