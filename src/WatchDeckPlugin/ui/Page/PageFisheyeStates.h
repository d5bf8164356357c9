// Keeps how each window of the page expanded each fisheye camera, in the saved work, and refuses an expansion while
// the page cycles or any page cycles views.
#pragma once

#include <DewarpPane/FisheyeStateInfo.h>
#include <WatchDeckPlugin/ui/PageContext.h>

#include <QObject>

class CStreamPlayWindow;

namespace WatchDeckPlugin {

class CPageFisheyeStates : public QObject {
    Q_OBJECT

public:
    explicit CPageFisheyeStates(const PageContext& context);

    void Attach(CStreamPlayWindow& window);
    void Detach(CStreamPlayWindow& window);

    // A window asks with a record that names it and its camera, and reads the record after the call.
    void onSetFisheyeInfo(dewarppane::FisheyeStateInfo& state);
    void onGetFisheyeInfo(dewarppane::FisheyeStateInfo& state);
    void onIsCycle(bool* cycling);

signals:
    /// Whoever holds the pages answers whether one of them runs a view cycle.
    void viewCyclingOfAllPagesAsked(bool* cycling);

private:
    const PageContext& m_context;
};

} // namespace WatchDeckPlugin
