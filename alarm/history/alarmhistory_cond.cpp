#include "alarmhistory_cond.h"

#include "alarmrecord_historyrecordinfo.h"

#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_level.h"

#include "svc/commonutil.h"
#include "svc/face/beans_face.h"
#include "svc/mixed/beans_mixed.h"
#include "svc/vehicle/beans_vehicle.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace AlarmHistoryCond {

void Append(CAlarmQueryCond& cond, int nKey, int nOperator, const QString& strValue)
{
    CAlarmQueryCondItem item;
    item.nKey = nKey;
    item.nOperator = nOperator;
    item.strValue = strValue.toStdString();
    cond.lstItem.push_back(item);
}

QDate Today()
{
    N_TIME_T now = 0;
    CCommonUtil::GetCurTime(now);
    return QDateTime::fromSecsSinceEpoch(now).date();
}

void SetRange(QDateTimeEdit* pStart, QDateTimeEdit* pEnd, int nDays)
{
    const QDate today = Today();
    pStart->setDateTime(QDateTime(today.addDays(-(nDays - 1)), QTime(0, 0, 0)));
    pEnd->setDateTime(QDateTime(today, QTime(23, 59, 59)));
}

void AppendTail(CAlarmQueryCond& cond, const QComboBox* pStatus, const AlarmRecordLevel* pLevel,
                const QDateTimeEdit* pStart, const QDateTimeEdit* pEnd)
{
    const int nStatus = pStatus->currentData().toInt();
    if (nStatus != 2)
        Append(cond, AlarmKey::kConfirmed, CondOp::kEqual, QString::number(nStatus));
    if (!pLevel->IsSelectAll()) {
        QString strLevels;
        pLevel->GetSelectedLevels(strLevels);
        Append(cond, AlarmKey::kLevel, CondOp::kInList, strLevels);
    }
    const QString strEnd = QString::number(pEnd->dateTime().toSecsSinceEpoch());
    Append(cond, AlarmKey::kTime, CondOp::kFrom, QString::number(pStart->dateTime().toSecsSinceEpoch()));
    Append(cond, AlarmKey::kTime, CondOp::kTo, strEnd);
    Append(cond, AlarmKey::kTime, CondOp::kClosing, strEnd);
}

void FillStatus(QComboBox* pStatus)
{
    pStatus->clear();
    pStatus->addItem(QObject::tr("All"), 2);
    pStatus->addItem(AlarmRecordForm::GetAlarmStatusText(false), 0);
    pStatus->addItem(AlarmRecordForm::GetAlarmStatusText(true), 1);
    pStatus->setCurrentIndex(0);
}

namespace {

QString text(const char* szText)
{
    return QCoreApplication::translate("AlarmRecordHistory", szText);
}

QDateTimeEdit* timeEdit(const char* szName, QWidget* parent)
{
    auto* pEdit = new QDateTimeEdit(parent);
    pEdit->setObjectName(QString::fromLatin1(szName));
    pEdit->setCalendarPopup(false);
    pEdit->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    // 160 pixels, or what the whole time needs in the font used.
    pEdit->setMinimumWidth(qMax(160, pEdit->sizeHint().width()));
    pEdit->setObjectName(QStringLiteral("NoPopupDateTimeEdit"));
    return pEdit;
}

} // namespace

QHBoxLayout* TimeRow(QWidget* parent, QDateTimeEdit*& pStart, QDateTimeEdit*& pEnd, QPushButton* quick[3])
{
    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(2);
    pRow->addWidget(new QLabel(text(QT_TRANSLATE_NOOP("AlarmRecordHistory", "Search Time")), parent));
    pRow->addSpacing(10);
    pStart = timeEdit("startDateTimeEdit", parent);
    pEnd = timeEdit("endDateTimeEdit", parent);
    pRow->addWidget(pStart);
    pRow->addWidget(new QLabel(QStringLiteral("~"), parent));
    pRow->addWidget(pEnd);
    const char* kTexts[] = {QT_TRANSLATE_NOOP("AlarmRecordHistory", "Today"),
                            QT_TRANSLATE_NOOP("AlarmRecordHistory", "Last 3 days"),
                            QT_TRANSLATE_NOOP("AlarmRecordHistory", "Last 7 days")};
    for (int i = 0; i < 3; ++i) {
        quick[i] = new QPushButton(text(kTexts[i]), parent);
        quick[i]->setObjectName(QStringLiteral("QuickSearchBtn"));
        pRow->addSpacing(20);
        pRow->addWidget(quick[i]);
    }
    pRow->addStretch(1);
    return pRow;
}

AlarmRecordHistoryRecordInfo* AddSearchTail(QVBoxLayout* pLayout, QWidget* parent, QPushButton*& pQuery,
                                            QPushButton*& pReset)
{
    auto* pButtons = new QHBoxLayout;
    pButtons->setSpacing(10);
    pButtons->addStretch(1);
    pQuery = new QPushButton(text(QT_TRANSLATE_NOOP("AlarmRecordHistory", "Search")), parent);
    pQuery->setObjectName(QStringLiteral("btnFirst"));
    pReset = new QPushButton(text(QT_TRANSLATE_NOOP("AlarmRecordHistory", "Reset")), parent);
    pReset->setObjectName(QStringLiteral("btnFour"));
    pButtons->addWidget(pQuery);
    pButtons->addWidget(pReset);
    pLayout->addLayout(pButtons);
    auto* pLine = new QFrame(parent);
    pLine->setObjectName(QStringLiteral("line"));
    pLine->setFrameShape(QFrame::HLine);
    pLine->setFrameShadow(QFrame::Sunken);
    pLayout->addWidget(pLine);
    auto* pResults = new AlarmRecordHistoryRecordInfo(parent);
    pResults->setObjectName(QStringLiteral("tablewdt_record"));
    pLayout->addWidget(pResults, 1);
    return pResults;
}

QuickRanges::QuickRanges(QPushButton* pToday, QPushButton* p3Days, QPushButton* p7Days, QDateTimeEdit* pStart,
                         QDateTimeEdit* pEnd, QObject* parent)
    : QObject(parent), m_pButtons{pToday, p3Days, p7Days}, m_pStart(pStart), m_pEnd(pEnd)
{
    for (QPushButton* pBtn : m_pButtons) {
        pBtn->setCheckable(true);
        pBtn->installEventFilter(this);
        // The button's own toggle is replaced by OnClicked.
        connect(pBtn, &QPushButton::clicked, this, [this, pBtn] { OnClicked(pBtn); });
    }
}

void QuickRanges::UncheckAll()
{
    for (QPushButton* pBtn : m_pButtons)
        pBtn->setChecked(false);
}

void QuickRanges::OnClicked(QPushButton* pClicked)
{
    for (QPushButton* pBtn : m_pButtons)
        pBtn->setChecked(pBtn == pClicked);
}

bool QuickRanges::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() == QEvent::MouseButtonPress) {
        const int kDays[] = {1, 3, 7};
        for (int i = 0; i < 3; ++i)
            if (pWatched == m_pButtons[i])
                SetRange(m_pStart, m_pEnd, kDays[i]);
    }
    return QObject::eventFilter(pWatched, pEvent);
}

} // namespace AlarmHistoryCond
