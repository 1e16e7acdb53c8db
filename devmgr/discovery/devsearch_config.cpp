#include "devsearch_config.h"

#include "discovery_settings.h"

#include "devmgr/dev_okcancel.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_errcode.h"
#include "widgets/inputs/ipaddress.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// Wide enough for four three-digit octets in the style sheet's boxes.
constexpr int kAddressWidth = 200;
constexpr int kInvalidIp = 5045;
} // namespace

DevSearchConfig::DevSearchConfig(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("DevSearchConfig"));
    resize(380, 240);
    setWindowTitle(tr("Device Discovery Configuration"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetCanMaximize(false);

    auto* pMain = new QVBoxLayout(this);
    pMain->setObjectName(QStringLiteral("verticalLayout"));
    pMain->setContentsMargins(22, 22, 22, 22);
    pMain->addSpacing(30);
    auto* pRow = new QHBoxLayout;
    auto* pForm = new QFormLayout;
    pForm->setHorizontalSpacing(12);
    m_pAuto = new QRadioButton(tr("Auto Search"), this);
    m_pAuto->setObjectName(QStringLiteral("EnableAuto"));
    m_pSection = new QRadioButton(tr("IP Segment"), this);
    m_pSection->setObjectName(QStringLiteral("EnableSection"));
    m_pStart = new IpAddress(this);
    m_pStart->setObjectName(QStringLiteral("oStartAddress"));
    m_pEnd = new IpAddress(this);
    m_pEnd->setObjectName(QStringLiteral("oEndAddress"));
    for (IpAddress* pEdit : {m_pStart, m_pEnd}) {
        pEdit->setFixedWidth(kAddressWidth);
        pEdit->setFocusPolicy(Qt::NoFocus);
        pEdit->setEnabled(false);
    }
    auto indented = [this](const QString& strText) {
        auto* pLayout = new QHBoxLayout;
        pLayout->addSpacing(13);
        pLayout->addWidget(new QLabel(strText, this));
        return pLayout;
    };
    pForm->addRow(m_pAuto);
    pForm->addRow(m_pSection);
    pForm->setLayout(2, QFormLayout::LabelRole, indented(tr("Start IP")));
    pForm->setWidget(2, QFormLayout::FieldRole, m_pStart);
    pForm->setLayout(3, QFormLayout::LabelRole, indented(tr("End IP")));
    pForm->setWidget(3, QFormLayout::FieldRole, m_pEnd);
    pRow->addLayout(pForm);
    pRow->addStretch(1);
    pMain->addLayout(pRow);
    pMain->addStretch(1);
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    DevOkCancel::AddRow(pMain, m_pBtnOk, m_pBtnCancel);

    connect(m_pSection, &QRadioButton::toggled, this, &DevSearchConfig::on_EnableSection_toggled);
    connect(m_pBtnOk, &QPushButton::clicked, this, &DevSearchConfig::on_btnOK_clicked);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &DevSearchConfig::on_btnCancel_clicked);
    LoadConfig();
    connect(m_pStart, &IpAddress::text_changed, this, &DevSearchConfig::OnStartChanged);
    connect(m_pEnd, &IpAddress::text_changed, this, &DevSearchConfig::OnEndChanged);
}

QString DevSearchConfig::GroupOf(int nMode)
{
    return DiscoverySettings::GroupOf(nMode);
}

void DevSearchConfig::SetMode(int nMode)
{
    m_nMode = nMode;
    LoadConfig();
}

void DevSearchConfig::LoadConfig()
{
    const DiscoverySettings oSet = DiscoverySettings::Read(m_nMode, true);
    // Both radio buttons are set explicitly: the other mode's choice never stays.
    m_pAuto->setChecked(oSet.bAuto);
    m_pSection->setChecked(oSet.bSection);
    if (!oSet.bAuto && !oSet.bSection) {
        m_pAuto->setAutoExclusive(false);
        m_pAuto->setChecked(false);
        m_pSection->setChecked(false);
        m_pAuto->setAutoExclusive(true);
    }
    on_EnableSection_toggled(m_pSection->isChecked());
    m_pStart->setText(oSet.strStart);
    m_pEnd->setText(oSet.strEnd);
}

void DevSearchConfig::SaveConfig()
{
    DiscoverySettings oSet;
    oSet.bAuto = m_pAuto->isChecked();
    oSet.bSection = m_pSection->isChecked();
    oSet.strStart = m_pStart->text();
    oSet.strEnd = m_pEnd->text();
    oSet.Write(m_nMode);
}

bool DevSearchConfig::IsValidIp(const QString& strIp)
{
    static const QRegularExpression re(QStringLiteral("^([1-9][0-9]{0,2})\\.(0|[1-9][0-9]{0,2})\\."
                                                      "(0|[1-9][0-9]{0,2})\\.(0|[1-9][0-9]{0,2})$"));
    const QRegularExpressionMatch m = re.match(strIp);
    if (!m.hasMatch())
        return false;
    for (int i = 1; i <= 4; ++i) {
        if (m.captured(i).toInt() > 255)
            return false;
    }
    return true;
}

void DevSearchConfig::on_EnableSection_toggled(bool checked)
{
    m_pStart->setEnabled(checked);
    m_pEnd->setEnabled(checked);
}

void DevSearchConfig::on_btnOK_clicked()
{
    if (!m_pAuto->isChecked()) {
        if (!IsValidIp(m_pStart->text()) || !IsValidIp(m_pEnd->text())) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, TxtErrCode::GetInstance()->GetErrText(kInvalidIp)));
            return;
        }
        if (m_pStart->GetIpValue() > m_pEnd->GetIpValue()) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Start IP should be less than end IP.")));
            return;
        }
    }
    SaveConfig();
    accept();
}

void DevSearchConfig::on_btnCancel_clicked()
{
    reject();
}

void DevSearchConfig::CopySegment(IpAddress* pTo, const QString& section1, const QString& section2,
                                  const QString& section3)
{
    const QSignalBlocker blocker(pTo);
    pTo->SetPartText(section1, 0);
    pTo->SetPartText(section2, 1);
    pTo->SetPartText(section3, 2);
}

void DevSearchConfig::OnStartChanged(QString section1, QString section2, QString section3, QString /*section4*/)
{
    CopySegment(m_pEnd, section1, section2, section3);
}

void DevSearchConfig::OnEndChanged(QString section1, QString section2, QString section3, QString /*section4*/)
{
    CopySegment(m_pStart, section1, section2, section3);
}
