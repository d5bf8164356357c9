#include "SplitBtnContainerModel.h"

#include "SplitBtnContainerView.h"

#include <WatchDeckPlugin/logical/WorkState/SplitBtnStatus.h>

#include <Bedrock/Logger.h>

namespace WatchDeckPlugin {
namespace {

constexpr char kTerminator = '_';

} // namespace

CSplitBtnContainerModel::CSplitBtnContainerModel(QObject* parent) : QObject(parent) {}

void CSplitBtnContainerModel::Init()
{
    m_splitTypes.clear();
    m_views.clear();
    initFromDB();
}

void CSplitBtnContainerModel::SaveToDB() const
{
    std::string status;
    for (const int splitType : m_splitTypes)
        status += std::to_string(splitType) + kTerminator;
    SaveSplitBtnStatus(status);
}

void CSplitBtnContainerModel::RegisterView(CSplitBtnContainerView* view)
{
    if (!view || m_views.contains(view))
        return;
    m_views.append(view);
    connect(view, &CSplitBtnContainerView::signalItemChanged, this, &CSplitBtnContainerModel::onUpdateItem);
    updateViews();
}

void CSplitBtnContainerModel::onUpdateItem(int iMode, int iSplitType)
{
    if (iMode == Add)
        addItem(iSplitType);
    else if (iMode == Remove)
        m_splitTypes.removeOne(iSplitType);
    else
        return;
    updateViews();
}

void CSplitBtnContainerModel::initFromDB()
{
    LOG_INFO("querySplitBtnStatusInToolBar:");
    std::string status;
    if (!QuerySplitBtnStatus(status))
        return;

    LOG_INFO("querySplitBtnStatusInToolBar:%s", status.c_str());
    const QStringList pieces = QString::fromStdString(status).split(kTerminator, Qt::SkipEmptyParts).mid(0, kMaxItems);
    for (const QString& piece : pieces)
        m_splitTypes.append(piece.toInt());
}

void CSplitBtnContainerModel::addItem(int splitType)
{
    if (m_splitTypes.size() < kMaxItems && !m_splitTypes.contains(splitType))
        m_splitTypes.append(splitType);
}

void CSplitBtnContainerModel::updateViews()
{
    m_views.removeAll(nullptr);
    for (CSplitBtnContainerView* view : qAsConst(m_views))
        view->UpdateBtns(m_splitTypes);
}

} // namespace WatchDeckPlugin
