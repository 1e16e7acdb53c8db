#include "alarmhost_chnform.h"

#include "widgets/tables/customtablewdt.h"

#include <QCoreApplication>

namespace {

const AlarmHostTabForm::Spec kSpec = {
    "AlarmHostChnForm", "alarmhost_chnform", false, ALARM_POINT_BYPASS, ALARM_POINT_UNBYPASS, "btnBypass",
    "btnCancelBypass", QT_TRANSLATE_NOOP("AlarmHostChnForm", "Bypass"), QT_TRANSLATE_NOOP("AlarmHostChnForm", "Unbypass"),
    "bypass", "cancel_bypass", "Action_Bypass", "Action_CancelBypass", QT_TRANSLATE_NOOP("AlarmHostChnForm", "Bypassed"),
    QT_TRANSLATE_NOOP("AlarmHostChnForm", "Unbypassed")};

} // namespace

AlarmHostChnForm::AlarmHostChnForm(QWidget* parent) : AlarmHostTabForm(kSpec, new CustomTableWdt, parent) {}
