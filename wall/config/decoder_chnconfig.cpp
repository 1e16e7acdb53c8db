/*
 * Offers the output formats a decoder channel supports and keeps the chosen format number in
 * m_nFormat. SetChannel loads the names and the list from the service and preselects the current
 * format; OK then takes over the selection and Cancel leaves m_nFormat alone. Format numbers
 * become text through GetVideoFmtText.
 */
#include "decoder_chnconfig.h"

#include "ui_decoder_chnconfig.h"
#include "framework/txt_rc.h"
#include "svc/servicemanager.h"
#include "wall/wall_log.h"

#include <QListView>
#include <algorithm>
#include <vector>

namespace {

// Where the log names the format table.
const char kFmtLogSource[] = "decoder_chnconfig.cpp";
const int kFmtLogLine = 171;

// The format number is the index, so the order must not change: 3 gives "1280*720/24Hz". The count
// follows the table.
const char* const kFmtTexts[] = {
    "720*486/30Hz",          "720*576/25Hz",          "1024*768/60Hz",         "1280*720/24Hz",
    "1280*720/25Hz",         "1280*720/30Hz",         "1280*720/50Hz",         "1280*720/60Hz",
    "1280*1024/60Hz",        "1366*768/60Hz",         "1400*1050/60Hz",        "1440*900/60Hz",
    "1600*1200/60Hz",        "1920*1080/24Hz(1080P)", "1920*1080/25Hz(1080P)", "1920*1080/30Hz(1080P)",
    "1920*1080/48Hz(1080I)", "1920*1080/50Hz(1080I)", "1920*1080/50Hz(1080P)", "1920*1080/60Hz(1080I)",
    "1920*1080/60Hz(1080P)", "1920*1200/60Hz",        "2048*1536/60Hz",        "2560*1600/60Hz",
    "2560*1440/60Hz",        "3840*2160/30Hz",        "3840*2160/60Hz",        "7680*4320/30Hz",
    "7680*4320/60Hz",
};
const int kFmtCount = int(sizeof(kFmtTexts) / sizeof(kFmtTexts[0]));

} // namespace

QString GetVideoFmtText(int nFmt)
{
    if (nFmt < 0 || nFmt >= kFmtCount) {
        WallLog(kFmtLogSource, 3, kFmtLogLine, QStringLiteral("Invalid video fmt [%1]").arg(nFmt));
        return QString();
    }
    return QString::fromLatin1(kFmtTexts[nFmt]);
}

DecoderChnConfig::DecoderChnConfig(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::DecoderChnConfig)
{
    ui->setupUi(this);
    ui->cbxReso->setView(new QListView(ui->cbxReso));
    // Renamed only after setupUi, which connects on_btnOK_clicked by the form's name for the
    // button.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    TxtRc::SetDefaultButton(ui->btnOK);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

DecoderChnConfig::~DecoderChnConfig()
{
    delete ui;
}

void DecoderChnConfig::SetChannel(CHN_ID lChnId, int nFormat)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    CChannelBean oChn;
    // An unknown channel leaves the fields, the list and m_nFormat untouched.
    if (pSvc->GetChnInfo(lChnId, oChn) != 0)
        return;
    CDeviceBean oDev;
    pSvc->DevGetElement(oChn.lChnDevId, oDev);
    ui->decoder->setText(QString::fromStdString(oDev.strName));
    ui->channel->setText(QString::fromStdString(oChn.strName));

    ui->cbxReso->clear();
    // Sorts a copy by format number. Each item carries its number as data, because the text is
    // empty for a number outside the table.
    std::vector<int> vecFmt(oChn.lstOutFmt.begin(), oChn.lstOutFmt.end());
    std::sort(vecFmt.begin(), vecFmt.end());
    for (int nFmt : vecFmt)
        ui->cbxReso->addItem(GetVideoFmtText(nFmt), nFmt);
    // A format the channel doesn't list gives -1 and so no selection: with formats 9 and 4 and a
    // current 7, the list shows 4, 9, and OK keeps 7.
    ui->cbxReso->setCurrentIndex(ui->cbxReso->findData(nFormat));
    m_nFormat = nFormat;
}

void DecoderChnConfig::on_btnOK_clicked()
{
    // Without a listed choice the format stays as it was given.
    if (ui->cbxReso->currentIndex() >= 0)
        m_nFormat = ui->cbxReso->currentData().toInt();
    accept();
}

void DecoderChnConfig::on_btnCancel_clicked()
{
    reject();
}
