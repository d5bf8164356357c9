#include "StreamKeyConfigWindow.h"

#include "ui_StreamKeyConfigWindow.h"

#include <Bedrock/StringUtil.h>
#include <LiveCore/LumoDataMgr.h>
#include <OvixGUIToolkit/style/ColorManager.h>
#include <OvixGUIToolkit/style/StyleSheet.h>
#include <OvixGUIToolkit/widgets/RegExpValidator.h>
#include <OvixGUIToolkit/widgets/ToolTip.h>
#include <ovixzentor/ICamera.h>
#include <playwindow/controller/LiveView/StreamKeyCheck.h>

namespace OvixPlayWindow {
namespace {

using OvixGUIToolkit::CColorManager;

enum Page { PromptPage = 0, ButtonPage = 1 };

constexpr int kPopupMargin = 1;
constexpr QSize kPopupSize{280, 160};
constexpr int kPopupGap = 6;
constexpr int kCloudAnswerMilliseconds = 2000;

// The devices that check a key themselves.
constexpr int kCheckingCategories[] = {ovixzentor::Device::EncodingDevice, 182};

QString rgb(const QColor& colour)
{
    return QStringLiteral("%1, %2, %3").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

bool checksKeys(int deviceCategory)
{
    return std::find(std::begin(kCheckingCategories), std::end(kCheckingCategories), deviceCategory)
           != std::end(kCheckingCategories);
}

} // namespace

CStreamKeyConfigWindow::CStreamKeyConfigWindow(int margin, QWidget* parent, bool popup)
    : QFrame(parent), m_ui(std::make_unique<Ui::UiStreamKeyConfigWindow>()), m_iMargin(margin)
{
    m_ui->setupUi(this);
    m_ui->m_pBtnOK->setVisible(!popup);
    m_ui->m_pPopupBtnOK->setVisible(popup);
    if (popup) {
        setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
        // A window of its own, so the skin of the play window does not reach it.
        OvixGUIToolkit::ApplySkin(this);
        m_ui->m_pPageStreamKeyWindow->setStyleSheet(
            QStringLiteral("QWidget#m_pPageStreamKeyWindow{ background: rgb(%1); }")
                .arg(rgb(CColorManager::getHeadBgColor())));
        m_ui->m_pLabelInfo->setStyleSheet(
            QStringLiteral("color: rgb(%1)").arg(rgb(CColorManager::getTitleTextColor())));
    } else {
        m_ui->m_pLabelInfo->setStyleSheet(
            QStringLiteral("color: rgb(%1);").arg(rgb(OvixGUIToolkit::SkinColor::kBright)));
    }
    m_ui->m_pLineEditStreamKey->setValidator(
        new OvixGUIToolkit::CRegExpValidator(OvixGUIToolkit::CRegExpValidator::Kind::StreamKey, this));
    connect(m_ui->m_pBtnOK, &QPushButton::clicked, this, &CStreamKeyConfigWindow::OnOKBtnClicked);
    connect(m_ui->m_pPopupBtnOK, &QPushButton::clicked, this, &CStreamKeyConfigWindow::OnOKBtnClicked);
    connect(m_ui->m_pBtnStreamKey, &QPushButton::clicked, this, &CStreamKeyConfigWindow::OnStreamKeyBtnClicked);
    // Enter in the field confirms, as the button beside it does.
    connect(m_ui->m_pLineEditStreamKey, &QLineEdit::returnPressed, this, &CStreamKeyConfigWindow::OnOKBtnClicked);
    connect(m_ui->m_pLineEditStreamKey, &QLineEdit::textEdited, this, [this] { tellWrongKey(false); });
}

CStreamKeyConfigWindow::~CStreamKeyConfigWindow() = default;

void CStreamKeyConfigWindow::SetCamera(ovixzentor::ICamera* camera)
{
    if (camera == m_pCamera)
        return;
    m_pCamera = camera;
    m_struChannelData = camera ? camera->getCameraChannelData() : ovixzentor::CameraChannelData();
    m_ui->m_pLineEditStreamKey->setText(QString::fromStdString(m_struChannelData.streamKey));
    tellWrongKey(false);
    if (m_pPopup && !camera) {
        m_pPopup->hide();
        m_pPopup->SetCamera(nullptr);
    }
}

void CStreamKeyConfigWindow::AdjustPosition()
{
    adjustSize();
    if (QWidget* parent = parentWidget())
        setGeometry(m_iMargin, m_iMargin, parent->width() - 2 * m_iMargin, parent->height() - m_iMargin);
    const bool small = width() < kSmallestPrompt.width() || height() < kSmallestPrompt.height();
    m_ui->m_pStackedWidget->setCurrentIndex(small ? ButtonPage : PromptPage);
}

void CStreamKeyConfigWindow::SetLiveStream(const std::string& streamId)
{
    m_bLiveStream = true;
    m_strLiveStreamId = streamId;
}

void CStreamKeyConfigWindow::OnStreamKeyBtnClicked()
{
    if (!m_pCamera)
        return;
    if (!m_pPopup) {
        m_pPopup = std::make_unique<CStreamKeyConfigWindow>(kPopupMargin, nullptr, true);
        // The window restarts what the key opens when it hears from this prompt, so the popup's word is passed on.
        connect(m_pPopup.get(), &CStreamKeyConfigWindow::SignalStreamKeyCorrect, this, [this] {
            hide();
            emit SignalStreamKeyCorrect();
        });
    }
    m_pPopup->SetCamera(m_pCamera);
    if (m_bLiveStream)
        m_pPopup->SetLiveStream(m_strLiveStreamId);
    m_pPopup->setFixedSize(kPopupSize);

    const QPushButton* button = m_ui->m_pBtnStreamKey;
    QPoint corner = button->mapToGlobal(button->rect().topRight()) + QPoint(kPopupGap, 0);
    if (const QWidget* top = window(); top && top != this) {
        const QRect frame = top->geometry();
        if (corner.x() + kPopupSize.width() + kPopupGap > frame.right())
            corner.rx() -= kPopupSize.width() + 2 * kPopupGap + button->width();
        if (corner.y() + kPopupSize.height() > frame.bottom())
            corner.ry() -= kPopupSize.height() - button->height();
    }
    m_pPopup->move(corner);
    m_pPopup->m_ui->m_pLineEditStreamKey->setFocus();
    m_pPopup->show();
}

void CStreamKeyConfigWindow::OnOKBtnClicked()
{
    if (!m_pCamera)
        return;
    const std::string key = m_ui->m_pLineEditStreamKey->text().toStdString();
    if (isKeyWrong(key)) {
        QLineEdit* field = m_ui->m_pLineEditStreamKey;
        field->setFocus();
        OvixGUIToolkit::CToolTip::ShowText(field->mapToGlobal(QPoint(0, 0)), tr("IncorrectStreamKey"), field);
        tellWrongKey(true);
        return;
    }
    m_pCamera->setStreamKey(key, true);
    hide();
    emit SignalStreamKeyCorrect();
}

void CStreamKeyConfigWindow::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    if (m_pPopup)
        m_pPopup->hide();
}

// The tip goes at the next focus change or click, which in a window of native children can come at once; the prompt
// itself says it until the key is edited.
void CStreamKeyConfigWindow::tellWrongKey(bool wrong)
{
    m_ui->m_pLabelInfo->setText(wrong ? tr("IncorrectStreamKey")
                                      : tr("TheVideoIsEncryptedInputTheStreamKeyToViewTheVideo"));
}

bool CStreamKeyConfigWindow::isKeyWrong(const std::string& key) const
{
    const ovixzentor::CameraDeviceData device = m_pCamera->getCameraDeviceData();
    if (device.linkKind == ovixzentor::Device::CloudLink && cloudRefuses(key))
        return true;
    return checksKeys(device.deviceCategory) && IsStreamKeyRefused(m_pCamera->getUserID(0), Bedrock::UTF8ToLocal(key));
}

// Over a running live view the key is tried on its cloud stream; any failure on the way means a wrong key.
bool CStreamKeyConfigWindow::cloudRefuses(const std::string& key) const
{
    if (!m_bLiveStream)
        return !m_pCamera->checkStreamKey(key);
    const auto stream = LiveCore::CLumoDataMgr::Instance()->findTackStreamLumo(m_strLiveStreamId);
    if (!stream)
        return true;
    stream->createOrReset();
    return !stream->connect(key) || !stream->wait(kCloudAnswerMilliseconds) || !stream->isStreamKeyCorrect();
}

} // namespace OvixPlayWindow
