#include "recplan_timesection.h"

#include "plan_grid.h"
#include "timesection.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Pixels between two periods.
const int kPeriodGap = 10;

} // namespace

RecPlanTimeSection::RecPlanTimeSection(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("RecPlanTimeSection"));
    setMinimumWidth(1000);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* pOuter = new QGridLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    auto* pGrid = new QGridLayout;
    // The periods apart from each other, the resource boxes close under them.
    pGrid->setHorizontalSpacing(kPeriodGap);
    pGrid->setVerticalSpacing(0);
    pOuter->addLayout(pGrid, 0, 0);
    for (int i = 0; i < 8; ++i) {
        auto* pSection = new TimeSection(this);
        pSection->setMinimumSize(0, 20);
        pSection->setMaximumSize(120, 20);
        pGrid->addWidget(pSection, 0, i);
        connect(pSection, &TimeSection::editingFinished, this, &RecPlanTimeSection::OnTimeEdited);
        m_arrSection[i] = pSection;
        auto* pBox = new QComboBox(this);
        pBox->setObjectName(QStringLiteral("comboBox%1").arg(i + 1));
        pBox->setFixedHeight(20);
        pBox->setView(new QListView(pBox));
        pBox->hide();
        pGrid->addWidget(pBox, 1, i);
        connect(pBox, QOverload<int>::of(&QComboBox::activated), this, [this, i] { emit sel_resource(i); });
        m_arrResource[i] = pBox;
    }
    auto* pCopyRow = new QHBoxLayout;
    pCopyRow->setSpacing(6);
    pCopyRow->setContentsMargins(5, 0, 0, 0);
    auto* pLabel = new QLabel(tr("Copy To:"), this);
    pLabel->setObjectName(QStringLiteral("label"));
    pLabel->setFixedHeight(20);
    pCopyRow->addWidget(pLabel);
    m_pCopyBox = new QComboBox(this);
    m_pCopyBox->setObjectName(QStringLiteral("comboBox"));
    m_pCopyBox->setFixedSize(90, 20);
    m_pCopyBox->setView(new QListView(m_pCopyBox));
    pCopyRow->addWidget(m_pCopyBox);
    m_pDeleteBtn = new QPushButton(this);
    m_pDeleteBtn->setObjectName(QStringLiteral("oDeleteBtn"));
    m_pDeleteBtn->setToolTip(tr("Delete"));
    m_pDeleteBtn->setCursor(Qt::PointingHandCursor);
    pCopyRow->addWidget(m_pDeleteBtn);
    pGrid->addLayout(pCopyRow, 0, 8);
    connect(m_pCopyBox, QOverload<int>::of(&QComboBox::activated), this, &RecPlanTimeSection::on_comboBox_activated);
    connect(m_pDeleteBtn, &QPushButton::clicked, this, &RecPlanTimeSection::on_oDeleteBtn_clicked);
    m_pDeleteBtn->setObjectName(QStringLiteral("CloseBtn2"));
    setMouseTracking(true);
}

RecPlanTimeSection::~RecPlanTimeSection()
{
    // A period field that holds the focus finishes its edit when the window
    // goes; that must not reach this half-destroyed editor.
    for (TimeSection* pSection : m_arrSection) {
        if (pSection)
            disconnect(pSection, nullptr, this, nullptr);
    }
}

void RecPlanTimeSection::LoadPeriods(const std::array<CTimeSectBean, 8>& sects)
{
    for (int i = 0; i < 8; ++i) {
        m_arrSection[i]->LoadPeriod(sects[i]);
        QComboBox* pBox = m_arrResource[i];
        if (sects[i].nResourceId == -1) {
            pBox->setCurrentIndex(-1);
            continue;
        }
        for (int k = 0; k < pBox->count(); ++k) {
            const QString text = pBox->itemText(k);
            const int bracket = text.indexOf(QLatin1Char('['));
            if (bracket > 0 && text.left(bracket).toInt() == sects[i].nResourceId) {
                pBox->setCurrentIndex(k);
                break;
            }
        }
    }
}

void RecPlanTimeSection::SavePeriods(std::array<CTimeSectBean, 8>& sects) const
{
    for (int i = 0; i < 8; ++i)
        m_arrSection[i]->SavePeriod(sects[i]);
}

QString RecPlanTimeSection::GetResourceText(int nIndex) const
{
    return nIndex >= 0 && nIndex < 8 ? m_arrResource[nIndex]->currentText() : QString();
}

void RecPlanTimeSection::SetResources(const QStringList& lstText)
{
    for (QComboBox* pBox : m_arrResource)
        pBox->addItems(lstText);
}

void RecPlanTimeSection::SetResourceMode(bool bOn)
{
    for (QComboBox* pBox : m_arrResource)
        pBox->setVisible(bOn);
}

void RecPlanTimeSection::ShowDeleteButton(bool bShow)
{
    m_pDeleteBtn->setVisible(bShow);
}

void RecPlanTimeSection::SetCopyTargets(const QStringList& lstText)
{
    m_pCopyBox->clear();
    m_pCopyBox->addItems(lstText);
}

void RecPlanTimeSection::SetCopyEnabled(bool bEnabled)
{
    m_pCopyBox->setEnabled(bEnabled);
}

void RecPlanTimeSection::on_oDeleteBtn_clicked()
{
    emit del_row();
}

void RecPlanTimeSection::on_comboBox_activated(int index)
{
    emit copy_to(index);
}

void RecPlanTimeSection::OnTimeEdited()
{
    QList<QPair<QTime, QTime>> periods;
    for (TimeSection* pSection : m_arrSection) {
        QTime start, end;
        pSection->GetTimes(start, end);
        periods << qMakePair(start, end);
    }
    int first = -1, second = -1;
    const int rc = PlanGrid::CheckPeriods(periods, first, second);
    if (rc == 1) {
        m_arrSection[first]->SetError(true);
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::Kind::Failure, tr("The start time of the %1 time period should be earlier than the end time.").arg(first + 1)));
        return;
    }
    if (rc == 2) {
        m_arrSection[first]->SetError(true);
        m_arrSection[second]->SetError(true);
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(PopMsg::Kind::Failure, tr("The %1 time period and the %2 time period overlap.").arg(first + 1).arg(second + 1)));
        return;
    }
    for (TimeSection* pSection : m_arrSection)
        pSection->SetError(false);
    emit edit_timesection();
}

void RecPlanTimeSection::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::LeftButton)
        setCursor(Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}
