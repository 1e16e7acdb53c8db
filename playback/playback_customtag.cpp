#include "playback_customtag.h"
#include "framework/window_front.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "framework/widget_title.h"
#include "svc/commonutil.h"
#include "widgets/inputs/customedit.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

void PlaybackCustomTagForm::setupUi(QDialog* pDialog)
{
    pDialog->resize(389, 176);
    auto* pRoot = new QVBoxLayout(pDialog);
    pRoot->setContentsMargins(0, 0, 0, 0);
    pRoot->setSpacing(0);
    widgetTitle = new WidgetTitle(pDialog);
    widgetTitle->setObjectName(QStringLiteral("widgetTitle"));
    pRoot->addWidget(widgetTitle);

    frame_center = new QFrame(pDialog);
    frame_center->setObjectName(QStringLiteral("frame_center"));
    auto* pGrid = new QGridLayout(frame_center);
    pGrid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    pGrid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    auto* pForm = new QFormLayout;
    lineEdit_tagTime = new QLineEdit(frame_center);
    lineEdit_tagTime->setObjectName(QStringLiteral("lineEdit_tagTime"));
    lineEdit_tagTime->setMinimumWidth(200);
    lineEdit_tagTime->setEnabled(false);
    pForm->addRow(new QLabel(tr("Tag time"), frame_center), lineEdit_tagTime);
    lineEdit_tagName = new CustomEdit(frame_center);
    lineEdit_tagName->setObjectName(QStringLiteral("lineEdit_tagName"));
    lineEdit_tagName->SetInputLimit(1, 12, 1);
    pForm->addRow(new QLabel(tr("Tag Name"), frame_center), lineEdit_tagName);
    pGrid->addLayout(pForm, 1, 1);
    pGrid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    pGrid->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    pRoot->addWidget(frame_center, 1);

    frame_bottom = new QFrame(pDialog);
    frame_bottom->setObjectName(QStringLiteral("frame_bottom"));
    auto* pButtons = new QHBoxLayout(frame_bottom);
    pButtons->addStretch();
    btnOK = new QPushButton(tr("OK"), frame_bottom);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    pButtons->addWidget(btnOK);
    btnCancel = new QPushButton(tr("Cancel"), frame_bottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(btnCancel);
    pRoot->addWidget(frame_bottom);
}

PlaybackCustomTag::PlaybackCustomTag(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)
    , ui(new PlaybackCustomTagForm)
{
    ui->setupUi(this);
    ui->widgetTitle->SetTitle(tr("Add Tag"));
    ui->widgetTitle->HideMaxBtn();
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &PlaybackCustomTag::OnCancel);
    connect(ui->btnOK, &QPushButton::clicked, this, &PlaybackCustomTag::OnBtnOk);
    connect(ui->btnCancel, &QPushButton::clicked, this, &PlaybackCustomTag::OnCancel);
}

PlaybackCustomTag::~PlaybackCustomTag()
{
    delete ui;
}

void PlaybackCustomTag::SetTagInfo(QString strName, N_TIME_T tTime)
{
    ui->lineEdit_tagTime->setText(QString::fromStdString(CCommonUtil::GetLocalTimeString(tTime)));
    ui->lineEdit_tagName->setText(strName);
}

void PlaybackCustomTag::GetTagName(QString& strName) const
{
    strName = ui->lineEdit_tagName->text();
}

void PlaybackCustomTag::OnBtnOk()
{
    if (!CustomEdit::CheckEntries(this))
        return;
    if (ui->lineEdit_tagName->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("Please enter the tag name."), QString(), -1, QString()));
        return;
    }
    accept();
}

void PlaybackCustomTag::OnCancel()
{
    close();
}

void PlaybackCustomTag::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    WindowFront::Activate(this);
    // The default button takes the focus when it is set: the name gets it
    // back afterwards, so typing goes into the name and Enter still presses OK.
    TxtRc::SetDefaultButton(ui->btnOK);
    ui->lineEdit_tagName->setFocus();
}
