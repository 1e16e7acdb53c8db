/*
 * Builds the form for one hot spot, fills it from the spot and its linked channel, and sends the
 * edited spot to the service on OK. The channel's type decides which kind of icon is offered, both
 * in the list and for the default icon. Edits go into the dialog's own copy of the spot, which the
 * caller reads through Point() once the dialog is accepted.
 */
#include "mappointedit.h"

#include "map_colors.h"
#include "map_iconmanage.h"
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
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void warn(const QString& strText)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, strText, QString(), -1, QString()));
}

QFrame* line(QWidget* pParent, const char* pszName)
{
    auto* pLine = new QFrame(pParent);
    pLine->setObjectName(QLatin1String(pszName));
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    return pLine;
}

} // namespace

MapPointEdit::MapPointEdit(CEmapPointBean& oPoint, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("MapPointEdit"));
    resize(501, 258);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(10);
    pOuter->setContentsMargins(0, kTitleHeight + 20, 0, 10);
    pOuter->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* pGrid = new QGridLayout();
    pGrid->setHorizontalSpacing(0);
    pGrid->setVerticalSpacing(10);
    pGrid->setContentsMargins(10, 0, 10, 0);
    pGrid->addWidget(new QLabel(tr("Link Channel"), this), 0, 0);
    oChnEdit = new QLineEdit(this);
    oChnEdit->setObjectName(QStringLiteral("oChnEdit"));
    oChnEdit->setEnabled(false);
    pGrid->addWidget(oChnEdit, 0, 1);
    auto* pType = new QLabel(tr("Type"), this);
    pType->setAlignment(Qt::AlignCenter);
    pGrid->addWidget(pType, 0, 2);
    cbxChnType = new QComboBox(this);
    cbxChnType->setObjectName(QStringLiteral("cbxChnType"));
    pGrid->addWidget(cbxChnType, 0, 3);
    pGrid->addWidget(new QLabel(tr("Name"), this), 1, 0);
    oNameEdit = new CustomEdit(this);
    oNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    pGrid->addWidget(oNameEdit, 1, 1);
    auto* pColor = new QLabel(tr("Icon Color"), this);
    pColor->setAlignment(Qt::AlignCenter);
    pGrid->addWidget(pColor, 1, 2);
    cbxColor = new QComboBox(this);
    cbxColor->setObjectName(QStringLiteral("cbxColor"));
    pGrid->addWidget(cbxColor, 1, 3);
    // Even columns hold labels and get stretch 1, odd columns hold fields and get 2, so spare
    // width goes to the fields two to one.
    for (int c = 0; c < 4; ++c)
        pGrid->setColumnStretch(c, c % 2 ? 2 : 1);
    pOuter->addLayout(pGrid);
    pOuter->addWidget(line(this, "lineframe4_2"));
    auto* pIconRow = new QHBoxLayout();
    pIconRow->setSpacing(10);
    pIconRow->setContentsMargins(10, 0, 10, 0);
    pIconRow->addWidget(new QLabel(tr("Icon"), this));
    oIconList = new MapIconManage(this);
    oIconList->setObjectName(QStringLiteral("widget"));
    pIconRow->addWidget(oIconList);
    pOuter->addLayout(pIconRow);
    pOuter->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pOuter->addWidget(line(this, "lineframe4"));
    auto* pButtons = new QHBoxLayout();
    pButtons->setContentsMargins(0, 0, 10, 0);
    pButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnOK = new QPushButton(tr("OK"), this);
    btnCancel = new QPushButton(tr("Cancel"), this);
    pButtons->addWidget(btnOK);
    pButtons->addWidget(btnCancel);
    pOuter->addLayout(pButtons);
    connect(btnOK, &QPushButton::clicked, this, &MapPointEdit::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &MapPointEdit::on_btnCancel_clicked);

    btnOK->setObjectName(QStringLiteral("btnOk"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    SetTitle(tr("Hot Spot Info"));
    SetCanMaximize(false);
    cbxColor->setView(new QListView(cbxColor));
    TxtRc::SetDefaultButton(btnOK);
    oNameEdit->SetInputLimit(1, 64, 1);
    // The type follows from the linked channel, so the box is only a display and OK does not read
    // it.
    cbxChnType->setEnabled(false);

    // OK writes to this copy and leaves the caller's bean alone, so a cancelled dialog has nothing
    // to undo there.
    m_oPoint = oPoint;
    // Zero means the channel was found. Otherwise the channel field stays empty and the dialog
    // still opens, with the icon kind and type taken from whatever m_oChn holds.
    if (CServiceManager::GetInstance()->GetChnInfo(oPoint.lLinkId, m_oChn) == 0)
        oChnEdit->setText(QString::fromStdString(m_oChn.strName));
    oNameEdit->setText(QString::fromStdString(oPoint.strName));
    // The upper bound is itself a valid colour. Each number is also stored as the item's data,
    // which is what the search below and OK work with.
    for (int i = 0; i <= EMAP_MAX_COLOR; ++i)
        cbxColor->addItem(GetMapColorName(i), i);
    // A colour outside the list gives index -1, so nothing is selected, and OK then stores colour
    // 0 unless the user picks one.
    cbxColor->setCurrentIndex(cbxColor->findData(oPoint.nColor));
    oIconList->Init(GetIconType(m_oChn), oPoint.nIconId);
    InitChnType(m_oChn.nChnType);
}

// Used for the icon list and again for the default icon on OK, so both stay with the same kind.
// Video channels split on bPtz, both alarm types share the detector icons, and an unknown type
// gets the PTZ camera icons.
int MapPointEdit::GetIconType(const CChannelBean& oChn)
{
    switch (oChn.nChnType) {
    case CHN_TYPE_VIDEO:
        return oChn.bPtz ? PIC_TYPE_PTZ_CAMERA : PIC_TYPE_CAMERA;
    case CHN_TYPE_ALARM_IN:
    case CHN_TYPE_ALARM_POINT:
        return PIC_TYPE_DETECTOR;
    case CHN_TYPE_DOOR:
        return PIC_TYPE_ACCESS;
    default:
        return PIC_TYPE_PTZ_CAMERA;
    }
}

void MapPointEdit::InitChnType(int nChnType)
{
    // Clearing first keeps a repeated call from adding the three entries twice.
    cbxChnType->clear();
    cbxChnType->addItem(tr("Video Channel"), int(CHN_TYPE_VIDEO));
    cbxChnType->addItem(tr("Alarm Input"), int(CHN_TYPE_ALARM_IN));
    cbxChnType->addItem(tr("Access Control"), int(CHN_TYPE_DOOR));
    // Alarm points are alarm inputs too.
    const int nShown = nChnType == CHN_TYPE_ALARM_POINT ? int(CHN_TYPE_ALARM_IN) : nChnType;
    const int nIndex = cbxChnType->findData(nShown);
    // A type that is not listed falls back to the first entry. For example, an alarm point is
    // looked up as an alarm input and selects index 1, while an unknown type gives -1 and shows
    // "Video Channel".
    cbxChnType->setCurrentIndex(nIndex < 0 ? 0 : nIndex);
}

// Each check that fails shows a notice and returns before accept(), so the dialog stays open with
// the user's input. m_oPoint may already be changed by then, so Point() is the stored result only
// after acceptance.
void MapPointEdit::on_btnOK_clicked()
{
    if (oNameEdit->text().isEmpty()) {
        warn(tr("Please enter the hot spot name."));
        return;
    }
    m_oPoint.strName = oNameEdit->text().toStdString();
    m_oPoint.nColor = cbxColor->currentIndex() < 0 ? 0 : cbxColor->currentData().toInt();
    qint64 lIcon = oIconList->GetSelectedIconId();
    // The list reports -1 when it has no selected icon. The default for the logged-in user and the
    // channel's icon kind is then used, and its id is parsed from the text that the lookup fills
    // in.
    if (lIcon == -1) {
        CUserBean oUser;
        CServiceManager::GetInstance()->SessionQueryUserInfo(oUser);
        QString strId;
        CCommonUtil::GetDefaultIconList(static_cast<tagPicType>(GetIconType(m_oChn)), oUser, strId);
        lIcon = MapWidget::ParseIconId(strId);
        // A parsed id of zero or less counts as having no default, so the user has to choose an
        // icon.
        if (lIcon <= 0) {
            warn(tr("Please select an icon."));
            return;
        }
    }
    m_oPoint.nIconId = lIcon;
    // The service must take the change before the dialog closes; any result other than 0 is turned
    // into its error text and the user can try again.
    const int nRet = CServiceManager::GetInstance()->EmapModifyElement(m_oPoint);
    if (nRet != 0) {
        warn(TxtErrCode::GetInstance()->GetErrText(nRet));
        return;
    }
    accept();
}

void MapPointEdit::on_btnCancel_clicked()
{
    reject();
}
