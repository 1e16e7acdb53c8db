/*
 * Builds and runs the one dialog that adds or edits both top-level maps and hot zones. Two values
 * of the bean passed to the constructor pick the form: a parent id of 0 means a map, which has no
 * icon or colour choice, and an id of -1 means an add instead of a change. The constructor fills
 * the controls from the bean and keeps its own copy in m_oPoint. OK writes the controls back into
 * that copy, checks them one after another and sends it to the service. The dialog closes with
 * acceptance only when the service reports success, and the caller's bean is never written.
 */
#include "mapzoneedit.h"

#include "map_colors.h"
#include "map_iconmanage.h"
#include "map_picmanage.h"
#include "mapwidget.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "widgets/inputs/customedit.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QFrame* line(QWidget* pParent, const char* pszName)
{
    auto* pLine = new QFrame(pParent);
    pLine->setObjectName(QLatin1String(pszName));
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    return pLine;
}

// The expanding spacer keeps the title at the left. The row has no parent yet and gets its owner
// when the caller adds it to a layout.
QHBoxLayout* titledRow(QLabel* pLabel)
{
    auto* pRow = new QHBoxLayout();
    pRow->addWidget(pLabel);
    pRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return pRow;
}

} // namespace

MapZoneEdit::MapZoneEdit(CEmapPointBean& oPoint, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("MapZoneEdit"));
    resize(820, 506);
    setMinimumWidth(820);
    setMaximumWidth(820);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 50, 0, 10);
    auto* pFirst = new QHBoxLayout();
    pFirst->setSpacing(50);
    pFirst->setContentsMargins(10, 0, 10, 0);
    auto* pName = new QHBoxLayout();
    pName->setSpacing(20);
    pName->addWidget(new QLabel(tr("Name"), this));
    mapNameEdit = new CustomEdit(this);
    mapNameEdit->setObjectName(QStringLiteral("mapNameEdit"));
    pName->addWidget(mapNameEdit);
    pFirst->addLayout(pName);
    auto* pColor = new QHBoxLayout();
    pColor->setSpacing(16);
    pColor->addWidget(new QLabel(tr("Icon Color"), this));
    cbxColor = new QComboBox(this);
    cbxColor->setObjectName(QStringLiteral("cbxColor"));
    cbxColor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pColor->addWidget(cbxColor);
    pFirst->addLayout(pColor);
    pFirst->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pOuter->addLayout(pFirst);
    lineframe6 = line(this, "lineframe6");
    pOuter->addWidget(lineframe6);
    auto* pIconBlock = new QVBoxLayout();
    pIconBlock->setContentsMargins(10, 0, 10, 0);
    label_3 = new QLabel(tr("Icon"), this);
    label_3->setObjectName(QStringLiteral("label_3"));
    pIconBlock->addLayout(titledRow(label_3));
    oIconList = new MapIconManage(this);
    oIconList->setObjectName(QStringLiteral("oIconList"));
    pIconBlock->addWidget(oIconList);
    pOuter->addLayout(pIconBlock);
    pOuter->addWidget(line(this, "lineframe5"));
    auto* pPicBlock = new QVBoxLayout();
    pPicBlock->setContentsMargins(10, 0, 10, 0);
    pPicBlock->addLayout(titledRow(new QLabel(tr("Background Image"), this)));
    oPicList = new MapPicManage(this);
    oPicList->setObjectName(QStringLiteral("oPicList"));
    oPicList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pPicBlock->addWidget(oPicList);
    pOuter->addLayout(pPicBlock);
    pOuter->addWidget(line(this, "lineframe4"));
    auto* pButtons = new QHBoxLayout();
    pButtons->setSpacing(10);
    pButtons->setContentsMargins(0, 0, 10, 0);
    pButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okBtn = new QPushButton(tr("OK"), this);
    cancleBtn = new QPushButton(tr("Cancel"), this);
    pButtons->addWidget(okBtn);
    pButtons->addWidget(cancleBtn);
    pOuter->addLayout(pButtons);
    connect(okBtn, &QPushButton::clicked, this, &MapZoneEdit::on_okBtn_clicked);
    connect(cancleBtn, &QPushButton::clicked, this, &MapZoneEdit::on_cancleBtn_clicked);

    mapNameEdit->SetInputLimit(1, 64, 1);
    okBtn->setObjectName(QStringLiteral("btnOk"));
    cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    cbxColor->setView(new QListView(cbxColor));
    TxtRc::SetDefaultButton(okBtn);
    // Fixes the dialog at the size it has now, so any change to the dimensions belongs above this
    // line.
    setFixedSize(width(), height());

    mapNameEdit->setText(QString::fromStdString(oPoint.strName));
    // The full 64-bit picture id.
    oPicList->Init(oPoint.lLinkId);
    if (oPoint.lParentId != 0) {
        m_strTitle = oPoint.lId == -1 ? tr("Add Hot Zone") : tr("Edit Hot Zone");
        // EMAP_MAX_COLOR is itself a valid colour, hence the <=. The number is stored as item
        // data, which is what findData searches and what OK reads back.
        for (int i = 0; i <= EMAP_MAX_COLOR; ++i)
            cbxColor->addItem(GetMapColorName(i), i);
        // A colour that is not in the list gives index -1, which leaves the box without a choice;
        // OK then stores 0.
        cbxColor->setCurrentIndex(cbxColor->findData(oPoint.nColor));
        oIconList->Init(PIC_TYPE_HOTZONE, oPoint.nIconId);
    } else {
        m_strTitle = tr("Add Map");
        label_3->hide();
        oIconList->hide();
        lineframe6->hide();
        // The box is never filled for a map, so its index stays -1 and OK stores colour 0.
        cbxColor->setEnabled(false);
    }
    SetTitle(m_strTitle);
    SetCanMaximize(false);
    // OK starts from this copy, so fields without a control here, such as id, parent and position,
    // reach the service unchanged.
    m_oPoint = oPoint;
    m_bAdd = oPoint.lId == -1 ? 1 : 0;
    okBtn->setText(m_bAdd ? tr("Add") : tr("OK"));
}

// A failed check leaves the dialog open with the input intact. m_oPoint may be partly updated by
// then, which does no harm because every press fills in these fields again before anything is
// sent.
void MapZoneEdit::on_okBtn_clicked()
{
    // isHidden() reports the explicit hide() made in the constructor. It does not depend on
    // whether the parent dialog is on screen, as isVisible() would.
    const bool bZone = m_oPoint.lParentId != 0 && !oIconList->isHidden();
    m_oPoint.strName = mapNameEdit->text().toStdString();
    if (m_oPoint.strName.empty()) {
        PopInfo::Notify(PopMsg::Kind::Failure, bZone ? tr("Please enter the hot zone name.") : tr("Please enter the map name."));
        return;
    }
    const qint64 lPic = oPicList->GetCurrentPicId();
    if (lPic == -1) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select a picture."));
        return;
    }
    // A zone uses the icon picked in the list and falls back to the user's default zone icon. A
    // map goes straight to the default. If the default text is "15", both get 15; if it is
    // unusable, the zone is refused while the map goes on with -1.
    qint64 lIcon = bZone ? oIconList->GetSelectedIconId() : -1;
    if (lIcon == -1) {
        CUserBean oUser;
        CServiceManager::GetInstance()->SessionQueryUserInfo(oUser);
        QString strId;
        CCommonUtil::GetDefaultIconList(PIC_TYPE_HOTZONE, oUser, strId);
        // Text that is no decimal id counts as no default.
        lIcon = MapWidget::ParseIconId(strId);
        if (lIcon <= 0 && bZone) {
            PopInfo::Notify(PopMsg::Kind::Failure, tr("Please select an icon."));
            return;
        }
        // A map without a default keeps no icon (-1).
        if (lIcon <= 0)
            lIcon = -1;
    }
    m_oPoint.lLinkId = lPic;
    m_oPoint.nIconId = lIcon;
    // currentIndex() is -1 for a map's empty box and for a zone whose stored colour was not found.
    m_oPoint.nColor = cbxColor->currentIndex() < 0 ? 0 : cbxColor->currentData().toInt();
    CEmapPic oPic;
    if (CServiceManager::GetInstance()->PicGetElement(lPic, oPic) != 0)
        return;
    // The picture is loaded once as a test, so a map or zone whose image cannot be shown is
    // refused before it reaches the service.
    if (MapPicManage::MapThumbnail(oPic.strPath).isNull()) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Failed to load the image: %1.").arg(oPic.strPath));
        return;
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // m_bAdd was set from the id when the dialog opened. The change call depends on m_oPoint still
    // carrying the original id.
    const int nRet = m_bAdd ? pSvc->EmapAddElement(m_oPoint) : pSvc->EmapModifyElement(m_oPoint);
    if (nRet != 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    accept();
}

void MapZoneEdit::on_cancleBtn_clicked()
{
    reject();
}
