/*
 * Hands out one function-local static, so concurrent first calls construct it once.
 */
#include "csubject.h"

CSubject<CAlarmBean>* GetAlarmSubject()
{
    static CSubject<CAlarmBean> s_subject;
    return &s_subject;
}
