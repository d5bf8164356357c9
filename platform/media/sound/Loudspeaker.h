// Plays samples on the default sound card, if there is one.
#pragma once

#include <QIODevice>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QAudioOutput;

namespace media {

/// Lives on the GUI thread, where Qt Multimedia pulls from it; it may be made, fed and released on any thread.
class Loudspeaker final : public QIODevice {
public:
    struct DeleteLater {
        void operator()(Loudspeaker* loudspeaker) const { loudspeaker->deleteLater(); }
    };
    using Pointer = std::unique_ptr<Loudspeaker, DeleteLater>;

    /// Null without an application object.
    static Pointer create();
    /// Whether there is a card to play on. GUI thread only, as Qt asks the sound server.
    static bool isCardPresent();
    /// Tests cannot count on the cards of the machine they run on; an empty check asks the machine again. A check
    /// that says there is none also keeps loudspeakers from opening a card. A missing card is told again after it.
    static void replaceCardCheck(std::function<bool()> check);

    /// One channel at `kOutputSampleRate`. When the card does not keep up, the oldest samples are dropped.
    void play(const std::vector<int16_t>& samples);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* /*data*/, qint64 /*size*/) override { return -1; }

private:
    Loudspeaker();
    ~Loudspeaker() override;
    void openCard();

    std::mutex m_mutex;
    std::vector<int16_t> m_waiting;
    std::unique_ptr<QAudioOutput> m_output;
};

} // namespace media
