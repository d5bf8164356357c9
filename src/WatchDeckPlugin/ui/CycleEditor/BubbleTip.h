// The speech bubble of the custom cycle guide: four pages that explain a cycle step, with a sample step to show it.
#pragma once

#include <QColor>
#include <QFrame>

#include <memory>

class QLabel;
class QPainterPath;
class Ui_BubbleTip;

namespace WatchDeckPlugin {

class CCyleElement;

/// Labels the parts of the sample step on the third page with red captions and leader lines.
class CCyclePaintWidget : public QWidget {
    Q_OBJECT

public:
    explicit CCyclePaintWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* caption(int number, const QString& text, const char* styleSheet);

    QLabel* m_captions[5] = {};
};

class CBubbleTip : public QFrame {
    Q_OBJECT

public:
    /// Where the arrow of the outline points: right, left or down (mirrored for some clients).
    enum Step : int { ArrowSide = 1, ArrowOtherSide = 2, ArrowDown = 3 };

    explicit CBubbleTip(QWidget* parent);
    ~CBubbleTip() override;

    /// Takes effect at the next paint.
    void SetCurrentStep(int step) { m_step = step; }
    /// The page, 0 to 3.
    int GetCurrentStep() const;
    void SetPictureVisible(bool visible);

    CCyleElement& SampleElement() const;
    /// Null unless the third page was painted last.
    const CCyclePaintWidget* AnnotationLayer() const { return m_pPaintWidget; }
    QString NextButtonText() const;

signals:
    void signalCancel();

public slots:
    void onClickedNextBtn();
    void onClickedPreBtn();
    void onCancelBtn();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void focusButtons();
    void setUpPage(int page);
    QPainterPath outline(bool swapped) const;

    const std::unique_ptr<Ui_BubbleTip> ui;
    int m_step = ArrowSide;
    int m_paintedPage = -1;
    QColor m_background{25, 28, 31, 255};
    CCyclePaintWidget* m_pPaintWidget = nullptr;
};

} // namespace WatchDeckPlugin
