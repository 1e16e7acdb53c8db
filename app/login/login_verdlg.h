#pragma once
// The client upgrade: builds the address of the installer of the client
// version that matches the server, downloads it into a folder of the
// operator's choice and shows the progress.
//
// The installer is written to a temporary file that becomes the installer
// only after a complete successful answer; a failed, stopped or abandoned
// download (Stop, Cancel, close, Escape) leaves no file behind. Its name
// comes from the server's address reduced to a safe base name. The
// download is never started from here: its folder is opened and the
// operator is told to run it. exec() answers 1 once the installer is
// saved, 0 after Cancel, the close button or Escape.

#include "framework/dialogex.h"
#include "svc/cloud/beans_cloud.h"
#include "svc/session/beans_session.h"

#include <QString>
#include <functional>

class CustomDownloadNetWork;
class QUrl;

namespace Ui {
class LoginVerDlg;
}

class LoginVerDlg : public DialogEx
{
    Q_OBJECT
public:
    LoginVerDlg(const CLoginServerInfo& serverInfo, CCloudDevBean cloudDev, bool bCloudLogin,
                QWidget* parent = nullptr);
    ~LoginVerDlg() override;

    // The installer version name of a sub version: "B11" + part 0, "P" +
    // part 1 when that is longer than one character and starts with a
    // digit (else part 1 alone), then every further part.
    static QString ClientVerName(const QString& strSubVersion);
    // The sub version of the server's name of the client version.
    static QString SubVersion(const QString& strClientVersion);
    // The installer's address: the web service followed by the server's
    // installer path for this machine, else the built-in "/doc/VMS_<name>.exe".
    static QString BuildDownloadUrl(const QString& strWebUrl, const CVMSVerInfo& info, bool b64Bit,
                                    const QString& strVerName);
    // The local file name for an address: its last path part reduced to
    // letters, digits, ".", "_" and "-", without path parts, ".." or a
    // leading dot; "download.exe" when nothing is left.
    static QString SafeFileName(const QUrl& url);
    // A base name not yet taken in the folder with that extension: base,
    // base(1), base(2), ...
    static QString UniqueBaseName(const QString& strFolder, const QString& strBase, const QString& strExt);

    // Where "open the folder" goes; default QDesktopServices::openUrl.
    static void SetOpenFolderHandler(std::function<bool(const QUrl&)> fnHandler);

    Ui::LoginVerDlg* Form() const { return m_pUi; }
    bool IsDownloading() const { return m_pDownloader != nullptr; }
    QString DownloadUrl() const { return m_strDownloadUrl; }
    QString SavePath() const { return m_strSavePath; }

public slots:
    void DownLoadClientVer();

private slots:
    void on_btnDownload_clicked();
    void on_btnCancel_clicked();
    void on_btnBrowse_clicked();
    void on_btnStop_clicked();
    void downloadProgress(qint64 nReceived, qint64 nTotal);
    void downloadFinished(const QString& strPath);
    void downloadFailed();

protected:
    // Ends a running download (its partial file goes with it).
    void done(int nResult) override;

private:
    void GetDownloadUrl(QString& strUrl);
    QString GetClientVerName() const;
    QString GetSaveFileName(const QUrl& url) const;
    bool StartDownload();
    void SetDownloadState(bool bDownloading);
    void DropDownloader(bool bNow);
    void ShowMsg(const QString& strText);

    Ui::LoginVerDlg* m_pUi = nullptr;
    QString m_strDownloadUrl;
    QString m_strSavePath;
    CustomDownloadNetWork* m_pDownloader = nullptr;
    CLoginServerInfo m_oServerInfo;
    CUserBean m_oUserInfo;
    bool m_bCloudLogin = false;
    CCloudDevBean m_oCloudDev;
};
