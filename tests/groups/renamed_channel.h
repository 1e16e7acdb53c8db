#pragma once
// A channel renamed from a group view: the new name, the rest of its record
// as before the rename.

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"

#include <QtTest>

#include <string>

namespace group_test {

// Fails the running test on a difference; the caller returns when
// QTest::currentTestFailed().
inline void CompareRenamed(CHN_ID lChnId, const CChannelBean& before, const std::string& strName)
{
    CChannelBean after;
    QCOMPARE(CServiceManager::GetInstance()->GetChnInfo(lChnId, after), 0);
    QCOMPARE(after.strName, strName);
    QCOMPARE(after.ulAbility, before.ulAbility);
    QCOMPARE(after.nPrivilege, before.nPrivilege);
    QCOMPARE(after.bPtz, before.bPtz);
}

} // namespace group_test
