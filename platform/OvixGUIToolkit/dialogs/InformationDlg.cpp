#include "InformationDlg.h"

#include <OvixGUIToolkit/core/Windows.h>
#include <OvixGUIToolkit/style/StyleSheet.h>
#include <OvixGUIToolkit/widgets/Label.h>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace OvixGUIToolkit {
namespace {

constexpr int kWidth = 340;
constexpr int kGap = 8;
constexpr int kBottomMargin = 48; // leaves the toolbar of a maximised page free
constexpr QSize kSymbolSize(20, 20);
constexpr std::chrono::seconds kLifetime{5};

std::vector<CInformationDlg*>& notices()
{
    static std::vector<CInformationDlg*> oldestFirst;
    return oldestFirst;
}

} // namespace

void CInformationDlg::ShowInformationAtScreenRightBottom(const QString& text, const QWidget* widget)
{
    // Notices have no parent that would delete them before the application goes.
    [[maybe_unused]] static const bool closedAtExit = (qAddPostRoutine(&CloseAll), true);

    const QRect screenArea = GetScreenArea(widget);
    for (CInformationDlg* notice : notices()) {
        if (notice->m_text == text && notice->m_screenArea == screenArea) {
            notice->m_lifetime.start();
            return;
        }
    }
    if (notices().size() == kMaxNotices)
        notices().front()->close();
    notices().push_back(new CInformationDlg(text, screenArea));
    pileUp(screenArea);
    notices().back()->show();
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

CInformationDlg::CInformationDlg(const QString& text, const QRect& screenArea)
    : QFrame(nullptr, Qt::ToolTip), m_text(text), m_screenArea(screenArea)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    ApplySkin(this);

    auto* symbol = new QLabel(this);
    symbol->setPixmap(QIcon(":/OvixGUIToolkit/Dialog/Images/Dialog/Information.svg").pixmap(kSymbolSize));
    auto* message = new CLabel(this);
    message->setText(text);
    message->setWordWrap(true);
    auto* closeButton = new QToolButton(this);
    closeButton->setObjectName("m_pCloseBtn");
    connect(closeButton, &QToolButton::clicked, this, &QWidget::close);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 12, 8, 12);
    row->setSpacing(10);
    row->addWidget(symbol);
    row->addWidget(message, 1);
    row->addWidget(closeButton, 0, Qt::AlignTop);
    ensurePolished();
    setFixedSize(kWidth, heightForWidth(kWidth));

    connect(&m_lifetime, &QTimer::timeout, this, [this] {
        if (!underMouse())
            close();
    });
    m_lifetime.start(kLifetime);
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
