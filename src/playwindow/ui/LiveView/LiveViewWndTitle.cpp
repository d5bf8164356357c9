/*
 * Shows a camera's name, its stream details and an analysis label side by side in one row. Each
 * label paints a shortened text when it lacks room but keeps the full one, which the details also
 * carry as their tooltip. SetStreamInfo builds the details from the stream's figures and, if
 * asked, puts the stream's name in front; the frame rate text is kept between calls. ClearTitle
 * empties the labels and the tooltip.
 */
#include "LiveViewWndTitle.h"

#include <DeskSharedCore/ConfigMgr.h>
#include <LiveCore/PreviewObserver.h>
#include <OvixGUIToolkit/core/Text.h>
#include <OvixGUIToolkit/style/StyleSheet.h>
#include <OvixGUIToolkit/widgets/Label.h>
#include <playwindow/logical/LiveView/StreamTypes.h>

#include <QHBoxLayout>
#include <QStylePainter>

namespace {

constexpr int kHeight = 32;
constexpr QMargins kMargins{4, 0, 4, 0};

// Ends in an ellipsis where it has too little room.
class CElidingLabel : public OvixGUIToolkit::CLabel {
public:
    using CLabel::CLabel;

    // With the text's width as its minimum, the layout could not make the label narrower than the
    // text, and nothing would be elided.
    QSize minimumSizeHint() const override { return {0, CLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Shortened only for painting: text() stays whole, so a label that grows wider shows more
        // of it again.
        const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, width());
        QStylePainter(this).drawItemText(rect(), QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                                         isEnabled(), shown, foregroundRole());
    }
};

// Cuts to two decimals without rounding: 256007 bytes are 2048056 bits, shown as 2048.05kbps. The
// padding with a zero keeps 56 / 10 = 5 from reading as .5. Exactly 1000 bits still show as
// 1000bps.
QString bitRateText(int bytesPerSecond)
{
    constexpr quint32 kKilo = 1000;
    const quint32 bits = static_cast<quint32>(bytesPerSecond) * 8;
    if (bits <= kKilo)
        return QString("%1bps").arg(bits);
    return QString("%1.%2kbps").arg(bits / kKilo).arg(bits % kKilo / 10, 2, 10, QChar('0'));
}

} // namespace

CLiveViewWndTitle::CLiveViewWndTitle(QWidget* parent)
    : CFancyTitle(parent), m_pWndLabel(createLabel("m_pWndLabel")), m_pDetailLabel(createLabel("m_pDetailLabel")),
      m_pAnalyzeResultLabel(createLabel("m_pAnalyzeResultLabel"))
{
    SetWindowMovable(false);
    setFixedHeight(kHeight);

    // In a narrow window the details give way to the name.
    m_pDetailLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kMargins);
    row->addWidget(m_pWndLabel);
    row->addWidget(m_pDetailLabel, 1);
    row->addWidget(m_pAnalyzeResultLabel);
}

void CLiveViewWndTitle::SetTitleText(const QString& name)
{
    m_pWndLabel->setText(OvixGUIToolkit::WithoutDirectionOverrides(name));
}

void CLiveViewWndTitle::ClearTitle()
{
    for (QLabel* label : {m_pWndLabel, m_pDetailLabel, m_pAnalyzeResultLabel})
        label->clear();
    m_pDetailLabel->setToolTip({});
}

void CLiveViewWndTitle::SetStreamInfo(const LiveCore::StreamInfo& info, bool showStreamName, int streamType)
{
    // A rate of 0 keeps the text of the last one that was known. When frameRateIsPeriod is 1, a
    // rate of 5 shows as 1/5fps.
    if (info.frameRate != 0)
        m_frameRate = QString(info.frameRateIsPeriod == 1 ? "1/%1" : "%1").arg(info.frameRate);

    const QString detail = QString("%1, %2*%3, %4fps")
                               .arg(bitRateText(info.bytesPerSecond))
                               .arg(info.width)
                               .arg(info.height)
                               .arg(m_frameRate);
    m_pDetailLabel->setText(showStreamName ? streamName(streamType) + '(' + detail + ')' : detail);
    m_pDetailLabel->setToolTip(m_pDetailLabel->text());
}

void CLiveViewWndTitle::SetAnalyzeResultVisible(bool visible)
{
    m_pAnalyzeResultLabel->setVisible(visible);
}

void CLiveViewWndTitle::onBtnClicked()
{
    emit signalBtnClicked();
}

QString CLiveViewWndTitle::streamName(int streamType)
{
    // The title has its own words for two of the streams.
    if (streamType == ovixzentor::Stream::MainStream)
        return tr("Ovix-Zentor_Client.3f0fe9311dfe46ff9ea7f16dab6eef2a.name");
    if (streamType == ovixzentor::Stream::VirtualStream)
        return tr("FourthStream");

    // A type that the table lacks gives an empty name, and the details then stand in brackets with
    // nothing before them.
    for (const auto& [type, key] : OvixPlayWindow::kStreamTypes) {
        if (type == streamType)
            return tr(key);
    }
    return {};
}

QLabel* CLiveViewWndTitle::createLabel(const char* name)
{
    auto* label = new CElidingLabel(this);
    label->setObjectName(name);
    if (OvixGUIToolkit::IsRightToLeft(desksharedcore::CConfigMgr::Instance()->getLanguage()))
        label->setLayoutDirection(Qt::RightToLeft);
    return label;
}
