// The host's download centre: each download that the plug-in announces, as far as it has got, and the operator's
// pause, continue and delete, which go back to the plug-in.
#pragma once

#include <JSONStruct/Host/DownloadCentreMessages.h>

#include <QAbstractTableModel>

#include <atomic>
#include <vector>

namespace host {

class CDownloadCentre : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, ProgressColumn, StateColumn, FileColumn, ColumnCount };
    enum class State { Waiting, Running, Stopped, Joining, Finished, Failed };

    /// Becomes the plug-in's download centre until it goes.
    explicit CDownloadCentre(QObject* parent = nullptr);
    ~CDownloadCentre() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    State stateAt(int row) const { return m_rows.at(row).state; }
    int progressAt(int row) const { return m_rows.at(row).progress; }
    std::string guidAt(int row) const { return m_rows.at(row).guid; }
    bool canPause(int row) const;
    bool canContinue(int row) const;

    void pause(int row);
    void resume(int row);
    /// The row goes at once; the plug-in stops the download and forgets it.
    void remove(int row);

    /// Stops every download that has not ended, before the program ends, and answers how many it stopped. New ones
    /// are refused from then on.
    int stopAll();

signals:
    /// A download has been accepted.
    void added();

private:
    struct Row {
        std::string guid;
        std::string name;
        std::string component;
        std::string filePath;
        int progress = 0;
        State state = State::Waiting;
    };

    /// Any thread. Only an "add" waits for the answer, which is yes while the program runs.
    bool receive(const protocol::ShowDownloadProgressRequestData& report);
    void apply(const std::vector<protocol::ProgressD>& snapshots, bool periodic);
    void applyOne(const protocol::ProgressD& snapshot, bool periodic);
    void operate(int row, const char* operation);
    int rowOf(const std::string& guid) const;
    void changed(int row);

    std::vector<Row> m_rows;
    std::atomic<bool> m_accepting{true};
};

} // namespace host
