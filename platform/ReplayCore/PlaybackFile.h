// The record files that a search finds and a playback plays.
#pragma once

#include <ctime>
#include <memory>
#include <string>

namespace ReplayCore {

/// Where a record file comes from; the numbers are those that the classification of files knows them by.
enum FileKind : int {
    DVRContinuousKind = 1,
    DVRLabelKind = 3,
    NASContinuousKind = 4,
    NVRContinuousKind = 5,
    LumoKind = 8,
};

/// A span of recorded time, in wall-clock seconds, both ends included.
class CPlaybackFile {
public:
    CPlaybackFile(int index, std::string name, int kind, std::time_t begin, std::time_t end);
    virtual ~CPlaybackFile() = default;
    CPlaybackFile(const CPlaybackFile&) = default;
    CPlaybackFile& operator=(const CPlaybackFile&) = default;

    /// The file's place in the list that a search found.
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    const std::string& GetFileName() const { return m_name; }
    int GetFileKind() const { return m_kind; }
    std::time_t GetFileBegTime() const { return m_begin; }
    std::time_t GetFileEndTime() const { return m_end; }
    /// The span of the stream in the file; the recorders keep no more in a file than its span.
    std::time_t GetStreamBegTime() const { return m_begin; }
    std::time_t GetStreamEndTime() const { return m_end; }
    /// A copy of the same kind of file over the span; null for a span that ends before it begins.
    virtual std::unique_ptr<CPlaybackFile> Duplicate(std::time_t begin, std::time_t end) const;

protected:
    void setName(std::string name) { m_name = std::move(name); }
    template <class File>
    static std::unique_ptr<CPlaybackFile> duplicated(const File& file, std::time_t begin, std::time_t end)
    {
        if (end < begin)
            return nullptr;
        auto copy = std::make_unique<File>(file);
        CPlaybackFile& spanned = *copy;
        spanned.m_begin = begin;
        spanned.m_end = end;
        return copy;
    }

private:
    int m_index;
    std::string m_name;
    int m_kind;
    std::time_t m_begin;
    std::time_t m_end;
};

/// A span of the sound that a recorder keeps of an audio input; the recorder's own records of it are found when it
/// plays.
class CAudioContinuousFile : public CPlaybackFile {
public:
    using CPlaybackFile::CPlaybackFile;
    std::unique_ptr<CPlaybackFile> Duplicate(std::time_t begin, std::time_t end) const override;
};

/// A record with the reason why it was recorded.
class CContinuousFile : public CPlaybackFile {
public:
    /// A number of `devices::RecordType`, or of the record types of an ATM device when IsATM().
    int GetRecordType() const { return m_recordType; }
    bool IsATM() const { return m_atm; }

protected:
    CContinuousFile(int index, std::string name, int kind, std::time_t begin, std::time_t end, int recordType,
                    bool atm);

private:
    int m_recordType;
    bool m_atm;
};

/// A record of a recorder.
class CDVRContinuousFile : public CContinuousFile {
public:
    CDVRContinuousFile(int index, std::string name, std::time_t begin, std::time_t end, int recordType,
                       bool atm = false);
    std::unique_ptr<CPlaybackFile> Duplicate(std::time_t begin, std::time_t end) const override;
};

/// A record kept on network storage.
class CNASContinuousFile : public CContinuousFile {
public:
    CNASContinuousFile(int index, std::string name, std::time_t begin, std::time_t end, int recordType,
                       bool atm = false);
    std::unique_ptr<CPlaybackFile> Duplicate(std::time_t begin, std::time_t end) const override;
};

/// A record of a network video recorder.
class CNVRContinuousFile : public CContinuousFile {
public:
    CNVRContinuousFile(int index, std::string name, std::time_t begin, std::time_t end, int recordType,
                       bool atm = false);
    std::unique_ptr<CPlaybackFile> Duplicate(std::time_t begin, std::time_t end) const override;
};

/// A record kept in the cloud; its record type is always one of `devices::RecordType`.
class CLumoFile : public CPlaybackFile {
public:
    CLumoFile(int index, std::string name, std::time_t begin, std::time_t end, int recordType);
    std::unique_ptr<CPlaybackFile> Duplicate(std::time_t begin, std::time_t end) const override;

    int GetRecordType() const { return m_recordType; }

private:
    int m_recordType;
};

/// A tag: its name is the file's, and it runs from the tagged moment to the end of the record that holds it.
class CDVRLabelFile : public CPlaybackFile {
public:
    CDVRLabelFile(int index, std::string name, std::time_t time, std::time_t recordEnd);
    std::unique_ptr<CPlaybackFile> Duplicate(std::time_t begin, std::time_t end) const override;

    void Rename(std::string name) { setName(std::move(name)); }
};

} // namespace ReplayCore
