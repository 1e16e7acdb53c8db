#pragma once
// For the tests of the settings dialog and pages: the demo service with
// the administrator logged in, the question box and the file choosers
// answered by the test, notices captured.

#include "sysconfig/pages/page_record.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "tests/demo_service.h"
#include "widgets/dialogs/file_dialogs.h"

#include <QStringList>
#include <QTemporaryDir>

namespace sysconfig_test {

inline CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// Answers the pages' questions and file choosers.
struct Answers
{
    Answers()
    {
        PageUi::SetAskHook([this](const QString& strText) {
            questions << strText;
            return nYes;
        });
        FileDialogs::SetHook([this](const FileDialogs::Request& oRequest) {
            requests << oRequest.strTitle;
            return lstChosen;
        });
    }
    ~Answers()
    {
        PageUi::SetAskHook(PageUi::AskHook());
        FileDialogs::SetHook(FileDialogs::Hook());
    }
    int nYes = 1;
    QStringList lstChosen;      // what a chooser answers (empty: cancelled)
    QStringList questions;
    QStringList requests;
};

// Stores rec as record type (the test fails on a refusal).
template <class Rec> bool Store(int type, const Rec& rec)
{
    return svc()->SetSysConfig(type, rec) == 0;
}

template <class Rec> Rec Read(int type)
{
    Rec rec{};
    svc()->GetSysConfig(type, rec);
    return rec;
}

} // namespace sysconfig_test
