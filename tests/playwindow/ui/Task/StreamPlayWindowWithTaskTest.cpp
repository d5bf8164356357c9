#include "TaskPlayWindowFixture.h"

namespace {

using Window = CStreamPlayWindowWithTask;

TEST_F(TaskPlayWindowFixture, ShowsATaskLiveAndTheCloseButtonEndsIt)
{
    QSignalSpy closed(window.get(), &Window::SignalPlayClosedByBtn);
    playTask();

    send(QEvent(QEvent::Enter));
    child<QPushButton>("m_pCloseBtn")->click();
    EXPECT_EQ(window->GetPreviewTask(), nullptr);
    EXPECT_TRUE(window->IsSelected());
    EXPECT_EQ(closed.count(), 1);
}

} // namespace
