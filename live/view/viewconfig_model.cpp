/*
 * Toggles the page's check set by comparing its size with the number of listed views.
 */
#include "viewconfig_model.h"

ViewConfigModel::ViewConfigModel(QAbstractItemView* pView, QList<CViewBean>* pViews)
    : NameRemarksModel(pView, nullptr), m_pViews(pViews)
{
}

void ViewConfigModel::CheckAll()
{
    const bool bAll = m_setCheck.size() == m_pViews->size();
    m_setCheck.clear();
    if (!bAll)
        m_setCheck = ShownIds();
    Refresh();
}
