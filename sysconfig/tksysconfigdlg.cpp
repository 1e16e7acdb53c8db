/*
 * Edits parts of three service records in one dialog: start-up, wall and video. The constructor
 * fills the combos first and then calls LoadConfig, which keeps a copy of each record and a flag
 * telling whether it was read. On OK, SaveConfig overlays the controls on fresh copies, writes
 * them one after another and closes the dialog only when it succeeds. The button and radio slots
 * have no connect calls here; setupUi wires them by name.
 */
#include "tksysconfigdlg.h"
#include "ui_tksysconfigdlg.h"

#include "framework/popinfo.h"
#include "framework/txt_rc.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/wall/beans_wall.h"
#include "video/video_types.h"

#include <QListView>

TKSysConfigDlg::TKSysConfigDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::TKSysConfigDlg)
{
    ui->setupUi(this);
    SetTitle(tr("Client Config"));
    SetCanMaximize(false);
    // Renaming has to follow setupUi, which connects the on_<object>_<signal> slots by object
    // name. Afterwards the connections no longer depend on the names.
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    for (QWidget* pFrame : {ui->widget_2, ui->widget, ui->widget_3, ui->wgt_op})
        pFrame->setObjectName(QStringLiteral("FarmBackGround"));

    ui->cbxStreamtype->addItem(tr("Main"), 0);
    ui->cbxStreamtype->addItem(tr("Sub"), 1);
    ui->cbxStreamtype->addItem(tr("Third"), 2);
    TxtRc::SetDefaultButton(ui->btnOK);

    ui->edUser->SetInputLimit(1, 32, 1);
    ui->edPasswd->SetInputLimit(4, 127, 1);

    ui->cbxProto->addItem(QStringLiteral("UDP"), 0);
    ui->cbxProto->addItem(QStringLiteral("TCP"), 1);
    ui->cbxProto->setView(new QListView(this));

    // Decoders that pick the stream themselves: the stream rows are hidden
    // but still loaded and saved.
    CVideoWallInfo oWall;
    CRXCCapability oCap;
    CServiceManager::GetInstance()->VideoWallGetCap(oWall, oCap);
    if (oCap.bAutoStream) {
        for (QWidget* pWidget : {static_cast<QWidget*>(ui->label_stream), static_cast<QWidget*>(ui->cbxStreamtype),
                                 static_cast<QWidget*>(ui->radAdaptionStream),
                                 static_cast<QWidget*>(ui->radDefaultStream)})
            pWidget->hide();
    }
    // Comes after the combos are filled, because it selects entries by their data.
    LoadConfig();
}

TKSysConfigDlg::~TKSysConfigDlg()
{
    delete ui;
}

// Reads the three records independently, so one failure does not stop the others; a single notice
// covers them. The controls are set in either case, from whatever the members then hold.
void TKSysConfigDlg::LoadConfig()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    m_bStartupLoaded = pSvc->GetSysConfig(SYSCFG_STARTUP, m_oStartup) == 0;
    m_bWallLoaded = pSvc->GetSysConfig(SYSCFG_WALL, m_oWall) == 0;
    m_bVideoLoaded = pSvc->GetSysConfig(SYSCFG_VIDEO, m_oVideo) == 0;
    if (!m_bStartupLoaded || !m_bWallLoaded || !m_bVideoLoaded)
        PopInfo::Notify(PopMsg::Kind::Failure, tr("Failed to read client configurations."));

    ui->cbAutoLoginClient->setChecked(m_oStartup.nAutoLogin != 0);
    ui->cbAutoLoginWindows->setChecked(m_oStartup.bWinAutoLogin != 0);
    if (m_oStartup.bWinAutoLogin != 0) {
        // The password as stored is sealed; the edit shows it opened.
        std::string strPlain;
        // A password that cannot be opened shows as an empty edit, and SaveConfig then asks for it
        // while Windows log-on is ticked.
        if (CCommonUtil::ClearTextDecrypt(m_oStartup.strWinPassword, strPlain) != 0)
            strPlain.clear();
        ui->edUser->setText(QString::fromStdString(m_oStartup.strWinUser));
        ui->edPasswd->setText(QString::fromStdString(strPlain));
    }

    ui->cbUpsetWindow->setChecked(m_oWall.bSelWndOnTop != 0);

    if (m_oVideo.nStreamType == VIDEO_STREAM_ADAPT) {
        // setChecked does not emit clicked, so the radio's slot does not run and the combo must be
        // disabled here.
        ui->cbxStreamtype->setEnabled(false);
        ui->radAdaptionStream->setChecked(true);
    } else {
        // An unknown stored stream selects no entry; OK then keeps it.
        ui->cbxStreamtype->setCurrentIndex(ui->cbxStreamtype->findData(m_oVideo.nStreamType));
        ui->radDefaultStream->setChecked(true);
    }
    // findData gives -1 for a value without an entry. That clears the selection, and SaveConfig
    // then leaves the stored transport alone.
    ui->cbxProto->setCurrentIndex(ui->cbxProto->findData(m_oVideo.nTransProtocol));
}

// Returns false on missing input or on the first failed write. The input is checked before the
// first write, so an empty user name or password changes nothing. A record written before a later
// one fails stays written.
bool TKSysConfigDlg::SaveConfig()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // Copying the kept record carries along the fields this dialog does not show.
    CStartupParam oStartup = m_oStartup;
    oStartup.nAutoLogin = ui->cbAutoLoginClient->isChecked() ? 1 : 0;
    oStartup.bWinAutoLogin = ui->cbAutoLoginWindows->isChecked() ? 1 : 0;
    if (oStartup.bWinAutoLogin == 1) {
        if (ui->edUser->text().isEmpty()) {
            PopInfo::Notify(PopMsg::Kind::Info, tr("Please enter the username."));
            return false;
        }
        if (ui->edPasswd->text().isEmpty()) {
            PopInfo::Notify(PopMsg::Kind::Info, tr("Please enter the password."));
            return false;
        }
        // Handed over as typed; the service seals it.
        oStartup.strWinUser = ui->edUser->text().toStdString();
        oStartup.strWinPassword = ui->edPasswd->text().toStdString();
    }
    if (m_bStartupLoaded) {
        if (pSvc->SetSysConfig(SYSCFG_STARTUP, oStartup) != 0)
            return false;
        // The member follows only after a successful write, so a further OK starts from what was
        // stored.
        m_oStartup = oStartup;
    }

    CWallParam oWall = m_oWall;
    oWall.bSelWndOnTop = ui->cbUpsetWindow->isChecked() ? 1 : 0;
    if (m_bWallLoaded) {
        if (pSvc->SetSysConfig(SYSCFG_WALL, oWall) != 0)
            return false;
        m_oWall = oWall;
    }

    // Adaptive wins over the combo, whose selection is ignored then. Otherwise a combo without a
    // selection, index -1, keeps the loaded stream type.
    CVideoParam oVideo = m_oVideo;
    if (ui->radAdaptionStream->isChecked())
        oVideo.nStreamType = VIDEO_STREAM_ADAPT;
    else if (ui->cbxStreamtype->currentIndex() >= 0)
        oVideo.nStreamType = ui->cbxStreamtype->currentData().toInt();
    if (ui->cbxProto->currentIndex() >= 0)
        oVideo.nTransProtocol = ui->cbxProto->currentData().toInt();
    // An unread video record counts as success, because there is nothing to write back.
    if (!m_bVideoLoaded)
        return true;
    if (pSvc->SetSysConfig(SYSCFG_VIDEO, oVideo) != 0)
        return false;
    m_oVideo = oVideo;
    return true;
}

void TKSysConfigDlg::on_btnOK_clicked()
{
    if (SaveConfig()) {
        accept();
        return;
    }
    PopInfo::Notify(PopMsg::Kind::Failure, tr("Save config failed."));
}

void TKSysConfigDlg::on_btnCancel_clicked()
{
    reject();
}

// Runs on user clicks only; LoadConfig sets the same state itself.
void TKSysConfigDlg::on_radAdaptionStream_clicked()
{
    ui->cbxStreamtype->setEnabled(false);
}

void TKSysConfigDlg::on_radDefaultStream_clicked()
{
    ui->cbxStreamtype->setEnabled(true);
}
