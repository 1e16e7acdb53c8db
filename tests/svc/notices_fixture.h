#pragma once
// Set-up of service tests that follow one group of notices: a service on
// the demo site, started, whose notices of that group are kept in m_events.

#include "tests/svc/demosite_fixture.h"
#include "tests/svc/video/av_test_util.h"

#include <QtTest>

class NoticesFixture : protected DemoSiteFixture
{
protected:
    // For init(): starts the service and listens to its notices of group.
    void StartListening(tagEventGroup group)
    {
        m_group = group;
        QVERIFY(UseDemoSite());
        QCOMPARE(m_svc->StartupService(), 0);
        m_svc->AttachServiceEvent(&m_events, m_group);
    }

    // For cleanup(): stops listening, forgets the notices, leaves the site.
    void StopListening()
    {
        m_svc->DetachServiceEvent(&m_events, m_group);
        m_events.Clear();
        LeaveDemoSite();
    }

    PlayEventRecorder m_events;

private:
    tagEventGroup m_group = EVENT_GROUP_DEVICE;
};
