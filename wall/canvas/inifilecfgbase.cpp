#include "inifilecfgbase.h"

#include <QSettings>

CIniFlieCfgBase::CIniFlieCfgBase() = default;

CIniFlieCfgBase::~CIniFlieCfgBase()
{
    delete m_pSettings;
}

bool CIniFlieCfgBase::OpenSettings(const QString& strFile)
{
    delete m_pSettings;
    m_pSettings = nullptr;
    m_strCfgFile = strFile;
    if (strFile.isEmpty())
        return false;
    // QSettings writes through a temporary file renamed over the old one:
    // a file is never left half-written.
    m_pSettings = new QSettings(strFile, QSettings::IniFormat);
    m_pSettings->setAtomicSyncRequired(true);
    return true;
}
