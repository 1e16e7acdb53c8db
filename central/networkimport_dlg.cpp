/*
 * Asks for server, port and password and drives a downloader that lives on another thread.
 * OnDownload checks the fields, builds the address and file name and emits a queued request;
 * progress and result come back as signals handled on the dialog's thread. m_bDownloading and
 * m_bClosed decide whether such a signal still counts, since it may arrive after the user has
 * cancelled. Closing by button, title bar or Escape leads to OnCancel, which waits for the
 * downloader.
 */
#include "networkimport_dlg.h"

#include "onlineload.h"

#include "framework/mymessagbox.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"
#include "widgets/inputs/ipaddress.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QSpacerItem>
#include <QUrlQuery>
#include <QVBoxLayout>

NetworkImportDlg::NetworkImportDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("NetworkImportDlg"));
    setWindowTitle(tr("NetworkImportDlg"));
    SetTitle(tr("Online Import"));
    resize(428, 285);

    auto* pOuter = new QVBoxLayout(this);
    pOuter->setSpacing(6);
    pOuter->setContentsMargins(11, 11 + kTitleHeight, 11, 11);

    auto* pUpper = new QHBoxLayout();
    pUpper->setSpacing(6);
    // 50 pixels below the title bar's top.
    pUpper->setContentsMargins(0, 50 - kTitleHeight, 0, 0);
    pUpper->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* pBox = new QVBoxLayout();
    pBox->setSpacing(20);
    auto* pForm = new QFormLayout();
    pForm->setHorizontalSpacing(5);
    pForm->setVerticalSpacing(20);
    pForm->setContentsMargins(0, 0, 0, 0);
    auto label = [this](const QString& strText, const char* szName) {
        auto* pLabel = new QLabel(strText, this);
        pLabel->setObjectName(QLatin1String(szName));
        pLabel->setMinimumHeight(25);
        return pLabel;
    };
    m_pEditIp = new IpAddress(this);
    m_pEditIp->setObjectName(QStringLiteral("editIP"));
    m_pEditPort = new CustomEdit(this);
    m_pEditPort->setObjectName(QStringLiteral("editPort"));
    m_pEditPort->setMinimumSize(200, 25);
    m_pEditCode = new CustomEdit(this);
    m_pEditCode->setObjectName(QStringLiteral("editCommand"));
    m_pEditCode->setMinimumSize(200, 25);
    pForm->addRow(label(tr("Visual Programming Server IP:"), "label"), m_pEditIp);
    pForm->addRow(label(tr("Port:"), "label_2"), m_pEditPort);
    pForm->addRow(label(tr("Download Password:"), "label_3"), m_pEditCode);
    pBox->addLayout(pForm, 3);
    m_pBar = new QProgressBar(this);
    m_pBar->setObjectName(QStringLiteral("downloadProgressBar"));
    m_pBar->setMinimumSize(200, 15);
    m_pBar->setFixedHeight(15);
    m_pBar->setRange(0, 100);
    m_pBar->setFormat(QStringLiteral("%p%"));
    m_pBar->setTextVisible(true);
    pBox->addWidget(m_pBar, 1);
    pBox->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    pUpper->addLayout(pBox);
    pUpper->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pOuter->addLayout(pUpper, 5);

    auto* pButtons = new QHBoxLayout();
    pButtons->setSpacing(6);
    pButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnDownload = new CustomIconBtn(this);
    m_pBtnDownload->setText(tr("Download"));
    m_pBtnDownload->setMinimumHeight(25);
    m_pBtnCancel = new CustomIconBtn(this);
    m_pBtnCancel->setText(tr("Cancel"));
    m_pBtnCancel->setMinimumHeight(25);
    pButtons->addWidget(m_pBtnDownload);
    pButtons->addWidget(m_pBtnCancel);
    pOuter->addLayout(pButtons, 1);

    SetCanMaximize(false);
    // Any password is allowed; the port is 1 to 65535.
    m_pEditPort->SetNumRange(65535, 1, nullptr);
    m_pEditPort->setText(QStringLiteral("8089"));

    // Gets no parent because it moves itself to its own thread; the destructor deletes it.
    m_pLoad = new COnlineLoad;
    m_pBar->hide();
    m_pBar->setValue(0);
    m_pBtnDownload->setObjectName(QStringLiteral("btnOk"));
    m_pBtnCancel->setObjectName(QStringLiteral("btnCancel"));

    connect(m_pBtnDownload, &QAbstractButton::clicked, this, &NetworkImportDlg::OnDownload);
    connect(m_pBtnCancel, &QAbstractButton::clicked, this, &NetworkImportDlg::OnCancel);
    connect(this, &NetworkImportDlg::sigStartDownLoad, m_pLoad, &COnlineLoad::slotStartLoad, Qt::QueuedConnection);
    // The emit returns only after the slot has run on the downloader's thread. Such a connection
    // deadlocks if both ends share a thread, so it depends on COnlineLoad having moved itself away
    // in its constructor.
    connect(this, &NetworkImportDlg::sigCancelDownload, m_pLoad, &COnlineLoad::slotCancelDownload,
            Qt::BlockingQueuedConnection);
    // Emitted on the downloader's thread and therefore queued here, so the widgets are touched
    // only on the dialog's own thread.
    connect(m_pLoad, &COnlineLoad::sigDownloadFinish, this, &NetworkImportDlg::slotDownLoadFinish);
    connect(m_pLoad, &COnlineLoad::sigDownloadProgress, this, &NetworkImportDlg::slotDownloadProgress);
}

NetworkImportDlg::~NetworkImportDlg()
{
    // Blocks until the downloader has released its network objects and its thread has ended.
    delete m_pLoad;
}

void NetworkImportDlg::SetDownloadDir(const QString& strDir)
{
    // Read when a download starts, so a change during one applies to the next.
    m_pLoad->SetDownloadDir(strDir);
}

QString NetworkImportDlg::DownloadDir() const
{
    return m_pLoad->DownloadDir();
}

QUrl NetworkImportDlg::DownloadUrl(const QString& strIp, const QString& strPort, const QString& strCode)
{
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(strIp);
    url.setPort(strPort.toInt());
    url.setPath(QStringLiteral("/RIVO/V1.0/File/DownloadProject"));
    // Encoded whole, so "&", "#", "%", "+" and spaces stay in the value.
    QUrlQuery query;
    // The password "a&b c" is sent as "a%26b%20c"; unencoded, the "&" would end the value after
    // "a".
    query.addQueryItem(QStringLiteral("downloadCode"), QString::fromLatin1(QUrl::toPercentEncoding(strCode)));
    url.setQuery(query);
    return url;
}

QString NetworkImportDlg::FileNameFor(const QString& strCode)
{
    // The digest's 32 bytes give 64 hex digits, so the name has 68 characters whatever the
    // password. With no slash in it, it passes the bare-name check in slotStartLoad. The same
    // password gives the same name, so a repeated download overwrites the earlier file.
    return QString::fromLatin1(QCryptographicHash::hash(strCode.toUtf8(), QCryptographicHash::Sha256).toHex())
           + QStringLiteral(".zip");
}

void NetworkImportDlg::OnDownload()
{
    // The slot is public and can be called without the button, so disabling the button is not
    // enough to keep a second download out.
    if (m_bDownloading)
        return;
    // The checks stop at the first field that fails, before any state has changed, so the user can
    // correct it and press Download again.
    if (!m_pEditIp->IsComplete()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("The IP is invalid.")));
        return;
    }
    if (m_pEditPort->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("The port cannot be empty.")));
        return;
    }
    if (m_pEditCode->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("The download password cannot be empty.")));
        return;
    }
    // A port typed out of range counts as its nearest bound.
    const QString strPort =
        QString::number(CustomEdit::ClampNumber(m_pEditPort->text(), 1, 65535));
    const QUrl url = DownloadUrl(m_pEditIp->text(), strPort, m_pEditCode->text());
    const QString strFile = FileNameFor(m_pEditCode->text());
    m_pBar->setValue(0);
    m_pBar->show();
    m_pBtnDownload->setEnabled(false);
    // Must be true before answers arrive, because the progress and result slots ignore them while
    // it is false.
    m_bDownloading = true;
    emit sigStartDownLoad(url, strFile);
}

void NetworkImportDlg::slotDownloadProgress(qlonglong nPercent)
{
    // A percentage still queued when the download ended or was cancelled is dropped.
    if (m_bDownloading)
        m_pBar->setValue(int(qBound<qlonglong>(0, nPercent, 100)));
}

void NetworkImportDlg::slotDownLoadFinish(bool bOk, QString strFileName)
{
    // A result after Cancel has nothing to tell.
    if (m_bClosed || !m_bDownloading)
        return;
    // The dialog is back in its idle state before the signal or the message box, so whoever reacts
    // finds it ready for another try.
    m_bDownloading = false;
    m_pBar->hide();
    m_pBtnDownload->setEnabled(true);
    if (bOk) {
        // The receiver may close the dialog during this emit, as the central-control page does
        // with accept().
        emit sigDownLoadSuccess(strFileName);
        return;
    }
    // The downloader has removed its file.
    MyMessagBox::ShowMsg(MyMessagBox::KindOk, tr("Failed to download project."));
}

void NetworkImportDlg::OnCancel()
{
    // Nothing sets the flag back, so a cancelled dialog object is not reused; the page makes a new
    // one for each import.
    if (m_bClosed)
        return;
    m_bClosed = true;
    // Waits until the downloader has stopped and removed its file.
    emit sigCancelDownload();
    // The cancelled download's own failure report was queued while the emit was waiting. It is
    // delivered later, and slotDownLoadFinish drops it because m_bClosed is set.
    m_bDownloading = false;
    // Named with its class on purpose: the override of reject() calls OnCancel, which would return
    // at once on m_bClosed and leave the dialog open.
    QDialog::reject();
}

void NetworkImportDlg::OnCloseWindow()
{
    OnCancel();
}

void NetworkImportDlg::reject()
{
    // QDialog calls this for the Escape key, so that key stops the download too.
    OnCancel();
}
