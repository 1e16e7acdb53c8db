#include "mixdetection_videostructform.h"

#include "mixdetection_face.h"
#include "mixdetection_person.h"
#include "mixdetection_vehicle.h"

#include "widgets/buttons/customiconbtn.h"
#include "widgets/buttons/panelctrl_btn_group.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

MixDetectionVideoStructForm::MixDetectionVideoStructForm(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MixDetectionVideoStructForm"));
    resize(400, 300);
    auto* pMain = new QVBoxLayout(this);
    pMain->setSpacing(10);
    pMain->setContentsMargins(10, 10, 10, 10);
    auto* pBar = new PanelCtrlBtnGroup(this);
    pBar->setObjectName(QStringLiteral("channel_collect"));
    auto* pBarRow = new QHBoxLayout(pBar);
    pBarRow->setSpacing(6);
    pBarRow->setContentsMargins(0, 0, 0, 0);
    auto* pCaption = new QLabel(tr("Search Object"), pBar);
    pCaption->setObjectName(QStringLiteral("label"));
    pBarRow->addWidget(pCaption);
    auto newButton = [pBar, pBarRow](const char* pszName, const QString& strText) {
        auto* pBtn = new CustomIconBtn(pBar);
        pBtn->setObjectName(QLatin1String(pszName));
        pBtn->setText(strText);
        pBarRow->addWidget(pBtn);
        return pBtn;
    };
    m_pBtnPerson = newButton("btnPerson", tr("Person"));
    m_pBtnVehicle = newButton("btnVehicle", tr("Vehicle"));
    m_pBtnFace = newButton("btnFace", tr("Face"));
    m_pBtnFace->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    pBarRow->addStretch();
    pMain->addWidget(pBar);

    m_pStack = new QStackedWidget(this);
    m_pStack->setObjectName(QStringLiteral("stackedWidget"));
    m_pVehicle = new MixDetectionVehicle(nullptr);
    m_pVehicle->setObjectName(QStringLiteral("page_Vehicle"));
    m_pPerson = new MixDetectionPerson(nullptr);
    m_pPerson->setObjectName(QStringLiteral("page_Persion"));
    m_pFace = new MixDetectionFace(nullptr);
    m_pFace->setObjectName(QStringLiteral("page_Face"));
    m_pStack->addWidget(m_pVehicle);
    m_pStack->addWidget(m_pPerson);
    m_pStack->addWidget(m_pFace);
    pMain->addWidget(m_pStack, 1);

    QMetaObject::connectSlotsByName(this);
    for (CustomIconBtn* pBtn : {m_pBtnPerson, m_pBtnVehicle, m_pBtnFace})
        pBtn->setObjectName(QStringLiteral("btnFour"));
    on_btnPerson_clicked();
}

MixDetectionVideoStructForm::~MixDetectionVideoStructForm() = default;

void MixDetectionVideoStructForm::Choose(int nPage, CustomIconBtn* pOwn)
{
    m_pStack->setCurrentIndex(nPage);
    if (pOwn->isChecked())
        return;
    pOwn->setCheckable(true);
    pOwn->setChecked(true);
    for (CustomIconBtn* pBtn : {m_pBtnPerson, m_pBtnVehicle, m_pBtnFace}) {
        if (pBtn != pOwn)
            pBtn->setCheckable(false);
    }
}

void MixDetectionVideoStructForm::on_btnPerson_clicked()
{
    Choose(1, m_pBtnPerson);
}

void MixDetectionVideoStructForm::on_btnVehicle_clicked()
{
    Choose(0, m_pBtnVehicle);
}

void MixDetectionVideoStructForm::on_btnFace_clicked()
{
    Choose(2, m_pBtnFace);
}

void MixDetectionVideoStructForm::ResetPage()
{
    if (auto* pVehicle = qobject_cast<MixDetectionVehicle*>(m_pStack->widget(0)))
        pVehicle->ResetPage();
    if (auto* pPerson = qobject_cast<MixDetectionPerson*>(m_pStack->widget(1)))
        pPerson->ResetPage();
    if (auto* pFace = qobject_cast<MixDetectionFace*>(m_pStack->widget(2)))
        pFace->ResetPage();
}
