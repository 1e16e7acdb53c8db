/*
 * Lists map elements with ticked check boxes and lets the user start one of three actions on them.
 * The constructor fills both the list widget and m_lstSelId with the same ids. Each button's slot
 * drops the unticked ids through CollectCheckedIds, records its action and closes the dialog with
 * accept, so the caller finds both results ready after exec.
 */
#include "map_sellist.h"

#include "framework/txt_rc.h"
#include "svc/servicemanager.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const int kIdRole = Qt::UserRole + 1;
}

MapSelList::MapSelList(const QList<CEmapPointBean>& lstPoint, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("MapSelList"));
    resize(480, 469);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setSpacing(20);
    pLayout->setContentsMargins(14, 40, 14, 20);
    listWidget = new QListWidget(this);
    listWidget->setObjectName(QStringLiteral("listWidget"));
    listWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    listWidget->setDragDropOverwriteMode(false);
    listWidget->setProperty("showDropIndicator", false);
    listWidget->setIconSize(QSize(24, 24));
    pLayout->addWidget(listWidget);
    auto* pRow = new QHBoxLayout();
    pRow->setSpacing(10);
    btnLiveToWall = new QPushButton(tr("Play To Video Wall"), this);
    btnLiveToWall->setObjectName(QStringLiteral("btnLiveToWall"));
    btnLive = new QPushButton(tr("Live View"), this);
    btnLive->setObjectName(QStringLiteral("btnLive"));
    btnPlayback = new QPushButton(tr("Playback"), this);
    btnPlayback->setObjectName(QStringLiteral("btnPlayback"));
    pRow->addWidget(btnLiveToWall);
    pRow->addItem(new QSpacerItem(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    pRow->addWidget(btnLive);
    pRow->addWidget(btnPlayback);
    pLayout->addLayout(pRow);
    connect(btnLive, &QPushButton::clicked, this, &MapSelList::on_btnLive_clicked);
    connect(btnPlayback, &QPushButton::clicked, this, &MapSelList::on_btnPlayback_clicked);
    connect(btnLiveToWall, &QPushButton::clicked, this, &MapSelList::on_btnLiveToWall_clicked);
    // These names replace the ones given above, and two buttons now share one. Only the member
    // pointers tell them apart.
    btnLiveToWall->setObjectName(QStringLiteral("btnStep"));
    btnLive->setObjectName(QStringLiteral("btnOk"));
    btnPlayback->setObjectName(QStringLiteral("btnStep"));
    TxtRc::SetDefaultButton(btnLive);

    // Stays kOperNone when the dialog is closed without one of the three buttons; m_lstSelId then
    // still holds all the ids.
    m_nOperType = kOperNone;
    for (const CEmapPointBean& oPoint : lstPoint) {
        auto* pItem = new QListWidgetItem(listWidget);
        if (oPoint.bMap != 0) {
            pItem->setIcon(QIcon(QStringLiteral(":/pic/minibtn/hot_area.png")));
        } else {
            CChannelBean oChn;
            // A channel that can't be read still gets its row, just without an icon.
            if (CServiceManager::GetInstance()->GetChnInfo(oPoint.lLinkId, oChn) == 0)
                pItem->setIcon(QIcon(TxtRc::ResourceIconPath(oChn)));
        }
        pItem->setText(QString::fromStdString(oPoint.strName));
        pItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Without Qt::ItemIsSelectable a row can be ticked but not selected, so the check state is
        // the one choice the list offers.
        pItem->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        pItem->setCheckState(Qt::Checked);
        pItem->setData(kIdRole, QVariant::fromValue<qint64>(oPoint.lId));
        m_lstSelId << oPoint.lId;
    }
}

MapSelList::~MapSelList() = default;

// Works by removal: ids 5, 7 and 9 with 7 unticked leave 5 and 9, in the order of the list.
// removeAll takes out every equal id, so of two rows with the same id one unticked row is enough
// to drop both.
void MapSelList::CollectCheckedIds()
{
    for (int i = 0; i < listWidget->count(); ++i) {
        QListWidgetItem* pItem = listWidget->item(i);
        if (pItem->checkState() != Qt::Checked)
            m_lstSelId.removeAll(pItem->data(kIdRole).toLongLong());
    }
}

void MapSelList::on_btnLive_clicked()
{
    CollectCheckedIds();
    m_nOperType = kOperLive;
    accept();
}

void MapSelList::on_btnPlayback_clicked()
{
    CollectCheckedIds();
    m_nOperType = kOperPlayback;
    accept();
}

void MapSelList::on_btnLiveToWall_clicked()
{
    CollectCheckedIds();
    m_nOperType = kOperWall;
    accept();
}
