// The register of the view trees that exist at the moment; for the GUI thread only.
#pragma once

#include <OvixGUIToolkit/core/UiSingleton.h>

#include <QList>

namespace ScreenModelKit {

class CViewManagerModel;

class CViewModelDataManager : public OvixGUIToolkit::CUiSingleton<CViewModelDataManager> {
public:
    void AddModel(CViewManagerModel* model)
    {
        if (!m_models.contains(model))
            m_models.append(model);
    }

    void RemoveModel(CViewManagerModel* model) { m_models.removeOne(model); }

private:
    QList<CViewManagerModel*> m_models;
};

} // namespace ScreenModelKit
