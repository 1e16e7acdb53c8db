/*
 * Puts two page widgets into the tabs of one dialog and leaves the work of each tab to its page.
 */
#include "mapmanagedlg.h"

#include "map_iconcfg.h"
#include "map_picmanage.h"

#include <QTabWidget>
#include <QVBoxLayout>

MapManageDlg::MapManageDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("MapManageDlg"));
    resize(820, 500);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    SetTitle(tr("Picture Management"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, kTitleHeight, 0, 0);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    m_pTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pLayout->addWidget(m_pTabs);
    m_pPicCfg = new MapPicCfg(m_pTabs);
    m_pIconCfg = new MapIconCfg(m_pTabs);
    m_pTabs->addTab(m_pPicCfg, tr("Map"));
    m_pTabs->addTab(m_pIconCfg, tr("Icon"));
    m_pTabs->setCurrentIndex(0);
}

MapManageDlg::~MapManageDlg()
{
    // Deleting a page also takes it out of the tab widget, which is destroyed later with the
    // dialog's other children and so does not delete it again.
    delete m_pPicCfg;
    delete m_pIconCfg;
}

void MapManageDlg::showEvent(QShowEvent* event)
{
    // A show event also comes when a minimised window is restored, so this can run again without a
    // new opening.
    m_pPicCfg->Refresh();
    DialogEx::showEvent(event);
}
