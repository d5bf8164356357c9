// A player with a window, a record of its events, and a camera whose packets the test chooses.
#pragma once

#include <media/PacketSource.h>
#include <media/Player.h>
#include <support/Environment.h>
#include <support/Wait.h>
#include <video/Clip.h>

#include <QWidget>

#include <gmock/gmock.h>

#include <mutex>

namespace media {

inline void PrintTo(Error error, std::ostream* out)
{
    *out << make_error_code(error);
}

class PlayerFixture : public testing::Test {
protected:
    using Kind = PlayerEvent::Kind;

    /// May change or fail each picture in turn, on the player's thread.
    using Script = std::function<std::error_code(int number, Packet& packet)>;

    PlayerFixture();
    ~PlayerFixture() override;

    void play(const std::string& address);
    void play(const test::Clip& clip, const Script& script = {});
    /// What the next connection to `kScriptedAddress` gets.
    static void serve(const test::Clip& clip, const Script& script = {});

    std::vector<PlayerEvent> events(Kind kind) const;
    [[nodiscard]] bool waitFor(Kind kind, size_t count = 1) const;
    [[nodiscard]] bool waitForMoreFrames(uint64_t count) const;
    [[nodiscard]] bool waitForQuarters() const;
    [[nodiscard]] bool waitForColour(const QColor& colour, const QPointF& place = {0.5, 0.5}) const;

    /// What is on the screen: unlike QWidget::grab, this does not make the window paint.
    QImage screen() const { return screenOf(*window); }
    static QImage screenOf(const QWidget& widget);

    static std::string pathOf(const char* name) { return test::dataFolder().toStdString() + name; }
    static test::Probe probe(const std::string& path) { return test::probe(QString::fromStdString(path)); }

    static constexpr Qt::GlobalColor kBackground = Qt::darkGray;
    static constexpr char kScriptedAddress[] = "scripted://camera";

    PlayOptions options;
    QWidget frame;
    QWidget* window = new QWidget(&frame);
    Player player;

private:
    mutable std::mutex m_mutex;
    std::vector<PlayerEvent> m_events;
};

} // namespace media
