#include "map_iconcfg.h"

#include "map_calls.h"
#include "map_iconmanage.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "svc/servicemanager.h"

#include <QFrame>

#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// An item the service has not answered.
const int kNotDone = -1;

void warn(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText, QString(), -1, QString()));
}

QFrame* line(QWidget* pParent, const QString& strName)
{
    auto* pLine = new QFrame(pParent);
    pLine->setObjectName(strName);
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    pLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return pLine;
}

QPushButton* rowButton(const QString& strText, QWidget* pParent)
{
    auto* pBtn = new QPushButton(strText, pParent);
    pBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    pBtn->setFixedHeight(24);
    pBtn->setIconSize(QSize(24, 24));
    return pBtn;
}

} // namespace

MapIconCfg::MapIconCfg(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MapIconCfg"));
    resize(785, 456);
    const QString aTitles[kRows] = {tr("Hot Zone"), tr("PTZ Camera"), tr("Non-PTZ Camera"), tr("Detector"),
                                    tr("Access Control")};
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setObjectName(QStringLiteral("verticalLayout"));
    pOuter->setContentsMargins(0, 0, 0, 0);
    pOuter->addWidget(line(this, QStringLiteral("lineframe6")));
    auto* pNoteRow = new QHBoxLayout();
    pNoteRow->setContentsMargins(10, 0, 10, 0);
    auto* pNote = new QLabel(tr("Note: Best image resolution is 24*24(pixel) and max size is 100K."), this);
    pNote->setObjectName(QStringLiteral("label_6"));
    pNoteRow->addWidget(pNote);
    pNoteRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pOuter->addLayout(pNoteRow);
    pOuter->addWidget(line(this, QStringLiteral("lineframe1")));
    for (int i = 0; i < kRows; ++i) {
        if (i > 0)
            pOuter->addWidget(line(this, QStringLiteral("lineframe%1").arg(i + 1)));
        auto* pBlock = new QVBoxLayout();
        pBlock->setSpacing(1);
        auto* pRow = new QHBoxLayout();
        pRow->setSpacing(10);
        m_aTitle[i] = new QLabel(aTitles[i], this);
        m_aTitle[i]->setObjectName(i == 0 ? QStringLiteral("label") : QStringLiteral("label%1").arg(i));
        m_aDefault[i] = rowButton(tr("Set as Default"), this);
        m_aDel[i] = rowButton(tr("Delete"), this);
        pRow->addWidget(m_aTitle[i]);
        pRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        pRow->addWidget(m_aDefault[i]);
        pRow->addWidget(m_aDel[i]);
        pRow->addItem(new QSpacerItem(500, 20, QSizePolicy::Preferred, QSizePolicy::Minimum));
        pBlock->addLayout(pRow);
        m_aList[i] = new MapIconManage(this);
        m_aList[i]->setObjectName(i == 0 ? QStringLiteral("oIconList") : QStringLiteral("oIconList%1").arg(i));
        m_aList[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        pBlock->addWidget(m_aList[i]);
        pOuter->addLayout(pBlock);
        // The style sheet's names.
        m_aDefault[i]->setObjectName(QStringLiteral("btnDefaultIcon"));
        m_aDel[i]->setObjectName(QStringLiteral("btnDelIcon"));
    }
    for (int i = 0; i < kRows; ++i) {
        m_aList[i]->Init(i + 1, -1);
        QPushButton* pDel = m_aDel[i];
        connect(pDel, &QPushButton::clicked, this, [this, i] { DeleteSelected(i); });
        connect(m_aDefault[i], &QPushButton::clicked, this, [this, i] { SetDefault(i); });
        connect(m_aList[i], &MapIconManage::sigSelDefault, pDel, &QPushButton::setEnabled);
    }
}

void MapIconCfg::SetDefault(int nRow)
{
    m_aList[nRow]->SetDefaultIcon(nRow + 1);
}

void MapIconCfg::DeleteSelected(int nRow)
{
    MapIconManage* pList = m_aList[nRow];
    QList<qint64> lstIds;
    pList->GetSelectedIds(lstIds);
    if (lstIds.isEmpty()) {
        warn(tr("Please select at least one icon."));
        return;
    }
    std::list<CBatchTaskResult> lstBatch;
    for (qint64 lId : qAsConst(lstIds)) {
        if (pList->IsSystemIcon(lId)) {
            warn(tr("Cannot delete system image."));
            return;
        }
        CBatchTaskResult oItem;
        oItem.lId = lId;
        oItem.nResult = kNotDone;
        lstBatch.push_back(oItem);
    }
    const int nRet = MapCalls::DelPictures(lstBatch);
    // A batch that failed on some items answers the first failed item's
    // code; the items it did delete still leave the list.
    const bool bAnyDeleted = std::any_of(lstBatch.begin(), lstBatch.end(),
                                         [](const CBatchTaskResult& o) { return o.nResult == 0; });
    if (nRet != 0 && !bAnyDeleted) {
        warn(TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    PopInfo::GetInstance()->ShowErrCode(lstBatch, false);
    for (const CBatchTaskResult& oItem : lstBatch) {
        if (oItem.nResult == 0)
            pList->RemoveIcon(oItem.lId);
    }
}
