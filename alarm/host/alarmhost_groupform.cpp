#include "alarmhost_groupform.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace {

const AlarmHostTabForm::Spec kSpec = {
    "AlarmHostGroupForm", "alarmhost_groupform", true, ALARM_POINT_ARM, ALARM_POINT_DISARM, "btnArm", "btnDisarm",
    QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Arm"), QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Disarm"), "arm",
    "disarm", "Action_Arm", "Action_Disarm", QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Armed"),
    QT_TRANSLATE_NOOP("AlarmHostGroupForm", "Disarmed")};

} // namespace

AlarmHostGroupForm::AlarmHostGroupForm(QWidget* parent) : AlarmHostTabForm(kSpec, new QTableWidget, parent)
{
    connect(Table()->horizontalHeader(), &QHeaderView::sectionClicked, this, &AlarmHostGroupForm::checkAll);
}

bool AlarmHostGroupForm::IsAllChecked() const
{
    for (int i = 0; i < Table()->rowCount(); ++i) {
        if (!IsRowChecked(i))
            return false;
    }
    return true;
}

void AlarmHostGroupForm::checkAll(int col)
{
    if (col != ColCheck)
        return;
    const bool bAll = IsAllChecked();
    for (int i = 0; i < Table()->rowCount(); ++i)
        SetRowChecked(i, !bAll);
}
