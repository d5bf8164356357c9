// The guide to custom window cycles: it darkens the page but for the part that the guide's current page explains,
// and places the guide's bubble beside that part.
#pragma once

#include <OvixGUIToolkit/widgets/ShadeFrame.h>

namespace WatchDeckPlugin {

class CBubbleTip;

class CCycleShadeFrame : public OvixGUIToolkit::CShadeFrame {
    Q_OBJECT

public:
    explicit CCycleShadeFrame(QWidget* parent);
    ~CCycleShadeFrame() override;

    void onHide();

    CBubbleTip* GetBubbleTip() const { return m_pBubbleTip; }
    /// The part of the page that stays light on the bubble's current page; empty when all of it darkens.
    QRect Hole() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CBubbleTip* m_pBubbleTip;
};

} // namespace WatchDeckPlugin
