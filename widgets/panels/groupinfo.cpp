#include "groupinfo.h"

#include "ui_groupinfo.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"

GroupInfo::GroupInfo(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::GroupInfo)
{
    ui->setupUi(this);
    ui->oGroupInfoAddEdit->SetInputLimit(1, kMaxNameLength, 1);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->oOkBtn->setObjectName(QStringLiteral("btnOk"));
    ui->oCancelBtn->setObjectName(QStringLiteral("btnCancel"));
    TxtRc::SetDefaultButton(ui->oOkBtn);
}

GroupInfo::~GroupInfo()
{
    delete ui;
}

void GroupInfo::SetName(QString name)
{
    ui->oGroupInfoAddEdit->setText(name);
    ui->oOkBtn->setText(tr("OK"));
}

QString GroupInfo::GetName() const
{
    return ui->oGroupInfoAddEdit->text();
}

void GroupInfo::on_oOkBtn_clicked()
{
    const QString strName = ui->oGroupInfoAddEdit->text();
    if (strName.trimmed().isEmpty())
    {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("The name cannot be empty."), QString(), -1, QString()));
        return;
    }
    if (strName.size() > kMaxNameLength)
    {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("The name too long."), QString(), -1, QString()));
        return;
    }
    accept();
}

void GroupInfo::on_oCancelBtn_clicked()
{
    close();
}
