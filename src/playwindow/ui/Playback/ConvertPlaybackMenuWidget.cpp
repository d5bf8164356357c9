/*
 * Fills three combo boxes with texts whose item data are codes, and reports the three chosen codes
 * when the playback button is clicked. The constructor fills them from fixed tables and keeps the
 * bit rate and frame rate texts by code; SetConvertResolutions later looks up a camera's codes in
 * those texts. Both store the rate lists in maps keyed by resolution, from which
 * OnResolutionChanged refills the two rate boxes. The order of m_vecResolution must match that of
 * the resolution box, since one index serves both.
 */
#include "ConvertPlaybackMenuWidget.h"

#include "ui_ConvertPlaybackMenuWidget.h"

#include <OvixGUIToolkit/widgets/IntValidator.h>

namespace OvixPlayWindow {
namespace {

struct Row {
    const char* text;
    int code;
};

constexpr Row kResolutions[] = {
    {"DCIF", 0},       {"CIF", 1},       {"QCIF", 2},       {"4CIF", 3},       {"CIF2", 4},    {"VGA", 16},
    {"UXGA", 17},      {"SVGA", 18},     {"HD720p", 19},    {"XVGA", 20},      {"HD900p", 21}, {"HD1080i", 27},
    {"2560*1920", 28}, {"1600*304", 29}, {"2048*1536", 30}, {"2448*2048", 31},
};

// In kilobits a second.
constexpr Row kBitRates[] = {
    {"16", 1},    {"32", 2},    {"48", 3},    {"64", 4},    {"80", 5},    {"96", 6},     {"128", 7},
    {"160", 8},   {"192", 9},   {"224", 10},  {"256", 11},  {"320", 12},  {"384", 13},   {"448", 14},
    {"512", 15},  {"640", 16},  {"768", 17},  {"896", 18},  {"1024", 19}, {"1280", 20},  {"1536", 21},
    {"1792", 22}, {"2048", 23}, {"3072", 24}, {"4096", 25}, {"8192", 26}, {"16384", 27},
};

// The codes do not follow the rates: 15 frames a second is 14, 16 is 12 and 20 is 13. The first is full frame rate.
constexpr Row kFrameRates[] = {
    {QT_TR_NOOP("FullFrame"), 0},
    {"1/16", 1},
    {"1/8", 2},
    {"1/4", 3},
    {"1/2", 4},
    {"1", 5},
    {"2", 6},
    {"4", 7},
    {"6", 8},
    {"8", 9},
    {"10", 10},
    {"12", 11},
    {"15", 14},
    {"16", 12},
    {"18", 15},
    {"20", 13},
    {"22", 16},
};

void fill(QComboBox& combo, const QVector<CConvertPlaybackMenuWidget::Choice>& choices)
{
    for (const auto& [text, code] : choices)
        combo.addItem(text, code);
}

// Gives 0 for a box without a selection. In the built-in tables 0 is also the code of DCIF and of
// the full frame rate, while no bit rate has it.
int currentCode(const QComboBox& combo)
{
    return combo.currentIndex() < 0 ? 0 : combo.currentData().toInt();
}

// The codes that the menu has a text for, in the given order.
QVector<CConvertPlaybackMenuWidget::Choice> named(const std::vector<int>& codes, const QMap<int, QString>& names)
{
    QVector<CConvertPlaybackMenuWidget::Choice> choices;
    for (const int code : codes) {
        // Codes 23, 40 and 4 looked up among the bit rates give the choices 2048 and 64: no row
        // has code 40, so it is dropped.
        if (names.contains(code))
            choices.append({names.value(code), code});
    }
    return choices;
}

} // namespace

CConvertPlaybackMenuWidget::CConvertPlaybackMenuWidget(QWidget* parent)
    : CWidgetMenu(parent), m_ui(std::make_unique<Ui::CConvertPlaybackMenuWidgetUi>())
{
    m_ui->setupUi(this);
    m_ui->m_pLaVideoBitrate->setText(tr("Bitrate"));

    QVector<Choice> bitRates;
    for (const Row& row : kBitRates) {
        bitRates.append({row.text, row.code});
        m_mapBitrateName.insert(row.code, row.text);
    }
    QVector<Choice> frameRates;
    for (const Row& row : kFrameRates) {
        // Only the text of code 0 is a word to translate; the other rates are numerals, shown as
        // they are.
        const QString text = row.code == 0 ? tr(row.text) : QString(row.text);
        frameRates.append({text, row.code});
        m_mapFrameRateName.insert(row.code, text);
    }

    m_ui->m_pComboResolution->clear();
    for (const Row& row : kResolutions) {
        const Choice resolution(row.text, row.code);
        m_vecResolution.append(resolution);
        // Each built-in resolution offers the full rate lists; a camera's entries can narrow them
        // for each resolution.
        m_mapResolutionBitrate.insert(resolution, bitRates);
        m_mapResolutionFrameRate.insert(resolution, frameRates);
        m_ui->m_pComboResolution->addItem(resolution.first, resolution.second);
    }
    // The change signal is not connected yet, so the rates of the first resolution have to be
    // filled in by a direct call.
    OnResolutionChanged(0);

    connect(m_ui->m_pComboResolution, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CConvertPlaybackMenuWidget::OnResolutionChanged);
    m_ui->m_pEditBitrate->hide();
    connect(m_ui->m_pBtnPlayback, &QPushButton::clicked, this, &CConvertPlaybackMenuWidget::OnStartConvertPlayback);
}

CConvertPlaybackMenuWidget::~CConvertPlaybackMenuWidget() = default;

void CConvertPlaybackMenuWidget::SetConvertResolutions(
    const QVector<FeatureMatrix::VideoResolutionEntryOfPlayConvert>& entries)
{
    // Clearing a filled box reports index -1 to OnResolutionChanged, which ignores it. The two
    // name maps are not cleared, because named() needs them below.
    m_ui->m_pComboResolution->clear();
    m_vecResolution.clear();
    m_mapResolutionBitrate.clear();
    m_mapResolutionFrameRate.clear();

    for (const auto& entry : entries) {
        const Choice resolution(QString::fromStdString(entry.name), entry.resolution);
        // Appended before the box gets its item: adding the first item to an empty box selects it
        // and calls OnResolutionChanged(0) at once.
        m_vecResolution.append(resolution);
        m_ui->m_pComboResolution->addItem(resolution.first, resolution.second);

        m_ui->m_pComboVideoBitrate->setVisible(entry.bitRatesAsList);
        m_ui->m_pEditBitrate->setVisible(!entry.bitRatesAsList);
        if (entry.bitRatesAsList) {
            m_mapResolutionBitrate.insert(resolution, named(entry.bitRates, m_mapBitrateName));
        } else {
            // The field does not own its validator, which is a child of this menu, so without the
            // delete each new range would leave another one behind. Deleting null the first time
            // does nothing.
            delete m_ui->m_pEditBitrate->validator();
            m_ui->m_pEditBitrate->setValidator(
                new OvixGUIToolkit::CIntValidator(entry.bitRateMin, entry.bitRateMax, this));
            m_ui->m_pEditBitrate->setText(QString::number(entry.bitRateDefault));
        }
        m_mapResolutionFrameRate.insert(resolution, named(entry.frameRates, m_mapFrameRateName));
    }
    // The call made while the first item was being added came before its rates were in the maps,
    // so it left the rate boxes empty. This one fills them.
    OnResolutionChanged(0);
}

void CConvertPlaybackMenuWidget::OnStartConvertPlayback()
{
    emit SignalStartConvertPlayback(currentCode(*m_ui->m_pComboResolution), currentCode(*m_ui->m_pComboVideoBitrate),
                                    currentCode(*m_ui->m_pComboFrameRate));
}

void CConvertPlaybackMenuWidget::OnResolutionChanged(int iIndex)
{
    // The index is -1 after the box is cleared, and 0 with an empty vector when a camera gave no
    // entries.
    if (iIndex < 0 || iIndex >= m_vecResolution.size())
        return;
    const Choice& resolution = m_vecResolution.at(iIndex);

    m_ui->m_pComboVideoBitrate->clear();
    // A resolution whose bit rate is a range has no list in this map, so its bit rate box stays
    // empty.
    if (const auto found = m_mapResolutionBitrate.constFind(resolution); found != m_mapResolutionBitrate.constEnd())
        fill(*m_ui->m_pComboVideoBitrate, *found);
    m_ui->m_pComboFrameRate->clear();
    if (const auto found = m_mapResolutionFrameRate.constFind(resolution); found != m_mapResolutionFrameRate.constEnd())
        fill(*m_ui->m_pComboFrameRate, *found);
}

} // namespace OvixPlayWindow
