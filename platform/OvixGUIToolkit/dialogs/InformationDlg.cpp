#include "InformationDlg.h"

#include <OvixGUIToolkit/core/Drag.h>
#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/core/Text.h>
#include <OvixGUIToolkit/core/Thumbnail.h>
#include <OvixGUIToolkit/core/Windows.h>
#include <OvixGUIToolkit/style/StyleSheet.h>
#include <OvixGUIToolkit/widgets/Label.h>

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

namespace OvixGUIToolkit {
namespace {

constexpr int kWidth = 340;
constexpr int kGap = 8;
constexpr int kBottomMargin = kGap;
constexpr QSize kSymbolSize(20, 20);
constexpr QSize kPictureSize(192, 108);
constexpr QChar kZeroWidthSpace(0x200b);
constexpr std::chrono::seconds kLifetime{5};
// The summary line knows what it stands for only so far back: while a menu is left open, it counts every text that
// comes meanwhile, for days if need be.
constexpr int kFoldedKept = 500;

std::vector<CInformationDlg*>& notices()
{
    static std::vector<CInformationDlg*> oldestFirst;
    return oldestFirst;
}

std::vector<QPointer<const QWidget>>& keptClear()
{
    static std::vector<QPointer<const QWidget>> widgets;
    return widgets;
}

// Qt reads a skin afresh for each widget that carries one and keeps what it read while the widget lives, a few hundred
// kilobytes: the notices, which have no parent of their own, share one that carries it for them.
QWidget*& skinCarrier()
{
    static QWidget* carrier = nullptr;
    return carrier;
}

QWidget* sharedSkin()
{
    if (!skinCarrier()) {
        skinCarrier() = new QWidget;
        ApplySkin(skinCarrier());
    }
    return skinCarrier();
}

// A notice, like a menu, is a window that the window manager leaves alone, and the one that was shown last lies on
// top. A notice that arrives while a menu, a list or another popup is open waits until the popups have closed, so that
// it never hides what the operator is choosing from; one that was on show before lies below the popup anyway.
class PopupWatch : public QObject {
public:
    using Callback = void (*)();

    explicit PopupWatch(Callback whenClosed) : m_whenClosed(whenClosed) {}

    /// Follows the popup on top until none is left open, then calls back once.
    void watch()
    {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && popup == m_popup)
            return;
        if (m_popup)
            m_popup->removeEventFilter(this);
        m_popup = popup;
        if (popup) {
            popup->installEventFilter(this);
            // One that is deleted while open sends no Hide of its own.
            connect(popup, &QObject::destroyed, this, &PopupWatch::recheck, Qt::UniqueConnection);
        } else {
            m_whenClosed();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_popup && event->type() == QEvent::Hide)
            recheck();
        return false;
    }

private:
    // A menu closes the menus that opened it only after its own Hide: look again once that is done.
    void recheck() { QMetaObject::invokeMethod(this, &PopupWatch::watch, Qt::QueuedConnection); }

    const Callback m_whenClosed;
    QPointer<QWidget> m_popup;
};

PopupWatch*& popupWatch()
{
    static PopupWatch* watch = nullptr;
    return watch;
}

CInformationDlg::FolderOpener& folderOpener()
{
    static CInformationDlg::FolderOpener opener = [](const QUrl& folder) { return QDesktopServices::openUrl(folder); };
    return opener;
}

QIcon symbolOf(Notice::Kind kind)
{
    return SharedIcon(kind == Notice::Kind::Error ? ":/OvixGUIToolkit/Dialog/Images/Dialog/Warning.svg"
                                                  : ":/OvixGUIToolkit/Dialog/Images/Dialog/Information.svg");
}

QLabel* wrappingLabel(QString text, QWidget* parent)
{
    auto* label = new CLabel(parent);
    // A file name is one long word, which would be cut off unless it may break after its underscores. A camera's
    // name in the text must not turn the direction of the words after it.
    label->setText(
        WithoutDirectionOverrides(text).replace(QLatin1Char('_'), QLatin1Char('_') + QString(kZeroWidthSpace)));
    label->setWordWrap(true);
    return label;
}

} // namespace

void CInformationDlg::ShowInformationAtScreenRightBottom(const QString& text, const QWidget* widget)
{
    Show({Notice::Kind::Information, {}, text}, widget);
}

CInformationDlg::Outcome CInformationDlg::Show(const Notice& notice, const QWidget* widget)
{
    return showOn(notice, GetScreenArea(widget));
}

CInformationDlg::Outcome CInformationDlg::showOn(const Notice& notice, const QRect& screenArea)
{
    // Nothing else deletes the notices before the application goes.
    [[maybe_unused]] static const bool closedAtExit = (qAddPostRoutine(&CloseAll), true);

    std::vector<CInformationDlg*> replaced;
    for (CInformationDlg* shown : notices()) {
        if (shown->m_screenArea != screenArea || shown->isSummary())
            continue;
        if (shown->m_notice.fullText() == notice.fullText()) {
            shown->m_lifetime.start();
            return {false, {}};
        }
        if (!notice.subject.isEmpty() && shown->m_notice.subject == notice.subject)
            replaced.push_back(shown);
    }
    for (CInformationDlg* older : replaced)
        older->close();
    if (CInformationDlg* summary = summaryOn(screenArea); summary && summary->m_folded.removeAll(notice.subject) > 0)
        summary->updateSummary();

    Outcome outcome;
    auto* added = new CInformationDlg(notice, screenArea);
    notices().push_back(added);
    while (countOn(screenArea) > kMaxNotices && foldOldest(screenArea, added, outcome)) {
    }
    pileUp(screenArea);
    // Notices with a picture are tall: a few of them fill the screen's height.
    while (added->y() < screenArea.top() && foldOldest(screenArea, added, outcome))
        pileUp(screenArea);
    showWhenNoPopupIsOpen();
    return outcome;
}

void CInformationDlg::showWhenNoPopupIsOpen()
{
    if (QApplication::activePopupWidget()) {
        if (!popupWatch())
            popupWatch() = new PopupWatch(&CInformationDlg::showWhenNoPopupIsOpen);
        popupWatch()->watch();
        return;
    }
    // Oldest first, so that the newest lies on top where notices overlap for a moment while they pile up.
    for (CInformationDlg* notice : notices()) {
        if (notice->isHidden())
            notice->show();
    }
}

QStringList CInformationDlg::ShownTexts()
{
    QStringList texts;
    for (const CInformationDlg* notice : notices()) {
        if (notice->isSummary())
            texts.prepend(notice->m_text->text());
        else
            texts.append(notice->m_notice.fullText());
    }
    return texts;
}

void CInformationDlg::CloseAll()
{
    qDeleteAll(std::exchange(notices(), {}));
    delete std::exchange(skinCarrier(), nullptr); // with the notices that are closed but not yet deleted
    delete std::exchange(popupWatch(), nullptr);
}

void CInformationDlg::KeepClearOf(const QWidget* widget)
{
    auto& widgets = keptClear();
    widgets.erase(std::remove(widgets.begin(), widgets.end(), nullptr), widgets.end());
    if (widget && std::find(widgets.begin(), widgets.end(), widget) == widgets.end())
        widgets.emplace_back(widget);
}

void CInformationDlg::SetFolderOpener(FolderOpener opener)
{
    folderOpener() = std::move(opener);
}

CInformationDlg::CInformationDlg(const Notice& notice, const QRect& screenArea, bool summary)
    : QFrame(sharedSkin(), Qt::ToolTip), m_notice(notice), m_screenArea(screenArea), m_isSummary(summary)
{
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* symbol = new QLabel(this);
    symbol->setPixmap(symbolOf(notice.kind).pixmap(kSymbolSize));
    auto* closeButton = new QToolButton(this);
    DressCloseButton(closeButton);
    connect(closeButton, &QToolButton::clicked, this, &QWidget::close);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 8, 12);
    row->setSpacing(10);
    row->addWidget(symbol, 0, Qt::AlignTop);
    row->addLayout(createBody(notice), 1);
    row->addWidget(closeButton, 0, Qt::AlignTop);
    ensurePolished();
    setFixedSize(kWidth, heightForWidth(kWidth));

    // A notice that waits for a popup to close lives from when it appears.
    m_lifetime.setInterval(kLifetime);
    connect(&m_lifetime, &QTimer::timeout, this, [this] {
        if (isVisible() && !underMouse())
            close();
    });
}

QLayout* CInformationDlg::createBody(const Notice& notice)
{
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    if (!notice.headline.isEmpty()) {
        QLabel* headline = wrappingLabel(notice.headline, this);
        headline->setObjectName("noticeHeadline");
        column->addWidget(headline);
    }
    if (notice.kind == Notice::Kind::Picture) {
        auto* picture = new QLabel(this);
        picture->setPixmap(LoadThumbnail(notice.text, kPictureSize));
        column->addWidget(picture);
    }
    m_text = wrappingLabel(notice.text, this);
    column->addWidget(m_text);
    if (notice.kind == Notice::Kind::File || notice.kind == Notice::Kind::Picture) {
        auto* openFolder = new QPushButton(tr("OpenFolder"), this);
        connect(openFolder, &QPushButton::clicked, this, &CInformationDlg::openFolder);
        column->addWidget(openFolder, 0, Qt::AlignLeft);
    }
    return column;
}

void CInformationDlg::openFolder()
{
    const QString folder = QFileInfo(m_notice.text).absolutePath();
    if (folderOpener()(QUrl::fromLocalFile(folder)))
        return;
    // Without a file manager the button would seem to do nothing at all.
    const QRect screenArea = m_screenArea;
    close();
    showOn({Notice::Kind::Error, tr("TheFolderCannotBeShown"), tr("NoProgramShowsFolders%1").arg(folder)}, screenArea);
}

bool CInformationDlg::foldOldest(const QRect& screenArea, const CInformationDlg* added, Outcome& outcome)
{
    const auto oldest = std::find_if(notices().begin(), notices().end(), [&](const CInformationDlg* shown) {
        return shown != added && !shown->isSummary() && shown->m_screenArea == screenArea;
    });
    if (oldest == notices().end())
        return false;

    CInformationDlg* folded = *oldest;
    CInformationDlg* summary = summaryOn(screenArea);
    if (!summary) {
        summary = new CInformationDlg({Notice::Kind::Information, {}, tr("AndMoreNotices%1").arg(0)}, screenArea, true);
        notices().push_back(summary);
    }
    outcome.folded.push_back(folded->m_notice);
    const QString key = folded->m_notice.subject.isEmpty() ? folded->m_notice.fullText() : folded->m_notice.subject;
    if (!summary->m_folded.contains(key)) {
        summary->m_folded.append(key);
        if (summary->m_folded.size() > kFoldedKept) {
            summary->m_folded.removeFirst();
            ++summary->m_foldedForgotten;
        }
    }
    folded->close();
    summary->updateSummary();
    // On show, it lies below the open menu, and its time would run out before the operator saw what it now counts.
    if (QApplication::activePopupWidget())
        summary->hide();
    return true;
}

void CInformationDlg::updateSummary()
{
    if (m_folded.isEmpty() && m_foldedForgotten == 0) {
        close();
        return;
    }
    m_text->setText(tr("AndMoreNotices%1").arg(m_foldedForgotten + m_folded.size()));
    m_lifetime.start();
}

int CInformationDlg::countOn(const QRect& screenArea)
{
    return static_cast<int>(std::count_if(notices().begin(), notices().end(), [&](const CInformationDlg* notice) {
        return notice->m_screenArea == screenArea;
    }));
}

CInformationDlg* CInformationDlg::summaryOn(const QRect& screenArea)
{
    const auto found = std::find_if(notices().begin(), notices().end(), [&](const CInformationDlg* notice) {
        return notice->isSummary() && notice->m_screenArea == screenArea;
    });
    return found != notices().end() ? *found : nullptr;
}

void CInformationDlg::showEvent(QShowEvent* event)
{
    m_lifetime.start();
    QFrame::showEvent(event);
}

void CInformationDlg::closeEvent(QCloseEvent*)
{
    notices().erase(std::remove(notices().begin(), notices().end(), this), notices().end());
    pileUp(m_screenArea);
    // A drag may have it under the pointer.
    DeleteOutsideDrags(this);
}

void CInformationDlg::pileUp(const QRect& screenArea)
{
    std::vector<CInformationDlg*> pile;
    int height = 0;
    for (CInformationDlg* notice : notices()) {
        if (notice->m_screenArea != screenArea)
            continue;
        // The line that counts the oldest ones lies at the bottom, where they were.
        if (notice->isSummary())
            pile.insert(pile.begin(), notice);
        else
            pile.push_back(notice);
        height += notice->height() + kGap;
    }
    int top = bottomClearOf(screenArea, height);
    for (CInformationDlg* notice : pile) {
        top -= notice->height();
        notice->move(screenArea.right() - kGap - notice->width(), top);
        top -= kGap;
    }
}

int CInformationDlg::bottomClearOf(const QRect& screenArea, int height)
{
    int bottom = screenArea.bottom() - kBottomMargin;
    const int left = screenArea.right() - kGap - kWidth;
    // Each widget can push the pile up at most once per round, so that a few rounds settle it.
    for (std::size_t round = 0; round <= keptClear().size(); ++round) {
        const QRect pile(left, bottom - height, kWidth, height);
        bool moved = false;
        for (const QPointer<const QWidget>& widget : keptClear()) {
            if (!widget || !widget->isVisible())
                continue;
            const QRect area(widget->mapToGlobal(QPoint()), widget->size());
            if (area.intersects(pile)) {
                bottom = area.top() - kGap;
                moved = true;
            }
        }
        if (!moved)
            break;
    }
    return bottom;
}

} // namespace OvixGUIToolkit
