// The window divisions that the operator keeps at hand in the toolbar; one set for all pages, kept between runs.
#pragma once

#include <OvixGUIToolkit/core/ObjectSingleton.h>

#include <QObject>
#include <QVector>

namespace WatchDeckPlugin {

class CSplitBtnContainerView;

class CSplitBtnContainerModel : public QObject, public OvixGUIToolkit::CObjectSingleton<CSplitBtnContainerModel> {
    Q_OBJECT

public:
    enum Change : int { Add = 0, Remove = 1 };

    static constexpr int kMaxItems = 4;

    explicit CSplitBtnContainerModel(QObject* parent = nullptr);

    /// Forgets the strips and loads the stored set.
    void Init();
    void SaveToDB() const;
    /// The strip shows the set from now on, and may change it.
    void RegisterView(CSplitBtnContainerView* view);

public slots:
    void onUpdateItem(int iMode, int iSplitType);

private:
    void initFromDB();
    void addItem(int splitType);
    void updateViews();

    QVector<int> m_splitTypes; // oldest first
    QVector<QPointer<CSplitBtnContainerView>> m_views;
};

} // namespace WatchDeckPlugin
