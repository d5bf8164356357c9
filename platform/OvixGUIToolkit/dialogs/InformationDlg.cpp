#include "InformationDlg.h"

#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/core/Thumbnail.h>
#include <OvixGUIToolkit/core/Windows.h>
#include <OvixGUIToolkit/style/StyleSheet.h>
#include <OvixGUIToolkit/widgets/Label.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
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
constexpr int kBottomMargin = 48; // leaves the toolbar of a maximised page free
constexpr QSize kSymbolSize(20, 20);
constexpr QSize kPictureSize(192, 108);
constexpr QChar kZeroWidthSpace(0x200b);
constexpr std::chrono::seconds kLifetime{5};

std::vector<CInformationDlg*>& notices()
{
    static std::vector<CInformationDlg*> oldestFirst;
    return oldestFirst;
}

QIcon symbolOf(Notice::Kind kind)
{
    return SharedIcon(kind == Notice::Kind::Error ? ":/OvixGUIToolkit/Dialog/Images/Dialog/Warning.svg"
                                                  : ":/OvixGUIToolkit/Dialog/Images/Dialog/Information.svg");
}

QLabel* wrappingLabel(QString text, QWidget* parent)
{
    auto* label = new CLabel(parent);
    // A file name is one long word, which would be cut off unless it may break after its underscores.
    label->setText(text.replace(QLatin1Char('_'), QLatin1Char('_') + QString(kZeroWidthSpace)));
    label->setWordWrap(true);
    return label;
}

} // namespace

void CInformationDlg::ShowInformationAtScreenRightBottom(const QString& text, const QWidget* widget)
{
    Show({Notice::Kind::Information, {}, text}, widget);
}

bool CInformationDlg::Show(const Notice& notice, const QWidget* widget)
{
    // Notices have no parent that would delete them before the application goes.
    [[maybe_unused]] static const bool closedAtExit = (qAddPostRoutine(&CloseAll), true);

    const QRect screenArea = GetScreenArea(widget);
    for (CInformationDlg* shown : notices()) {
        if (shown->m_text == notice.fullText() && shown->m_screenArea == screenArea) {
            shown->m_lifetime.start();
            return false;
        }
    }
    if (notices().size() == kMaxNotices)
        notices().front()->close();
    notices().push_back(new CInformationDlg(notice, screenArea));
    pileUp(screenArea);
    // Notices with a picture are tall: a few of them fill the screen's height.
    while (notices().size() > 1 && notices().back()->y() < screenArea.top())
        notices().front()->close();
    notices().back()->show();
    return true;
}

QStringList CInformationDlg::ShownTexts()
{
    QStringList texts;
    for (const CInformationDlg* notice : notices())
        texts.append(notice->m_text);
    return texts;
}

void CInformationDlg::CloseAll()
{
    qDeleteAll(std::exchange(notices(), {}));
}

CInformationDlg::CInformationDlg(const Notice& notice, const QRect& screenArea)
    : QFrame(nullptr, Qt::ToolTip), m_text(notice.fullText()), m_screenArea(screenArea)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    ApplySkin(this);

    auto* symbol = new QLabel(this);
    symbol->setPixmap(symbolOf(notice.kind).pixmap(kSymbolSize));
    auto* closeButton = new QToolButton(this);
    closeButton->setObjectName("m_pCloseBtn");
    connect(closeButton, &QToolButton::clicked, this, &QWidget::close);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 8, 12);
    row->setSpacing(10);
    row->addWidget(symbol, 0, Qt::AlignTop);
    row->addLayout(createBody(notice), 1);
    row->addWidget(closeButton, 0, Qt::AlignTop);
    ensurePolished();
    setFixedSize(kWidth, heightForWidth(kWidth));

    connect(&m_lifetime, &QTimer::timeout, this, [this] {
        if (!underMouse())
            close();
    });
    m_lifetime.start(kLifetime);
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
    column->addWidget(wrappingLabel(notice.text, this));
    if (notice.kind == Notice::Kind::File || notice.kind == Notice::Kind::Picture) {
        auto* openFolder = new QPushButton(tr("OpenFolder"), this);
        const QUrl folder = QUrl::fromLocalFile(QFileInfo(notice.text).absolutePath());
        connect(openFolder, &QPushButton::clicked, this, [folder] { QDesktopServices::openUrl(folder); });
        column->addWidget(openFolder, 0, Qt::AlignLeft);
    }
    return column;
}

void CInformationDlg::closeEvent(QCloseEvent*)
{
    notices().erase(std::remove(notices().begin(), notices().end(), this), notices().end());
    pileUp(m_screenArea);
}

void CInformationDlg::pileUp(const QRect& screenArea)
{
    int top = screenArea.bottom() - kBottomMargin;
    for (CInformationDlg* notice : notices()) {
        if (notice->m_screenArea != screenArea)
            continue;
        top -= notice->height();
        notice->move(screenArea.right() - kGap - notice->width(), top);
        top -= kGap;
    }
}

} // namespace OvixGUIToolkit
