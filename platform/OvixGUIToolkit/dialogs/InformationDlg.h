// Notices that appear at the bottom right of a screen, pile up there and go by themselves.
#pragma once

#include <QFrame>
#include <QTimer>

namespace OvixGUIToolkit {

struct Notice {
    /// The text of a File or a Picture is its path.
    enum class Kind { Information, Error, File, Picture };

    Kind kind = Kind::Information;
    QString headline;
    QString text;

    QString fullText() const { return headline.isEmpty() ? text : headline + QLatin1Char('\n') + text; }
};

/// GUI thread only.
class CInformationDlg : public QFrame {
    Q_OBJECT

public:
    static constexpr int kMaxNotices = 5;

    /// The widget only chooses the screen. A text that is on show there already just stays longer,
    /// and the oldest notice makes room when there are too many.
    static void ShowInformationAtScreenRightBottom(const QString& text, const QWidget* widget = nullptr);
    /// Likewise; false when the notice was on show already.
    static bool Show(const Notice& notice, const QWidget* widget);
    /// The texts on show, oldest first.
    static QStringList ShownTexts();
    static void CloseAll();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    CInformationDlg(const Notice& notice, const QRect& screenArea);
    QLayout* createBody(const Notice& notice);
    static void pileUp(const QRect& screenArea);

    QString m_text;
    QRect m_screenArea;
    QTimer m_lifetime;
};

} // namespace OvixGUIToolkit
