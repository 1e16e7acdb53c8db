/*
 * Builds the details dialog in code and fills it once from the alarm record passed in. The six
 * single-line boxes come from parallel arrays and are then bound to members by their index; the
 * remarks get a taller box below them. The Close button is wired by object name, which makes the
 * order of naming, connecting and renaming important.
 */
#include "alarmrecord_historydetaildlg.h"

#include "alarm/alarmrecord_form.h"

#include "framework/txt_rc.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

ALarmRecordHistoryDetailInfoDlg::ALarmRecordHistoryDetailInfoDlg(const CAlarmBean& alarm, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("ALarmRecordHistoryDetailInfoDlg"));
    resize(440, 467);
    setMinimumSize(440, 0);
    setMaximumSize(440, 622);
    SetTitle(tr("Alarm Details"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    pLayout->setSpacing(6);
    pLayout->setContentsMargins(11, 40, 11, 11);
    auto* pGrid = new QGridLayout;
    pGrid->setObjectName(QStringLiteral("gridLayout"));
    pGrid->setVerticalSpacing(6);
    // The arrays for label names, texts and box names share one index, and so do the member
    // assignments after the loop. Index 3, for example, gives "label_5", "Alarm Status",
    // "alarmStatusEdit" and m_pStatusEdit. A new row must be inserted at the same place in all of
    // them, and the count of 6 adjusted.
    const char* kLabels[] = {"label", "label_2", "label_4", "label_5", "label_6", "label_7"};
    const QString kTexts[] = {tr("Alarm Type"),   tr("Device Name"),     tr("Alarm Time"),
                              tr("Alarm Status"), tr("Acknowledged By"), tr("Acknowledged At")};
    const char* kBoxes[] = {"alarmTypeEdit",   "deviceNameEdit",  "alarmTimeEdit",
                            "alarmStatusEdit", "confirmUserEdit", "confirmTimeEdit"};
    QLineEdit* boxes[6] = {};
    for (int i = 0; i < 6; ++i) {
        auto* pLabel = new QLabel(kTexts[i], this);
        pLabel->setObjectName(QString::fromLatin1(kLabels[i]));
        boxes[i] = new QLineEdit(this);
        boxes[i]->setObjectName(QString::fromLatin1(kBoxes[i]));
        // Disabled boxes show the record but take no input.
        boxes[i]->setEnabled(false);
        boxes[i]->setMinimumSize(260, 0);
        boxes[i]->setMaximumSize(260, 16777215);
        pGrid->addWidget(pLabel, i, 0);
        pGrid->addWidget(boxes[i], i, 1);
    }
    // Relies on the order of kBoxes; a swapped entry would put a value beside the wrong label.
    m_pTypeEdit = boxes[0];
    m_pSourceEdit = boxes[1];
    m_pTimeEdit = boxes[2];
    m_pStatusEdit = boxes[3];
    m_pUserEdit = boxes[4];
    m_pConfirmTimeEdit = boxes[5];
    pLayout->addLayout(pGrid);

    auto* pRemarksRow = new QHBoxLayout;
    pRemarksRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto* pLabelColumn = new QVBoxLayout;
    pLabelColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* pRemarksLabel = new QLabel(tr("Remarks"), this);
    pRemarksLabel->setObjectName(QStringLiteral("label_9"));
    pRemarksLabel->setMinimumWidth(130);
    pLabelColumn->addWidget(pRemarksLabel);
    // Takes up the spare height, so the label stays at the top beside the remarks.
    pLabelColumn->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pRemarksRow->addLayout(pLabelColumn);
    m_pRemarksEdit = new QTextEdit(this);
    m_pRemarksEdit->setObjectName(QStringLiteral("confirmDescTextEdit"));
    m_pRemarksEdit->setEnabled(false);
    m_pRemarksEdit->setFixedWidth(260);
    pRemarksRow->addWidget(m_pRemarksEdit);
    pLayout->addLayout(pRemarksRow);

    auto* pButtons = new QHBoxLayout;
    pButtons->setObjectName(QStringLiteral("horizontalLayout_3"));
    pButtons->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pCloseBtn = new QPushButton(tr("Close"), this);
    // The name must be this one while connectSlotsByName runs, because Qt matches it with
    // on_hCloseBtn_clicked.
    m_pCloseBtn->setObjectName(QStringLiteral("hCloseBtn"));
    pButtons->addWidget(m_pCloseBtn);
    pLayout->addLayout(pButtons);
    QMetaObject::connectSlotsByName(this);
    // The connection belongs to the object and not to its name, so renaming afterwards keeps it.
    // Renaming before connectSlotsByName would leave the button without its slot.
    m_pCloseBtn->setObjectName(QStringLiteral("btnOk"));
    TxtRc::SetDefaultButton(m_pCloseBtn);

    // Passes -1 in place of the record's sub type, whereas the export passes the sub type itself.
    m_pTypeEdit->setText(AlarmRecordForm::GetAlarmTypeText(false, alarm.nAlarmType, -1));
    m_pSourceEdit->setText(QString::fromStdString(alarm.strSource));
    m_pTimeEdit->setText(QString::fromStdString(alarm.strAlarmTime));
    m_pStatusEdit->setText(AlarmRecordForm::GetAlarmStatusText(alarm.bConfirmed));
    m_pUserEdit->setText(QString::fromStdString(alarm.strConfirmUser));
    m_pConfirmTimeEdit->setText(QString::fromStdString(alarm.strConfirmTime));
    // Plain text keeps markup in a remark visible as typed; setText could interpret it as rich
    // text.
    m_pRemarksEdit->setPlainText(QString::fromStdString(alarm.strConfirmDesc));
}

void ALarmRecordHistoryDetailInfoDlg::on_hCloseBtn_clicked()
{
    accept();
}
