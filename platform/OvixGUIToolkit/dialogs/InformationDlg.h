// Notices that appear at the bottom right of a screen, pile up there and go by themselves.
#pragma once

#include <QFrame>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

class QLabel;
class QUrl;

namespace OvixGUIToolkit {

struct Notice {
    /// The text of a File or a Picture is its path.
    enum class Kind { Information, Error, File, Picture };

    Notice(Kind kind = Kind::Information, QString headline = {}, QString text = {}, QString subject = {},
           bool listed = false)
        : kind(kind), headline(std::move(headline)), text(std::move(text)), subject(std::move(subject)), listed(listed)
    {
    }

    Kind kind;
    QString headline;
    QString text;
    /// What the notice is about, such as a camera's GUID. A newer notice about it takes the older one's place.
    QString subject;
    /// Whether the client's list of events holds it as well.
    bool listed;

    QString fullText() const { return headline.isEmpty() ? text : headline + QLatin1Char('\n') + text; }
};

/// GUI thread only.
class CInformationDlg : public QFrame {
    Q_OBJECT

public:
    /// On each screen, the summary line of the folded notices included.
    static constexpr int kMaxNotices = 5;

    struct Outcome {
        /// False when an equal notice was on show already, and just stays longer.
        bool isNew = true;
        /// Older notices that had to make room; a single line counts them.
        std::vector<Notice> folded;
    };
    using FolderOpener = std::function<bool(const QUrl& folder)>;

    /// The widget only chooses the screen. A text that is on show there already just stays longer, and when there
    /// are too many the oldest ones are summed up in one line. While a menu or another popup is open, a new notice
    /// waits for it to close and counts as on show.
    static void ShowInformationAtScreenRightBottom(const QString& text, const QWidget* widget = nullptr);
    static Outcome Show(const Notice& notice, const QWidget* widget);
    /// The texts on show, oldest first; the summary line comes first.
    static QStringList ShownTexts();
    static void CloseAll();

    /// Notices pile up above the widget while it is visible, so that they never hide it.
    static void KeepClearOf(const QWidget* widget);
    /// How a file's notice shows its folder; false when no program could show it.
    static void SetFolderOpener(FolderOpener opener);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    CInformationDlg(const Notice& notice, const QRect& screenArea, bool summary = false);
    QLayout* createBody(const Notice& notice);
    void openFolder();
    bool isSummary() const { return m_isSummary; }
    void updateSummary();

    static Outcome showOn(const Notice& notice, const QRect& screenArea);
    static void showWhenNoPopupIsOpen();
    static bool foldOldest(const QRect& screenArea, const CInformationDlg* added, Outcome& outcome);
    static int countOn(const QRect& screenArea);
    static CInformationDlg* summaryOn(const QRect& screenArea);
    static void pileUp(const QRect& screenArea);
    static int bottomClearOf(const QRect& screenArea, int height);

    Notice m_notice;
    QRect m_screenArea;
    QTimer m_lifetime;
    QLabel* m_text = nullptr;
    // The summary line counts the subjects, or the texts, of the notices that it stands for.
    const bool m_isSummary;
    QStringList m_folded;
    int m_foldedForgotten = 0;
};

} // namespace OvixGUIToolkit
