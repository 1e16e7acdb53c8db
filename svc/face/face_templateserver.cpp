#include "svc/face/face_templateserver.h"

#include "svc/commonutil.h"
#include "svc/face/face_portrait.h"
#include "svc/face_testseam.h"
#include "svc/servicemanager.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QMutexLocker>
#include <QSaveFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <atomic>
#include <memory>

#define FT_LOG(level, text) \
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), level, \
                            "face_templateserver", __LINE__, text)

namespace {

constexpr int kMaxRequestBytes = 8 * 1024;
constexpr int kIdleMs = 15000;
const char kTemplatePath[] = "program/sysres/facetemplate";

QByteArray CsvLine(const QStringList& lst)
{
    return lst.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

} // namespace

// Lives on the responder's thread.
class CFaceTemplateWorker : public QObject
{
public:
    explicit CFaceTemplateWorker(const QString& strFolder) : m_strFolder(strFolder) {}

    bool Listen(int nPort)
    {
        m_pServer.reset(new QTcpServer);
        connect(m_pServer.get(), &QTcpServer::newConnection, this, &CFaceTemplateWorker::OnConnection);
        if (!m_pServer->listen(QHostAddress::LocalHost, quint16(nPort))) {
            // Another program on this machine (a second client, a test) may
            // hold the port; only a download then fails, with its own error.
            FT_LOG(2, QStringLiteral("Face template download off: 127.0.0.1:%1 not available (%2)")
                          .arg(nPort)
                          .arg(m_pServer->errorString()));
            m_pServer.reset();
            return false;
        }
        FT_LOG(2, QStringLiteral("Face templates served on 127.0.0.1:%1").arg(m_pServer->serverPort()));
        return true;
    }
    int Port() const { return m_pServer ? m_pServer->serverPort() : 0; }
    void Close()
    {
        m_pServer.reset();
        for (QTcpSocket* pSocket : m_requests.keys()) {
            disconnect(pSocket, nullptr, this, nullptr);
            delete pSocket;
        }
        m_requests.clear();
    }

private:
    void OnConnection()
    {
        while (QTcpSocket* pSocket = m_pServer->nextPendingConnection()) {
            m_requests.insert(pSocket, QByteArray());
            auto* pIdle = new QTimer(pSocket);
            pIdle->setSingleShot(true);
            connect(pIdle, &QTimer::timeout, pSocket, &QTcpSocket::abort);
            pIdle->start(kIdleMs);
            connect(pSocket, &QTcpSocket::readyRead, this, [this, pSocket] { OnData(pSocket); });
            connect(pSocket, &QTcpSocket::disconnected, this, [this, pSocket] {
                m_requests.remove(pSocket);
                pSocket->deleteLater();
            });
        }
    }

    static void Reply(QTcpSocket* pSocket, const QByteArray& status, const QByteArray& type, const QByteArray& body)
    {
        pSocket->write("HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: "
                       + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n");
        pSocket->write(body);
        pSocket->disconnectFromHost();
    }

    // The file a request path names, or empty.
    QString Resolve(const QByteArray& target) const
    {
        const QUrl url(QStringLiteral("http://127.0.0.1") + QString::fromLatin1(target), QUrl::StrictMode);
        if (!url.isValid())
            return QString();
        const QString strPath = QDir::cleanPath(url.path(QUrl::FullyDecoded));
        if (!strPath.startsWith(QLatin1Char('/')) || strPath.contains(QLatin1String("..")))
            return QString();
        const QString strRoot = QFileInfo(m_strFolder).canonicalFilePath();
        const QFileInfo info(m_strFolder + strPath);
        const QString strFile = info.canonicalFilePath();
        if (strRoot.isEmpty() || strFile.isEmpty() || !info.isFile()
            || !strFile.startsWith(strRoot + QLatin1Char('/')))
            return QString();
        return strFile;
    }

    void OnData(QTcpSocket* pSocket)
    {
        auto it = m_requests.find(pSocket);
        if (it == m_requests.end())
            return;
        it.value() += pSocket->readAll();
        const QByteArray& request = it.value();
        if (request.indexOf("\r\n\r\n") < 0) {
            if (request.size() > kMaxRequestBytes) {
                m_requests.erase(it);
                Reply(pSocket, "431 Request Header Fields Too Large", "text/plain", "request too large");
            }
            return;
        }
        const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
        m_requests.erase(it);
        if (line.size() != 3 || !line.at(2).startsWith("HTTP/1.")) {
            Reply(pSocket, "400 Bad Request", "text/plain", "bad request");
            return;
        }
        if (line.at(0) != "GET") {
            Reply(pSocket, "405 Method Not Allowed", "text/plain", "method not allowed");
            return;
        }
        const QString strFile = Resolve(line.at(1));
        QFile file(strFile);
        if (strFile.isEmpty() || !file.open(QIODevice::ReadOnly)) {
            Reply(pSocket, "404 Not Found", "text/plain", "not found");
            return;
        }
        Reply(pSocket, "200 OK", "application/octet-stream", file.readAll());
    }

    const QString m_strFolder;
    std::unique_ptr<QTcpServer> m_pServer;
    QHash<QTcpSocket*, QByteArray> m_requests;
};

namespace {

std::atomic<bool> g_stopAtExit{false};

// Runs when the application object ends: the thread must not outlive it.
void stopAtExit()
{
    g_stopAtExit = false;
    CFaceTemplateServer::Instance().Stop();
}

} // namespace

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
    QByteArray data;
    QBuffer buffer(&data);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        return QByteArray();
    const QString strCsv = bChinese ? QStringLiteral("FaceTemplate_Chs.csv") : QStringLiteral("FaceTemplate_Eng.csv");
    const QList<QPair<QString, QByteArray>> entries = {
        {strCsv, csv},
        {QStringLiteral("Image/sample1.jpg"), FacePortrait::Render(0x7e3a11, 1, 1)},
        {QStringLiteral("Image/sample2.jpg"), FacePortrait::Render(0x7e3a12, 1, 2)}};
    for (const auto& entry : entries) {
        QuaZipFile out(&zip);
        if (!out.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first))
            || out.write(entry.second) != entry.second.size()) {
            zip.close();
            return QByteArray();
        }
        out.close();
    }
    zip.close();
    return zip.getZipError() == 0 ? data : QByteArray();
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
        if (QFileInfo::exists(strFile))
            continue;
        // The archives never change: made once a process.
        static QMutex s_oArchiveMutex;
        static QByteArray s_aArchive[2];
        QByteArray data;
        {
            QMutexLocker archiveLock(&s_oArchiveMutex);
            QByteArray& cached = s_aArchive[bChinese ? 1 : 0];
            if (cached.isEmpty())
                cached = TemplateArchive(bChinese);
            data = cached;
        }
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
    if (m_pWorker && m_strFolder == strWebFolder && (nPort == 0 || nPort == m_nPort))
        return true;
    StopLocked();
    auto* pThread = new QThread;
    pThread->setObjectName(QStringLiteral("face template server"));
    auto* pWorker = new CFaceTemplateWorker(strWebFolder);
    pWorker->moveToThread(pThread);
    pThread->start();
    bool bOk = false;
    int nListened = 0;
    QMetaObject::invokeMethod(
        pWorker,
        [&] {
            bOk = pWorker->Listen(nPort);
            nListened = pWorker->Port();
        },
        Qt::BlockingQueuedConnection);
    if (!bOk) {
        QMetaObject::invokeMethod(pWorker, [pWorker] { delete pWorker; }, Qt::BlockingQueuedConnection);
        pThread->quit();
        pThread->wait();
        delete pThread;
        return false;
    }
    m_pThread = pThread;
    m_pWorker = pWorker;
    m_nPort = nListened;
    m_strFolder = strWebFolder;
    if (QCoreApplication::instance() && !g_stopAtExit.exchange(true))
        qAddPostRoutine(stopAtExit);
    return true;
}

void CFaceTemplateServer::Stop()
{
    QMutexLocker lock(&m_oMutex);
    StopLocked();
}

void CFaceTemplateServer::StopLocked()
{
    if (!m_pWorker)
        return;
    CFaceTemplateWorker* pWorker = m_pWorker;
    QMetaObject::invokeMethod(
        pWorker,
        [pWorker] {
            pWorker->Close();
            delete pWorker;
        },
        Qt::BlockingQueuedConnection);
    m_pThread->quit();
    m_pThread->wait();
    delete m_pThread;
    m_pThread = nullptr;
    m_pWorker = nullptr;
    m_nPort = 0;
}

int CFaceTemplateServer::Port() const
{
    QMutexLocker lock(&m_oMutex);
    return m_nPort;
}

namespace {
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
