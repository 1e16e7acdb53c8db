#pragma once
// Base of the program's INI-file stores: the file's path and a settings
// object in INI format over it. Derived stores read and write their groups.

#include <QString>

class QSettings;

class CIniFlieCfgBase
{
public:
    CIniFlieCfgBase();
    virtual ~CIniFlieCfgBase();

    CIniFlieCfgBase(const CIniFlieCfgBase&) = delete;
    CIniFlieCfgBase& operator=(const CIniFlieCfgBase&) = delete;

    // nSection: the store's own group numbers.
    virtual void WriteCfg(int nSection) = 0;
    virtual void ReadCfg(int nSection) = 0;

protected:
    // Opens the settings object over strFile (any earlier one is dropped);
    // false for an empty path. Lines that cannot be parsed are skipped and
    // dropped at the next write.
    bool OpenSettings(const QString& strFile);

    QString m_strCfgFile;
    QSettings* m_pSettings = nullptr; // owned
};
