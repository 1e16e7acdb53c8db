#pragma once

// A whole-program test that types and clicks through a real X server: the
// program is started on the test's own data folder and the administrator is
// logged in through the login dialog.

#include "tests/app/app_test_env.h"
#include "tests/app/dialog_login.h"
#include "tests/x11_input.h"

#include <QGuiApplication>
#include <QtTest>

namespace app_test {

class X11ProgramTest : protected ProgramTest
{
protected:
    // Skips under the offscreen platform; Started() tells whether every step held.
    void StartAsAdmin()
    {
        m_bStarted = false;
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QSKIP("needs a real X server (xvfb-run)");
        QVERIFY(m_oX.IsOpen());
        QVERIFY(m_oDir.isValid());
        QVERIFY(StartProgram());
        QVERIFY(LoginThroughDialog(m_pDlg, QStringLiteral("admin"), QStringLiteral("123456")));
        m_bStarted = true;
    }
    bool Started() const { return m_bStarted; }

    x11_input::Connection m_oX;

private:
    bool m_bStarted = false;
};

} // namespace app_test
