/*
 * Builds three device lists as tabs and steers them from two corner buttons. The tab index ties
 * everything together: it selects the list in m_pLists and the sub type in kSubTypes.
 * on_TabChanged keeps m_nDevSubType in step with the visible tab, and the add and refresh buttons
 * act on that value. Login requests of the lists are passed on unchanged.
 */
#include "fullmode_loginform.h"

#include "fullmode_devinfo.h"
#include "fullmode_devlist.h"
#include "fullmode_types.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Both arrays, m_pLists and the texts in RetranslateTexts share one order. A new or moved tab must
// be changed in all of them, along with the loop limits of 3.
const int kSubTypes[3] = {DEV_SUBTYPE_DECODER, DEV_SUBTYPE_WALL_CONTROLLER, DEV_SUBTYPE_DISTRIBUTED};
const char* const kTabNames[3] = {"tabDecoder", "tabSplicer", "tabKVM"};
} // namespace

FullModeLoginForm::FullModeLoginForm(QWidget* parent)
    : QWidget(parent)
{
    RegisterFullModeTypes();
    resize(550, 393);
    QVBoxLayout* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout"));
    pLayout->setSpacing(6);
    pLayout->setContentsMargins(11, 11, 11, 11);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));
    for (int i = 0; i < 3; ++i) {
        m_pLists[i] = new FullModeDevListForm(m_pTabs);
        m_pLists[i]->setObjectName(QLatin1String(kTabNames[i]));
        // The title stays empty here; RetranslateTexts fills it, so texts are set in one place.
        m_pTabs->addTab(m_pLists[i], QString());
    }
    m_pTabs->setCurrentIndex(0);
    pLayout->addWidget(m_pTabs);
    RetranslateTexts();

    m_nDevSubType = DEV_SUBTYPE_DECODER;

    QWidget* pCorner = new QWidget(m_pTabs);
    QHBoxLayout* pCornerLayout = new QHBoxLayout(pCorner);
    pCornerLayout->setContentsMargins(0, 0, 0, 0);
    pCornerLayout->setAlignment(Qt::AlignCenter);
    m_pBtnAdd = new QPushButton(pCorner);
    m_pBtnAdd->setObjectName(QStringLiteral("btnAddFullModeDev"));
    m_pBtnRefresh = new QPushButton(pCorner);
    m_pBtnRefresh->setObjectName(QStringLiteral("btnRefreshFullModeDev"));
    // Pictures until the style sheet gives the buttons their own look.
    m_pBtnAdd->setIcon(QIcon(QStringLiteral(":/picwhite/button/add_normal.png")));
    m_pBtnRefresh->setIcon(QIcon(QStringLiteral(":/picwhite/button/refresh_normal.png")));
    for (QPushButton* pButton : {m_pBtnAdd, m_pBtnRefresh}) {
        pButton->setFlat(true);
        pButton->setIconSize(QSize(16, 16));
        pButton->setFixedSize(24, 24);
    }
    pCornerLayout->addWidget(m_pBtnAdd);
    pCornerLayout->addWidget(m_pBtnRefresh);
    m_pTabs->setCornerWidget(pCorner, Qt::TopRightCorner);

    // Loads all three lists at once on this thread. The tab signal is connected only afterwards,
    // so building the tabs starts no worker reload.
    for (int i = 0; i < 3; ++i)
        m_pLists[i]->SetDevSubType(kSubTypes[i]);

    connect(m_pBtnAdd, &QPushButton::clicked, this, &FullModeLoginForm::on_btnAdd_clicked);
    connect(m_pTabs, &QTabWidget::currentChanged, this, &FullModeLoginForm::on_TabChanged);
    connect(m_pBtnRefresh, &QPushButton::clicked, this, &FullModeLoginForm::on_btnRefresh_clicked);
    for (FullModeDevListForm* pList : m_pLists)
        connect(pList, &FullModeDevListForm::sigFullModeLogin, this, &FullModeLoginForm::sigFullModeLogin);
}

FullModeLoginForm::~FullModeLoginForm() = default;

// Looks the value up in kSubTypes: DEV_SUBTYPE_WALL_CONTROLLER matches at index 1 and gives
// m_pLists[1].
FullModeDevListForm* FullModeLoginForm::List(int nDevSubType) const
{
    for (int i = 0; i < 3; ++i) {
        if (kSubTypes[i] == nDevSubType)
            return m_pLists[i];
    }
    return nullptr;
}

void FullModeLoginForm::RetranslateTexts()
{
    m_pTabs->setTabText(0, tr("Decoder"));
    m_pTabs->setTabText(1, tr("Video Wall Controller"));
    m_pTabs->setTabText(2, tr("Distributed"));
    for (FullModeDevListForm* pList : m_pLists)
        pList->UpdateLoginButtonText();
}

void FullModeLoginForm::on_TabChanged(int nIndex)
{
    // QTabWidget reports -1 when no tab is left; such an index must not reach the arrays.
    if (nIndex < 0 || nIndex > 2)
        return;
    m_nDevSubType = kSubTypes[nIndex];
    // Not forced, unlike the refresh button. Switching quickly back to the same tab restarts its
    // delay.
    m_pLists[nIndex]->StartRefresh(false);
}

void FullModeLoginForm::on_btnRefresh_clicked()
{
    if (FullModeDevListForm* pList = List(m_nDevSubType))
        pList->StartRefresh(true);
}

void FullModeLoginForm::on_btnAdd_clicked()
{
    // Only the sub type is handed over, no record, unlike the edit slot of the list.
    FullModeDevInfo dlg(this);
    dlg.SetDevSubType(m_nDevSubType);
    dlg.exec();
}
