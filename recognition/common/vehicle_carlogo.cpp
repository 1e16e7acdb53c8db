#include "recognition/common/vehicle_carlogo.h"

#include "recognition/common/vehicle_carlogodlg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

VehicleCarLogo::VehicleCarLogo(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VehicleCarLogo"));
    resize(158, 27);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(27);
    setMaximumHeight(27);
    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(6);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(6);
    pOuter->addLayout(pRow);
    auto newButton = [this, pRow](const char* pszName, const QString& strText) {
        auto* pBtn = new QPushButton(strText, this);
        pBtn->setObjectName(QLatin1String(pszName));
        pBtn->setMinimumHeight(25);
        pBtn->setMaximumHeight(25);
        pBtn->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        pRow->addWidget(pBtn);
        return pBtn;
    };
    m_pAll = newButton("Unlimitedbtn", tr("All"));
    m_pSelect = newButton("Choicebtn", tr("Select"));
    QMetaObject::connectSlotsByName(this);
    m_pAll->setObjectName(QStringLiteral("btnFour"));
    m_pSelect->setObjectName(QStringLiteral("btnFour"));
}

VehicleCarLogo::~VehicleCarLogo()
{
    delete m_pBrandDlg;
}

void VehicleCarLogo::Clear()
{
    on_Unlimitedbtn_clicked();
}

void VehicleCarLogo::on_Unlimitedbtn_clicked()
{
    m_strBrand.clear();
    if (m_pBrandDlg)
        m_pBrandDlg->Reset();
}

void VehicleCarLogo::on_Choicebtn_clicked()
{
    if (!m_pBrandDlg) {
        m_pBrandDlg = new VehicleCarLogoDlg(nullptr);
        connect(m_pBrandDlg, &VehicleCarLogoDlg::sig_brand, this, &VehicleCarLogo::OnSetBrand);
    }
    m_pBrandDlg->exec();
}

void VehicleCarLogo::OnSetBrand(QString strBrand)
{
    if (strBrand.isEmpty())
        m_strBrand.clear();
    else
        m_strBrand = strBrand;
}
