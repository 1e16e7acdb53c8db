/*
 * Packs a sample CSV and two drawn portraits into a zip for each of two languages, writes the zips
 * below a web folder and serves that folder over loopback HTTP. BuildTemplates puts the files on
 * disk and Start opens the port over the same folder; neither calls the other, so a caller needs
 * both for a working download. Archive bytes are cached for the process under a lock of their own,
 * while the member mutex orders Start and Stop. The port may come from an override shared by the
 * whole process.
 */
#include "svc/face/face_templateserver.h"

#include "svc/commonutil.h"
#include "svc/core/zipio.h"
#include "svc/face/face_portrait.h"
#include "svc/face/face_testseam.h"
#include "svc/servicemanager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>


#include <atomic>

// A macro rather than a function, so that __LINE__ is the line of the call.
#define FT_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "face_templateserver", __LINE__, text)

namespace {

const char kTemplatePath[] = "program/sysres/facetemplate";

// Joins without quoting: {"a", "b"} gives "a,b" and a line end. A field must therefore hold no
// comma, quote or line break, or the columns would shift.
QByteArray CsvLine(const QStringList& lst)
{
    return lst.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

} // namespace

CFaceTemplateServer::CFaceTemplateServer() : m_server(QStringLiteral("face template server")) {}

CFaceTemplateServer::~CFaceTemplateServer()
{
    Stop();
}

CFaceTemplateServer& CFaceTemplateServer::Instance()
{
    static CFaceTemplateServer s_server;
    return s_server;
}

QString CFaceTemplateServer::WebFolder()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("web");
}

QByteArray CFaceTemplateServer::TemplateArchive(bool bChinese)
{
    // Nine columns; the sample rows below must keep this order and number.
    const QStringList lstHeader =
        bChinese ? QStringList{QStringLiteral("姓名"), QStringLiteral("性别（未知 男 女）"),
                               QStringLiteral("出生日期"), QStringLiteral("国籍"), QStringLiteral("省份"),
                               QStringLiteral("城市"), QStringLiteral("证件类型（身份证 护照 驾驶证 其他）"),
                               QStringLiteral("证件号"), QStringLiteral("图片路径")}
                 : QStringList{QStringLiteral("Name"), QStringLiteral("Gender (Unidentified Male Female)"),
                               QStringLiteral("Date of Birth"), QStringLiteral("Nationality"),
                               QStringLiteral("Province"), QStringLiteral("City"),
                               QStringLiteral("ID Type (ID Card Passport Driver's License Other)"),
                               QStringLiteral("ID No."), QStringLiteral("Image Path")};
    // The three bytes are the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding; without it the Chinese text may show garbled.
    QByteArray csv = QByteArray("\xEF\xBB\xBF") + CsvLine(lstHeader);
    if (bChinese) {
        csv += CsvLine({QStringLiteral("张伟"), QStringLiteral("男"), QStringLiteral("1985/3/12"),
                        QStringLiteral("中国"), QStringLiteral("广东"), QStringLiteral("深圳"),
                        QStringLiteral("身份证"), QStringLiteral("440300198503120011"),
                        QStringLiteral("Image/sample1.jpg")});
        csv += CsvLine({QStringLiteral("李娜"), QStringLiteral("女"), QStringLiteral("1992/7/4"),
                        QStringLiteral("中国"), QStringLiteral("浙江"), QStringLiteral("杭州"),
                        QStringLiteral("护照"), QStringLiteral("E12345678"), QStringLiteral("Image/sample2.jpg")});
    } else {
        csv += CsvLine({QStringLiteral("John Smith"), QStringLiteral("Male"), QStringLiteral("1985/3/12"),
                        QStringLiteral("UK"), QStringLiteral("England"), QStringLiteral("London"),
                        QStringLiteral("ID Card"), QStringLiteral("A1234567"), QStringLiteral("Image/sample1.jpg")});
        csv += CsvLine({QStringLiteral("Mary Jones"), QStringLiteral("Female"), QStringLiteral("1992/7/4"),
                        QStringLiteral("UK"), QStringLiteral("Wales"), QStringLiteral("Cardiff"),
                        QStringLiteral("Passport"), QStringLiteral("E12345678"), QStringLiteral("Image/sample2.jpg")});
    }
    // The zip writer works through buffer into data, so data is declared first and outlives both.
    QByteArray data;
    QBuffer buffer(&data);
    CZipWriter zip(&buffer);
    if (!zip.IsOpen())
        return QByteArray();
    const QString strCsv = bChinese ? QStringLiteral("FaceTemplate_Chs.csv") : QStringLiteral("FaceTemplate_Eng.csv");
    // The image names must equal the paths in the last CSV column. The last Render argument is the
    // gender, 1 for the first sample row and 2 for the second, as those rows say.
    const QList<QPair<QString, QByteArray>> entries = {
        {strCsv, csv},
        {QStringLiteral("Image/sample1.jpg"), FacePortrait::Render(0x7e3a11, 1, 1)},
        {QStringLiteral("Image/sample2.jpg"), FacePortrait::Render(0x7e3a12, 1, 2)}};
    for (const auto& entry : entries) {
        if (!zip.Add(entry.first, entry.second))
            return QByteArray();
    }
    // A zip's directory is written at its end, so data is a complete archive only after Close.
    if (!zip.Close())
        return QByteArray();
    return data;
}

bool CFaceTemplateServer::BuildTemplates(const QString& strWebFolder)
{
    const QString strDir = strWebFolder + QLatin1Char('/') + QLatin1String(kTemplatePath);
    if (!QDir().mkpath(strDir))
        return false;
    bool bOk = true;
    for (bool bChinese : {false, true}) {
        const QString strFile =
            strDir + (bChinese ? QStringLiteral("/FaceTemplate_Chs.zip") : QStringLiteral("/FaceTemplate_Eng.zip"));
        // A file already there is kept whatever it holds; it has to be removed to be written anew.
        if (QFileInfo::exists(strFile))
            continue;
        // The archives never change: made once a process.
        static QMutex s_oArchiveMutex;
        static QByteArray s_aArchive[2];
        QByteArray data;
        {
            // Held while the archive is drawn, so a second caller waits for the result instead of
            // drawing it again.
            QMutexLocker archiveLock(&s_oArchiveMutex);
            QByteArray& cached = s_aArchive[bChinese ? 1 : 0];
            // A failed build leaves the entry empty, so the next call tries again.
            if (cached.isEmpty())
                cached = TemplateArchive(bChinese);
            data = cached;
        }
        // QSaveFile puts the file under its final name only at commit. A half-written zip under
        // that name would be kept for good by the exists test above.
        QSaveFile file(strFile);
        if (data.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
            FT_LOG(4, QStringLiteral("Face template %1 not written").arg(strFile));
            bOk = false;
        }
    }
    return bOk;
}

bool CFaceTemplateServer::Start(int nPort, const QString& strWebFolder)
{
    QMutexLocker lock(&m_oMutex);
    // Port 0 accepts whatever port is already in use for this folder; another folder or another
    // fixed port goes on to a new start.
    if (m_server.IsRunning() && m_strFolder == strWebFolder && (nPort == 0 || nPort == m_server.Port()))
        return true;
    using Server = CLoopbackHttpServer;
    QString strError;
    if (!m_server.Start(nPort, Server::FilesBelow(strWebFolder, Server::Style::Text), Server::Style::Text,
                        &strError)) {
        // Another program on this machine (a second client, a test) may
        // hold the port; only a download then fails, with its own error.
        FT_LOG(2, QStringLiteral("Face template download off: 127.0.0.1:%1 not available (%2)").arg(nPort).arg(strError));
        return false;
    }
    // Set only after a successful start, since the test above compares against it.
    m_strFolder = strWebFolder;
    FT_LOG(2, QStringLiteral("Face templates served on 127.0.0.1:%1").arg(m_server.Port()));
    return true;
}

void CFaceTemplateServer::Stop()
{
    QMutexLocker lock(&m_oMutex);
    m_server.Stop();
}

int CFaceTemplateServer::Port() const
{
    return m_server.Port();
}

namespace {
// Negative means no override, because 0 is a valid choice: with a session port of 9000, -1 gives
// 9000 and 0 gives 0, any free port.
std::atomic<int> g_nPortOverride{-1};
} // namespace

int FaceTemplateListenPort(int nSessionPort)
{
    const int nOverride = g_nPortOverride.load();
    return nOverride >= 0 ? nOverride : nSessionPort;
}

void svc_test::SetFaceTemplatePort(int port)
{
    g_nPortOverride.store(port);
}

int svc_test::FaceTemplatePort()
{
    return CFaceTemplateServer::Instance().Port();
}
