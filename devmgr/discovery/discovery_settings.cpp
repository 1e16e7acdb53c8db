#include "discovery_settings.h"

#include "svc/commonutil.h"

#include <QSettings>

QString DiscoverySettings::File()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

QString DiscoverySettings::GroupOf(int nMode)
{
    return nMode == 0 ? QStringLiteral("DevSearch") : QStringLiteral("DevDcSearch");
}

DiscoverySettings DiscoverySettings::Read(int nMode, bool bDefaults)
{
    const DiscoverySettings oDefault;
    DiscoverySettings oSet;
    QSettings oIni(File(), QSettings::IniFormat);
    oIni.beginGroup(GroupOf(nMode));
    oSet.bAuto = oIni.value(QStringLiteral("EnableAuto"), bDefaults ? oDefault.bAuto : false).toBool();
    oSet.bSection = oIni.value(QStringLiteral("EnableSection"), bDefaults ? oDefault.bSection : false).toBool();
    oSet.strStart = oIni.value(QStringLiteral("StartAddress"), bDefaults ? oDefault.strStart : QString()).toString();
    oSet.strEnd = oIni.value(QStringLiteral("EndAddress"), bDefaults ? oDefault.strEnd : QString()).toString();
    oIni.endGroup();
    return oSet;
}

void DiscoverySettings::Write(int nMode) const
{
    QSettings oIni(File(), QSettings::IniFormat);
    oIni.beginGroup(GroupOf(nMode));
    oIni.setValue(QStringLiteral("EnableAuto"), bAuto);
    oIni.setValue(QStringLiteral("EnableSection"), bSection);
    oIni.setValue(QStringLiteral("StartAddress"), strStart);
    oIni.setValue(QStringLiteral("EndAddress"), strEnd);
    oIni.endGroup();
    oIni.sync();
}
