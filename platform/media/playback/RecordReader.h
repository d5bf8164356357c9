// Reads the pictures of a time line of record files, forward from any moment or backwards from it.
#pragma once

#include "../ffmpeg/Decoder.h"
#include "../input/DemuxInput.h"
#include "PlaybackTypes.h"

#include <deque>
#include <optional>

namespace media {

/// A decoded picture and the wall time at which it was recorded. In a file of sound alone each block of sound stands
/// for a picture, without a frame, so that its time paces the playback as pictures do.
struct Picture {
    RecordTime time{0};
    std::shared_ptr<const AVFrame> frame; // null for a block of sound
    RecordTime duration{0};               // until the next picture; 0 when unknown
};

/// One record file, which can be sought in.
class RecordInput final : public DemuxInput {
public:
    RecordInput(std::string path, const Interrupt& interrupt);

    std::error_code open() override;
    /// To the last key frame at or before `time`, counted from the file's first packet.
    std::error_code seekBefore(std::chrono::microseconds time);
    /// The packet time of the file's beginning.
    std::chrono::microseconds startTime() const;
    /// From the frame rate that the file gives; 0 without one.
    std::chrono::microseconds pictureInterval() const;
    /// Whether the file says how long it lasts, as one does that was closed properly: one that then ends without a
    /// picture is damaged, not merely empty.
    bool hasKnownLength() const;
    /// False for a file of sound alone, such as a recorder keeps of an audio input.
    bool hasPictures() const { return m_videoIndex >= 0; }

private:
    const std::string m_path;
    int m_videoIndex = -1;
    /// The track that seeks go by: the pictures, or else the sound.
    int m_seekIndex = -1;
};

/// Works on the thread of one playback. Files are looked up by their begin times alone, and each ends where its
/// pictures end, so a file that is shorter or longer than the list says does no harm. A file whose end is cut off
/// plays to the cut, an empty one is passed over, and one that cannot be opened or read, or that holds no picture
/// that can be read although it says how long it lasts, fails with an error.
class RecordReader {
public:
    /// Sees every packet read, video and sound, before its picture is decoded. `resumes` is set for the first
    /// packet after a change of file or a seek, whose time need not follow the packet before; `forward` is clear
    /// for the packets of a group of pictures read for reverse play.
    using PacketHook = std::function<void(const InputPacket&, const RecordInput&, bool resumes, bool forward)>;

    /// Reverse play decodes a group of pictures forward and hands them out backwards. Cameras mostly send a key
    /// frame every two seconds, 50 pictures at 25 a second; at 3 MB for a 1080p picture that keeps a reverse window
    /// under 150 MB. A longer group is decoded again for its earlier part, which costs time but no memory.
    static constexpr size_t kReverseCachePictures = 50;
    /// Once the cache is down to this, the group before it is decoded a packet at a time while the playback waits
    /// for its pictures to come due, so that reverse play does not stand while a whole group is decoded. With the
    /// cache, at most one and a half groups are held.
    static constexpr size_t kReverseRefillFrom = kReverseCachePictures / 2;

    RecordReader(std::vector<RecordFile> files, const Interrupt& interrupt, PacketHook hook = {},
                 RecordPreparer preparer = {});
    ~RecordReader();

    struct Result {
        std::optional<Picture> picture; // none at the end of the records, or after an error
        std::error_code error;
        std::string path; // of the file that failed
    };

    /// Reading goes on from the key frame at or before `time`, in the last file that begins by then; the caller
    /// passes over the pictures before the time.
    void startForward(RecordTime time);
    Result next(bool keyFramesOnly);
    /// The path of the file that reading moved into at a boundary, forward or back; once.
    std::optional<std::string> takeFileChange();

    /// The picture before `time`, going back into earlier files.
    Result previous(RecordTime time, bool keyFramesOnly);
    /// Decodes one packet of the pictures that reverse play needs next; false when there is nothing to do yet.
    bool workAhead(bool keyFramesOnly);
    /// The pictures decoded for reverse play, those ahead of it included.
    size_t cachedPictures() const { return m_cache.size() + (m_fill ? m_fill->pictures.size() : 0); }
    /// Forgets the pictures decoded for reverse play, which a seek makes useless.
    void forgetCache();

private:
    std::error_code openFile(size_t index);
    void closeFile();
    /// The last file that begins at or before `time`; the first when all begin after it.
    size_t fileAt(RecordTime time) const;
    /// Reads one packet and decodes it into `m_decoded`; sets `m_atEndOfFile` at the end.
    std::error_code readPacket(bool keyFramesOnly, bool forward);
    void decode(const AVPacket* packet);
    RecordTime timeOf(const AVFrame& frame) const;
    RecordTime timeOf(int64_t timestamp) const;

    /// The decoding of the pictures before a time, for reverse play: in the last file that begins before it, from
    /// the key frame before it, and in earlier files when that one has none.
    struct Fill {
        Fill(RecordTime before, bool keyFramesOnly, size_t index)
            : before(before), keyFramesOnly(keyFramesOnly), index(index)
        {
        }

        RecordTime before;
        bool keyFramesOnly;
        size_t index;
        enum class Step { Open, Seek, Read } step = Step::Open;
        std::chrono::microseconds target{0}; // where the seek goes, in the file's time
        bool fromFileStart = false;
        int attempt = 0;
        std::optional<RecordTime> first; // of the pictures decoded since the seek
        bool passed = false;
        std::deque<Picture> pictures; // in the order of time
        std::optional<std::string> fileChange;
        bool done = false;
        std::error_code error;
        std::string path;
    };
    void advance(Fill& fill);
    void restartDecoding();

    const std::vector<RecordFile> m_files;
    const Interrupt& m_interrupt;
    const PacketHook m_hook;
    const RecordPreparer m_preparer;

    std::optional<size_t> m_index; // of the open file
    std::unique_ptr<RecordInput> m_input;
    std::optional<Decoder> m_decoder;
    RecordTime m_fileBegin{0};
    RecordTime m_pictureInterval{0};
    std::chrono::microseconds m_fileStart{0};
    bool m_needsKeyFrame = true;
    bool m_atEndOfFile = false;
    bool m_fileHasPicture = false;
    bool m_resumes = true;
    bool m_keyFramesOnly = false;  // the last `next` read key frames only
    std::deque<Picture> m_decoded; // forward, not yet handed out
    std::optional<std::string> m_fileChange;
    std::optional<Result> m_startFailure;
    std::deque<Picture> m_cache; // reverse, in the order of time
    std::optional<Fill> m_fill;
    std::optional<RecordTime> m_handedBack; // the last picture that `previous` gave
};

} // namespace media
