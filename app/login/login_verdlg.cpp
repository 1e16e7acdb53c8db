#include "login_verdlg.h"

#include "ui_login_verdlg.h"

#include "framework/mymessagbox.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "widgets/dialogs/customdownloadnetwork.h"
#include "widgets/dialogs/file_dialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <QUrl>

namespace {

const char kFallbackName[] = "download.exe";
constexpr int kMaxNameLength = 120;

std::function<bool(const QUrl&)> s_fnOpenFolder;

CServiceManager* Svc()
{
    return CServiceManager::GetInstance();
}

void Log(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel, "login_verdlg",
                            nLine, strText);
}

bool Is64BitMachine()
{
    const QString strArch = QSysInfo::currentCpuArchitecture();
    return strArch == QLatin1String("x86_64") || strArch == QLatin1String("ia64");
}

bool SafeChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.' || u == '_'
           || u == '-';
}

} // namespace

LoginVerDlg::LoginVerDlg(const CLoginServerInfo& serverInfo, CCloudDevBean cloudDev, bool bCloudLogin,
                         QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::LoginVerDlg)
    , m_oServerInfo(serverInfo)
    , m_bCloudLogin(bCloudLogin)
    , m_oCloudDev(std::move(cloudDev))
{
    m_pUi->setupUi(this);
    m_pUi->lineEdit->setText(CCommonUtil::GetModulePath());
    m_pUi->progressBar->hide();
    m_pUi->btnStop->hide();
    TxtRc::SetDefaultButton(m_pUi->btnDownload);
    Svc()->SessionQueryUserInfo(m_oUserInfo);
    m_pUi->label->show();
    m_pUi->label->setText(tr("A new version (%1) of client software is available. Please download and install.")
                              .arg(SubVersion(QString::fromStdString(m_oUserInfo.strClientVersion))));
    // Renamed for the style sheet after the slots have been bound by name.
    m_pUi->btnDownload->setObjectName(QStringLiteral("btnOk"));
    m_pUi->btnStop->setObjectName(QStringLiteral("btnOk"));
    m_pUi->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pUi->btnBrowse->setObjectName(QStringLiteral("btnPublicNomal"));
    m_pUi->frame->setObjectName(QStringLiteral("UpgradeFrame"));
    m_pUi->progressBar->setObjectName(QStringLiteral("ProgressBarUpdate"));
}

LoginVerDlg::~LoginVerDlg()
{
    DropDownloader(true);
    delete m_pUi;
}

void LoginVerDlg::SetOpenFolderHandler(std::function<bool(const QUrl&)> fnHandler)
{
    s_fnOpenFolder = std::move(fnHandler);
}

// ---- names and addresses -------------------------------------------------------

QString LoginVerDlg::SubVersion(const QString& strClientVersion)
{
    return strClientVersion.trimmed();
}

QString LoginVerDlg::ClientVerName(const QString& strSubVersion)
{
    const QStringList lstPart = strSubVersion.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    QString strName = strSubVersion;
    if (!lstPart.isEmpty())
        strName = QStringLiteral("B11") + lstPart.at(0);
    if (lstPart.size() >= 2) {
        const QString& strPart = lstPart.at(1);
        if (strPart.size() > 1 && strPart.at(0) >= QLatin1Char('0') && strPart.at(0) <= QLatin1Char('9'))
            strName += QLatin1Char('P') + strPart;
        else
            strName += strPart;
    }
    for (int i = 2; i < lstPart.size(); ++i)
        strName += lstPart.at(i);
    return strName;
}

QString LoginVerDlg::BuildDownloadUrl(const QString& strWebUrl, const CVMSVerInfo& info, bool b64Bit,
                                      const QString& strVerName)
{
    // A 64-bit machine never falls back to the 32-bit installer.
    const std::string& strPath = b64Bit ? info.strPath64 : info.strPath32;
    if (!strPath.empty())
        return QStringLiteral("%1%2").arg(strWebUrl, QString::fromStdString(strPath));
    return QStringLiteral("%1/doc/VMS_%2.exe").arg(strWebUrl, strVerName);
}

QString LoginVerDlg::SafeFileName(const QUrl& url)
{
    // The last part of the decoded path, whichever separator the server used.
    QString strName = url.path(QUrl::FullyDecoded);
    strName = strName.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);

    QString strSafe;
    strSafe.reserve(strName.size());
    for (const QChar c : strName) {
        const QChar out = SafeChar(c) ? c : QLatin1Char('_');
        // No ".." anywhere, and no runs of replaced characters.
        if (!strSafe.isEmpty() && out == strSafe.back() && (out == QLatin1Char('.') || out == QLatin1Char('_')))
            continue;
        strSafe += out;
    }
    while (strSafe.startsWith(QLatin1Char('.')))
        strSafe.remove(0, 1);
    while (strSafe.endsWith(QLatin1Char('.')))
        strSafe.chop(1);
    if (strSafe.size() > kMaxNameLength) {
        // Keep the extension of an overlong name.
        const int nDot = strSafe.lastIndexOf(QLatin1Char('.'));
        const QString strExt = nDot > 0 && strSafe.size() - nDot <= 16 ? strSafe.mid(nDot) : QString();
        strSafe = strSafe.left(kMaxNameLength - strExt.size()) + strExt;
    }
    bool bMeaningful = false;
    for (const QChar c : qAsConst(strSafe))
        bMeaningful = bMeaningful || c.isLetterOrNumber();
    return bMeaningful ? strSafe : QString::fromLatin1(kFallbackName);
}

QString LoginVerDlg::UniqueBaseName(const QString& strFolder, const QString& strBase, const QString& strExt)
{
    const QDir dir(strFolder);
    QString strCandidate = strBase;
    for (int i = 1; dir.exists(strCandidate + strExt) && i < 10000; ++i)
        strCandidate = QStringLiteral("%1(%2)").arg(strBase).arg(i);
    return strCandidate;
}

void LoginVerDlg::GetDownloadUrl(QString& strUrl)
{
    CVMSVerInfo info;
    Svc()->GetVMSVersionInfo(m_oServerInfo, m_oCloudDev, m_bCloudLogin, info);
    strUrl.clear();
    strUrl = BuildDownloadUrl(QString::fromStdString(m_oUserInfo.strWebUrl), info, Is64BitMachine(),
                              GetClientVerName());
}

QString LoginVerDlg::GetClientVerName() const
{
    return ClientVerName(SubVersion(QString::fromStdString(m_oUserInfo.strClientVersion)));
}

QString LoginVerDlg::GetSaveFileName(const QUrl& url) const
{
    const QString strName = SafeFileName(url);
    const int nDot = strName.lastIndexOf(QLatin1Char('.'));
    const QString strBase = nDot < 0 ? strName : strName.left(nDot);
    const QString strExt = nDot < 0 ? QString() : strName.mid(nDot);
    QString strFolder = m_pUi->lineEdit->text();
    if (!strFolder.endsWith(QLatin1Char('/')))
        strFolder += QLatin1Char('/');
    const QString strPath = strFolder + UniqueBaseName(strFolder, strBase, strExt) + strExt;
    Log(2, __LINE__, QStringLiteral(" (basename: %1)").arg(strPath));
    return strPath;
}

// ---- download --------------------------------------------------------------------

void LoginVerDlg::on_btnDownload_clicked()
{
    if (m_pDownloader)
        return;
    if (!StartDownload())
        ShowMsg(tr("Download failed. Please download from the Web client."));
}

bool LoginVerDlg::StartDownload()
{
    GetDownloadUrl(m_strDownloadUrl);
    const QUrl url(m_strDownloadUrl, QUrl::TolerantMode);
    m_strSavePath = GetSaveFileName(url);
    Log(2, __LINE__, QStringLiteral("Get vms info succeed (m_strDownloadUrl: %1)").arg(m_strDownloadUrl));
    DownLoadClientVer();
    if (!m_pDownloader)
        return false;
    SetDownloadState(true);
    return true;
}

void LoginVerDlg::DownLoadClientVer()
{
    DropDownloader(true);
    m_pDownloader = new CustomDownloadNetWork(this);
    connect(m_pDownloader, &CustomDownloadNetWork::sigDownloadProgress, this, &LoginVerDlg::downloadProgress);
    connect(m_pDownloader, &CustomDownloadNetWork::sigDownloadSuccess, this, &LoginVerDlg::downloadFinished);
    connect(m_pDownloader, &CustomDownloadNetWork::sigDownloadFail, this, &LoginVerDlg::downloadFailed);
    m_pDownloader->SetUrl(m_strDownloadUrl);
    m_pDownloader->SetSavePath(m_strSavePath);
    Log(2, __LINE__, QStringLiteral("DownLoadClientVer (m_strDownloadUrl: %1)").arg(m_strDownloadUrl));
    // Shows "no write permission" itself when the file cannot be written.
    m_pDownloader->DownloadFileByUrl();
    if (!m_pDownloader->IsDownloading())
        DropDownloader(true);
}

void LoginVerDlg::downloadProgress(qint64 nReceived, qint64 nTotal)
{
    if (nTotal == 0) {
        Log(4, __LINE__, QStringLiteral("Total byte is 0"));
        return;
    }
    const qint64 nPercent = nReceived * 100 / nTotal;
    m_pUi->progressBar->setValue(static_cast<int>(qBound<qint64>(INT_MIN, nPercent, INT_MAX)));
    m_pUi->progressBar->repaint();
}

void LoginVerDlg::downloadFinished(const QString& strPath)
{
    DropDownloader(false);
    // Never run what was downloaded: show it to the operator instead.
    const QString strFolder = QFileInfo(strPath).absolutePath();
    const QUrl folderUrl = QUrl::fromLocalFile(strFolder);
    const bool bOpened = s_fnOpenFolder ? s_fnOpenFolder(folderUrl) : QDesktopServices::openUrl(folderUrl);
    Log(2, __LINE__, QStringLiteral("Client installer saved as %1 (folder opened: %2)").arg(strPath).arg(bOpened));
    ShowMsg(tr("The installer has been saved as %1. Please close the client and run it to upgrade.")
                .arg(QDir::toNativeSeparators(strPath)));
    accept();
}

void LoginVerDlg::downloadFailed()
{
    DropDownloader(false);
    ShowMsg(tr("Download failed. Please download from the Web client."));
    SetDownloadState(false);
}

void LoginVerDlg::on_btnStop_clicked()
{
    if (!m_pDownloader)
        return;
    // Aborting removes the partial file.
    DropDownloader(true);
    Log(2, __LINE__, QStringLiteral("Download stopped by the operator"));
    ShowMsg(tr("Download failed. Please download from the Web client."));
    SetDownloadState(false);
}

void LoginVerDlg::on_btnCancel_clicked()
{
    reject();
}

void LoginVerDlg::on_btnBrowse_clicked()
{
    QString strFolder = FileDialogs::ExistingFolder(this, tr("Download Path"), m_pUi->lineEdit->text(),
                                                     FileDialogs::Downloads);
    if (strFolder.isEmpty())
        return;
    if (!strFolder.endsWith(QLatin1Char('/')))
        strFolder += QLatin1Char('/');
    m_pUi->lineEdit->setText(strFolder);
}

void LoginVerDlg::SetDownloadState(bool bDownloading)
{
    m_pUi->btnBrowse->setEnabled(!bDownloading);
    if (bDownloading)
        m_pUi->progressBar->setValue(0);
    m_pUi->progressBar->setVisible(bDownloading);
    m_pUi->btnStop->setVisible(bDownloading);
    m_pUi->btnDownload->setVisible(!bDownloading);
    m_pUi->btnCancel->setVisible(!bDownloading);
}

void LoginVerDlg::DropDownloader(bool bNow)
{
    if (!m_pDownloader)
        return;
    CustomDownloadNetWork* pDownloader = m_pDownloader;
    m_pDownloader = nullptr;
    pDownloader->disconnect(this);
    // Inside its own signal it goes later; otherwise at once, which aborts
    // a running transfer and removes its partial file.
    if (bNow)
        delete pDownloader;
    else
        pDownloader->deleteLater();
}

void LoginVerDlg::done(int nResult)
{
    if (m_pDownloader) {
        Log(2, __LINE__, QStringLiteral("Download abandoned with the dialog"));
        DropDownloader(true);
        SetDownloadState(false);
    }
    DialogEx::done(nResult);
}

void LoginVerDlg::ShowMsg(const QString& strText)
{
    MyMessagBox::ShowMsg(MyMessagBox::KindOk, strText);
}
