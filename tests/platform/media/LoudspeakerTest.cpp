#include <media/sound/Loudspeaker.h>
#include <support/Environment.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace media {
namespace {

class NoSoundCard : public testing::Test {
protected:
    NoSoundCard()
    {
        Loudspeaker::replaceCardCheck([] { return false; });
    }
    ~NoSoundCard() override
    {
        Loudspeaker::replaceCardCheck([] { return true; });
    }
};

// Each stream with sound opens a loudspeaker of its own; a missing card is one fact, not one per stream.
TEST_F(NoSoundCard, IsLoggedOnceHoweverManyLoudspeakersOpen)
{
    const QString line = QStringLiteral("There is no usable sound card");
    const int before = test::logText().count(line);
    std::vector<Loudspeaker::Pointer> loudspeakers;
    for (int i = 0; i < 10; ++i) {
        loudspeakers.push_back(Loudspeaker::create());
        loudspeakers.back()->play(std::vector<int16_t>(480));
    }
    QCoreApplication::sendPostedEvents();
    loudspeakers.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(test::logText().count(line), before + 1);
}

} // namespace
} // namespace media
