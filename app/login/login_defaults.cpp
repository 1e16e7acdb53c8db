#include "login_defaults.h"

#include "login_secret.h"
#include "svc/alarm/beans_alarm.h"

#include <QSettings>

namespace {
const char kGroup[] = "LoginDefaults";
const char kServer[] = "Server";
const char kUser[] = "User";
const char kPassword[] = "Password";

// Factory values, written once into the settings file.
const char kFactoryServer[] = "127.0.0.1";
const char kFactoryUser[] = "admin";
const char kFactoryPassword[] = "123456";
} // namespace

LoginDefaults::LoginDefaults(const QString& strIniPath)
    : m_strIniPath(strIniPath)
{
}

void LoginDefaults::Read(QString& strServer, QString& strUser, QString& strPassword) const
{
    QSettings settings(m_strIniPath, QSettings::IniFormat);
    settings.beginGroup(QLatin1String(kGroup));
    bool bChanged = false;
    if (!settings.contains(QLatin1String(kServer))) {
        settings.setValue(QLatin1String(kServer), QString::fromLatin1(kFactoryServer));
        bChanged = true;
    }
    if (!settings.contains(QLatin1String(kUser))) {
        settings.setValue(QLatin1String(kUser), QString::fromLatin1(kFactoryUser));
        bChanged = true;
    }
    if (!settings.contains(QLatin1String(kPassword))) {
        const std::string strStored = LoginSecret::Protect(QString::fromLatin1(kFactoryPassword), true, false);
        if (!strStored.empty()) {
            settings.setValue(QLatin1String(kPassword), QString::fromStdString(strStored));
            bChanged = true;
        }
    }
    if (bChanged)
        settings.sync();
    strServer = settings.value(QLatin1String(kServer)).toString();
    strUser = settings.value(QLatin1String(kUser)).toString();
    strPassword = LoginSecret::Reveal(settings.value(QLatin1String(kPassword)).toString().toStdString());
    settings.endGroup();
}
