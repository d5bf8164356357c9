// Stops the live views when memory runs short and the recordings when their disk does, and tells the operator.
#pragma once

#include <QCoreApplication>
#include <QObject>

namespace WatchDeckPlugin {

class CScreenSet;

class CShortageGuard : public QObject {
    Q_DECLARE_TR_FUNCTIONS(CMainViewContainer)

public:
    explicit CShortageGuard(const CScreenSet& screens);

private:
    void OnMemoryNotEnough();
    void OnRecordSpaceNotEnough();

    const CScreenSet& m_screens;
};

} // namespace WatchDeckPlugin
