#include "recognition_livedetail.h"

#include <QHBoxLayout>
#include <QPushButton>

RecognitionLiveDetail::RecognitionLiveDetail(QWidget* parent) : DialogEx(parent) {}

void RecognitionLiveDetail::AddStepButtons(QWidget* pRow, QHBoxLayout* pButtons, const QString& strPrevious,
                                           const QString& strNext, const QString& strCancel)
{
    btnPre = new QPushButton(strPrevious, pRow);
    btnPre->setObjectName(QStringLiteral("btnStep"));
    btnNext = new QPushButton(strNext, pRow);
    btnNext->setObjectName(QStringLiteral("btnStep"));
    btnCancel = new QPushButton(strCancel, pRow);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(btnPre);
    pButtons->addWidget(btnNext);
    pButtons->addWidget(btnCancel);
    connect(btnPre, &QPushButton::clicked, this, &RecognitionLiveDetail::on_btnPre_clicked);
    connect(btnNext, &QPushButton::clicked, this, &RecognitionLiveDetail::on_btnNext_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &RecognitionLiveDetail::on_btnCancel_clicked);
}

void RecognitionLiveDetail::on_btnCancel_clicked()
{
    reject();
}

void RecognitionLiveDetail::on_btnPre_clicked()
{
    emit show_pre(m_lAlarmId, m_lEventType, FromStrip());
}

void RecognitionLiveDetail::on_btnNext_clicked()
{
    emit show_next(m_lAlarmId, m_lEventType, FromStrip());
}
