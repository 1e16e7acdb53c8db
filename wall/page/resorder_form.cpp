/*
 * Builds a page of four tabs, each a list widget wrapped without margins. The lists are created
 * without a parent and get one in resOrderTab, so Qt's parent chain deletes them with the form.
 * InitPage runs after construction and starts the set-up of three lists; the keyboard tab takes no
 * part in it.
 */
#include "resorder_form.h"

#include "wall_resinfo.h"

#include "favourites/chnlres_info.h"
#include "keyboard/keyboard_widget.h"
#include "sequence/patrol_resinfo.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A tab page holding one list without margins.
QWidget* resOrderTab(QTabWidget* pTabs, const char* pszPage, const char* pszLayout, QWidget* pList,
                     const char* pszList, const QString& strText)
{
    // Created without a parent: addTab hands the page to the tab widget, which owns it from then
    // on, and the list goes with its page.
    auto* pPage = new QWidget();
    pPage->setObjectName(QLatin1String(pszPage));
    auto* pLayout = new QVBoxLayout(pPage);
    pLayout->setObjectName(QLatin1String(pszLayout));
    pLayout->setContentsMargins(0, 0, 0, 0);
    pList->setParent(pPage);
    pList->setObjectName(QLatin1String(pszList));
    pLayout->addWidget(pList);
    pTabs->addTab(pPage, strText);
    return pPage;
}

} // namespace

ResOrderForm::ResOrderForm(QWidget* parent) : PageForm(parent)
{
    setObjectName(QStringLiteral("ResOrderForm"));
    resize(983, 706);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    pLayout->setContentsMargins(5, 5, 5, 5);
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    pLayout->addWidget(tabWidget);

    oLatestForm = new ChnlResInfo();
    resOrderTab(tabWidget, "tab", "verticalLayout_2", oLatestForm, "oLatestForm", tr("Signal Source"));
    oWallForm = new WallResInfo();
    resOrderTab(tabWidget, "tab_2", "verticalLayout_5", oWallForm, "oWallForm", tr("Video Wall"));
    oPatrolForm = new PatrolResInfo();
    resOrderTab(tabWidget, "tab_3", "verticalLayout", oPatrolForm, "oPatrolForm", tr("Sequence Resource"));
    // The keyboard numbers beside the resource numbers; the tables follow
    // the service's notices themselves, so InitPage leaves them alone.
    oKeyboardForm = new KeyboardWidget();
    resOrderTab(tabWidget, "tab_4", "verticalLayout_3", oKeyboardForm, "oKeyboardForm", tr("Network Keyboard"));
    tabWidget->setCurrentIndex(0);
}

ResOrderForm::~ResOrderForm() = default;

void ResOrderForm::InitPage()
{
    // The set-up call has a different name in each list, so a new tab needs its own line here.
    oLatestForm->InitPage();
    oWallForm->ResetPage();
    oPatrolForm->InitData();
    // The tab chosen before is not kept; each InitPage returns to the signal sources.
    tabWidget->setCurrentIndex(0);
}
