#pragma once
// "Online Import": the visual programming server's address, port and
// download password; "Download" fetches the project archive through a
// COnlineLoad on its own thread and reports the file by sigDownLoadSuccess.
// A failure shows "Failed to download project." and leaves Download enabled
// for another try. Cancel (or the title bar's close) stops the download and
// closes the dialog. The download file is named by the SHA-256 of the
// password, never by the password itself.

#include "framework/dialogex.h"

#include <QUrl>

class COnlineLoad;
class CustomEdit;
class CustomIconBtn;
class IpAddress;
class QProgressBar;

class NetworkImportDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit NetworkImportDlg(QWidget* parent = nullptr);
    // Stops the downloader's thread before it goes.
    ~NetworkImportDlg() override;

    // The download folder (default "project/download/" beside the program).
    void SetDownloadDir(const QString& strDir);
    QString DownloadDir() const;

    // The request for a server, port and password: the password is one
    // query value, whatever characters it holds.
    static QUrl DownloadUrl(const QString& strIp, const QString& strPort, const QString& strCode);
    // "<sha-256 of the password in hex>.zip".
    static QString FileNameFor(const QString& strCode);

    COnlineLoad* Loader() const { return m_pLoad; }
    IpAddress* IpEdit() const { return m_pEditIp; }
    CustomEdit* PortEdit() const { return m_pEditPort; }
    CustomEdit* CodeEdit() const { return m_pEditCode; }
    QProgressBar* ProgressBar() const { return m_pBar; }
    CustomIconBtn* DownloadButton() const { return m_pBtnDownload; }
    CustomIconBtn* CancelButton() const { return m_pBtnCancel; }
    bool IsDownloading() const { return m_bDownloading; }

public slots:
    void OnDownload();
    void OnCancel();
    void slotDownloadProgress(qlonglong nPercent);
    void slotDownLoadFinish(bool bOk, QString strFileName);
    void OnCloseWindow() override;
    void reject() override;

signals:
    void sigStartDownLoad(QUrl url, QString strFileName);
    void sigCancelDownload();
    void sigDownLoadSuccess(QString strFileName);

private:
    IpAddress* m_pEditIp = nullptr;
    CustomEdit* m_pEditPort = nullptr;
    CustomEdit* m_pEditCode = nullptr;
    QProgressBar* m_pBar = nullptr;
    CustomIconBtn* m_pBtnDownload = nullptr;
    CustomIconBtn* m_pBtnCancel = nullptr;
    COnlineLoad* m_pLoad = nullptr;
    bool m_bDownloading = false;
    bool m_bClosed = false;
};
