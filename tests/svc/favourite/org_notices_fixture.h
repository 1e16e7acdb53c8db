#pragma once
// Set-up of the organisation tests: a service on the demo site, started,
// whose device notices (group 0) are kept in m_events.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/video/av_test_util.h"

#include <QtTest>

class OrgNoticesFixture : protected DemoSiteFixture
{
protected:
    // For init(): starts the service and listens to its device notices.
    void StartListening()
    {
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        m_svc->AttachServiceEvent(&m_events, EVENT_GROUP_DEVICE);
    }

    // For cleanup(): stops listening, forgets the notices, leaves the site.
    void StopListening()
    {
        m_svc->DetachServiceEvent(&m_events, EVENT_GROUP_DEVICE);
        m_events.Clear();
        LeaveDemoSite();
    }

    PlayEventRecorder m_events;
};
