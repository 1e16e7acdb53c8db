#pragma once
// For the alarm center's tests: the service on the demo site, alarms built
// as the service hands them on, notices and modal dialogs answered.

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/alarm/alarm_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include "tests/demo_service.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

namespace alarm_test {

const CHN_ID kA1 = MakeChnId(1, 101);
const CHN_ID kA2 = MakeChnId(2, 101);

inline CAlarmBean Alarm(qint64 lId, int nLevel = 0, int nType = ALARM_TYPE_MOTION_START, CHN_ID lSource = kA1)
{
    CAlarmBean a;
    a.lAlarmId = lId;
    a.nAlarmType = nType;
    a.nLevel = nLevel;
    a.lSourceId = lSource;
    a.lChnId = lSource;
    a.strSource = "A Entrance";
    // Distinct times so that the newest sorts first.
    a.strAlarmTime = QStringLiteral("2026-12-18 10:%1:%2")
                         .arg((lId / 60) % 60, 2, 10, QLatin1Char('0'))
                         .arg(lId % 60, 2, 10, QLatin1Char('0'))
                         .toStdString();
    return a;
}

// Records the texts of the notices shown while it lives.
class NoticeLog : public QObject
{
public:
    NoticeLog()
    {
        connect(PopInfo::GetInstance(), &PopInfo::already_show_msg, this,
                [this](PopMsg& msg) { lstText << msg.strMsg; lstKind << msg.lType; });
    }
    QStringList lstText;
    QList<int> lstKind;
};

// The service on the demo site in a folder of its own, logged in as the
// administrator, for a whole test; Stop drops it with the notice window.
class DemoService
{
public:
    bool Start()
    {
        return m_oDir.isValid() && demo_service::StartOnDemoSite(m_oDir.path()) == 0 && demo_service::LoginAdmin() == 0;
    }
    void Stop()
    {
        PopInfo::ReleaseInstance();
        demo_service::Drop();
    }

private:
    QTemporaryDir m_oDir;
};

// A fresh demo service per test, logged in as the administrator, on a
// fixed day of the library clock, with the alarm generator off.
class ClockedService
{
public:
    explicit ClockedService(N_TIME_T now) : m_now(now) {}
    void StartCase()
    {
        svc_test::SetAlarmRate(0);
        svc_test::SetClock([this] { return m_now; });
    }
    void StopCase()
    {
        svc_test::SetClock(nullptr);
        svc_test::SetAlarmRate(-1);
    }
    bool Start() { return m_oFixture.Start() == 0 && demo_service::LoginAdmin() == 0; }
    void Stop()
    {
        PopInfo::ReleaseInstance();
        m_oFixture.Stop();
    }

private:
    N_TIME_T m_now;
    demo_service::Fixture m_oFixture;
};

} // namespace alarm_test
