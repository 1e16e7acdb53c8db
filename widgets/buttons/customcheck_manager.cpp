/*
 * Shows a list of entries as check boxes in a grid and reports the checked ids as text. Boxes are
 * created on first need and kept in an array; the count of the current list marks how many of them
 * are in use, and the loops stop there.
 */
#include "customcheck_manager.h"

#include "svc/servicemanager.h"
#include "customcheck.h"

#include "ui_customcheck_manager.h"

#include <QCoreApplication>
#include <QThread>

CustomCheckManager::CustomCheckManager(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::CustomCheckManager)
{
    ui->setupUi(this);
    ui->gridLayout->setHorizontalSpacing(10);
    ui->gridLayout->setVerticalSpacing(6);
}

// The boxes are children of the manager.
CustomCheckManager::~CustomCheckManager()
{
    delete ui;
}

void CustomCheckManager::SetCheckList(const QList<QPair<int, QString>>& list)
{
    if (list.size() > kMaxBoxes) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 3,
                                "customcheck_manager", __LINE__,
                                QStringLiteral("Alarm list is too large[%1]").arg(list.size()));
        return;
    }

    m_count = list.size();

    // takeAt hands over the layout item, and deleting it leaves the widget alive. Going from 10
    // entries to 3 thus keeps boxes 3 to 9 hidden for a later, longer list.
    while (QLayoutItem* item = ui->gridLayout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->hide();
        delete item;
    }

    for (int i = 0; i < m_count; ++i) {
        if (m_boxes[i]) {
            // A reused box would otherwise carry its check mark over to a new entry.
            m_boxes[i]->setChecked(false);
            m_boxes[i]->setText(QString());
        }
    }

    for (int i = 0; i < m_count; ++i) {
        if (!m_boxes[i])
            m_boxes[i] = new CustomCheck(this);
        m_boxes[i]->SetTextAndId(list.at(i).second, static_cast<qint64>(list.at(i).first));
    }

    for (int i = 0; i < m_count; ++i) {
        m_boxes[i]->show();
        // Entry 9 lands in row 1, column 2 (9 / 7 and 9 % 7).
        ui->gridLayout->addWidget(m_boxes[i], i / kColumns, i % kColumns, 1, 1);
    }
}

void CustomCheckManager::GetCheckedIds(QString& ids) const
{
    ids.clear();
    for (int i = 0; i < m_count; ++i) {
        if (m_boxes[i] && m_boxes[i]->isChecked())
            ids += QString::number(m_boxes[i]->GetId()) + QLatin1Char(',');
    }
    // Drops the trailing comma, "5,9," becoming "5,9"; an empty text stays empty.
    ids.chop(1);
}

void CustomCheckManager::OnCheckAllAlarmType(bool checked)
{
    for (int i = 0; i < m_count; ++i) {
        if (m_boxes[i])
            m_boxes[i]->setChecked(checked);
    }
}
