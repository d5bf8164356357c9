/*
 * Builds modal boxes with a picture on the left and text on the right, and blocks until they are
 * answered. Each static function creates a box on the heap, adapts its buttons and ends in
 * runAndDelete, which also frees it. The constructor lays out the body with one label for each
 * paragraph; only the box with links passes no paragraphs and adds a rich text label of its own.
 */
#include "WarningDlg.h"

#include <OvixGUIToolkit/core/SharedIcon.h>
#include <OvixGUIToolkit/core/Text.h>
#include <OvixGUIToolkit/widgets/Label.h>

#include <QHBoxLayout>
#include <QPointer>

namespace OvixGUIToolkit {
namespace {

constexpr QSize kPictureSize(32, 32);
constexpr int kTextWidth = 320;
constexpr int kFactSpacing = 8;
constexpr char kInformationPicture[] = ":/OvixGUIToolkit/Dialog/Images/Dialog/Information.svg";

QIcon pictureOr(const QPixmap& pixmap, const char* usualPath)
{
    return pixmap.isNull() ? SharedIcon(usualPath) : QIcon(pixmap);
}

} // namespace

void CWarningDlg::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent, const QPixmap& pixmap)
{
    auto* box =
        new CWarningDlg(title, {text}, pictureOr(pixmap, ":/OvixGUIToolkit/Dialog/Images/Dialog/Warning.svg"), parent);
    box->SetCancelBtnVisible(false);
    box->runAndDelete();
}

void CWarningDlg::ConfirmMessageInfo(const QString& title, const QString& text, const QString& buttonText,
                                     QWidget* parent, const QPixmap& pixmap)
{
    auto* box =
        new CWarningDlg(title, {text}, pictureOr(pixmap, ":/OvixGUIToolkit/Dialog/Images/Dialog/Warning.svg"), parent);
    box->SetCancelBtnVisible(false);
    box->SetConfirmBtnText(buttonText);
    box->runAndDelete();
}

void CWarningDlg::SkipWebMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    auto* box = new CWarningDlg(title, {}, pictureOr({}, ":/OvixGUIToolkit/Dialog/Images/Dialog/Warning.svg"), parent);
    auto* label = new CLabel(box);
    label->setTextFormat(Qt::RichText);
    label->setOpenExternalLinks(true);
    label->setText(text);
    label->setWordWrap(true);
    label->setFixedWidth(kTextWidth);
    // Item 1 of the row is the message column, because the constructor adds the symbol first and
    // the column second. In another order itemAt(1) would be the symbol, whose layout() is null.
    box->GetSetUpUiWidget()->layout()->itemAt(1)->layout()->addWidget(label);
    box->SetCancelBtnVisible(false);
    box->runAndDelete();
}

void CWarningDlg::ShowInformation(const QString& title, const QString& text, QWidget* parent)
{
    // Empty lines are kept: "A\n\nB" gives three labels, the middle one blank.
    auto* box = new CWarningDlg(title, text.split(QLatin1Char('\n')), SharedIcon(kInformationPicture), parent);
    box->SetCancelBtnVisible(false);
    box->runAndDelete();
}

int CWarningDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent, const QPixmap& pixmap)
{
    auto* box =
        new CWarningDlg(title, {text}, pictureOr(pixmap, ":/OvixGUIToolkit/Dialog/Images/Dialog/Question.svg"), parent);
    box->SetConfirmBtnText(tr("Yes"));
    box->GetCancelBtn()->setText(tr("No"));
    return box->runAndDelete();
}

CWarningDlg::CWarningDlg(const QString& title, const QStringList& paragraphs, const QIcon& picture, QWidget* parent)
    : CBaseDialogWithBottom(parent)
{
    SetTitle(title);
    auto* symbol = new QLabel(this);
    symbol->setPixmap(picture.pixmap(kPictureSize));
    auto* message = new QVBoxLayout;
    message->setSpacing(kFactSpacing);
    for (const QString& paragraph : paragraphs) {
        // The labels begin as children of the box and move to the content widget when the column
        // joins its row.
        auto* label = new CLabel(this);
        // A device's facts hold its name, which must not turn the direction of the lines after it.
        label->setText(WithoutDirectionOverrides(paragraph));
        label->setWordWrap(true);
        label->setFixedWidth(kTextWidth);
        message->addWidget(label);
    }

    auto* row = new QHBoxLayout(GetSetUpUiWidget());
    row->setContentsMargins(24, 24, 24, 16);
    row->setSpacing(16);
    row->addWidget(symbol, 0, Qt::AlignTop);
    row->addLayout(message);
}

// The parent may be deleted while the box is open, and takes the box with it.
int CWarningDlg::runAndDelete()
{
    // If the parent takes the box along during exec(), this pointer turns null and the delete
    // below does nothing, rather than deleting twice. The answer is a local, so that it outlives
    // the box.
    const QPointer self(this);
    const int answer = exec();
    delete self;
    return answer;
}

} // namespace OvixGUIToolkit
