#pragma once
// A fresh temporary folder as the service library's data path for each test
// function (Make in init, Drop in cleanup), and files written below it.

#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TempDataPath
{
public:
    // A new empty folder becomes the data path; false when it cannot be made.
    bool Make()
    {
        m_pDir.reset(new QTemporaryDir);
        if (!m_pDir->isValid())
            return false;
        svc_test::SetDataPath(Path() + QLatin1Char('/'));
        return true;
    }
    // Forgets the data path and removes the folder.
    void Drop()
    {
        svc_test::SetDataPath(QString());
        m_pDir.reset();
    }
    // The folder, without a trailing separator.
    QString Path() const { return m_pDir->path(); }

    // Writes data to strPath, making its folders (fails the test when it
    // cannot).
    static void WriteFile(const QString& strPath, const QByteArray& data)
    {
        QDir().mkpath(QFileInfo(strPath).absolutePath());
        QFile f(strPath);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

private:
    std::unique_ptr<QTemporaryDir> m_pDir;
};
