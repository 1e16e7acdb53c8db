/*
 * Fills a combo box with stream types, each row carrying its number as data, and preselects one
 * according to the wall's capabilities. OK accepts the dialog only with a row selected, and
 * GetStream reads the current row's number.
 */
#include "playselectstream.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "svc/device/beans_device.h"
#include "svc/servicemanager.h"
#include "svc/wall/beans_wall.h"
#include "stream_names.h"

#include "ui_playselectstream.h"

#include <QListView>

PlaySelectStream::PlaySelectStream(QWidget* parent)
    : DialogEx(parent)
    , m_pUi(new Ui::PlaySelectStream)
{
    m_pUi->setupUi(this);
    // Renamed only after setupUi, which connects the on_btnOK_clicked style slots by the original
    // object names.
    m_pUi->btnOK->setObjectName(QStringLiteral("btnOk"));
    m_pUi->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // A view of its own lets the style sheet reach the rows.
    m_pUi->cbxStream->setView(new QListView(this));
    TxtRc::SetDefaultButton(m_pUi->btnOK);

    // The order matters: main must be row 0 and the automatic stream, when offered, row 3, as the
    // indexes below rely on it.
    AddStream(STREAM_TYPE_MAIN);
    AddStream(STREAM_TYPE_SUB);
    AddStream(STREAM_TYPE_THIRD);

    CVideoWallInfo oWall;
    CRXCCapability oCap;
    CServiceManager::GetInstance()->VideoWallGetCap(oWall, oCap);
    if (oCap.bAutoStream) {
        AddStream(STREAM_TYPE_AUTO);
        m_pUi->cbxStream->setCurrentIndex(3);
    } else {
        m_pUi->cbxStream->setCurrentIndex(0);
    }
}

PlaySelectStream::~PlaySelectStream()
{
    delete m_pUi;
}

int PlaySelectStream::GetStream()
{
    // Without a current row this gives 0, which is also the main stream, so only the check in
    // on_btnOK_clicked tells them apart.
    return m_pUi->cbxStream->currentData().toInt();
}

void PlaySelectStream::AddStream(unsigned nType)
{
    const QString strName = StreamNames::Name(nType);
    m_pUi->cbxStream->addItem(strName, static_cast<int>(nType));
}

void PlaySelectStream::on_btnOK_clicked()
{
    if (m_pUi->cbxStream->currentIndex() >= 0) {
        accept();
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, tr("Please select a stream.")));
}

void PlaySelectStream::on_btnCancel_clicked()
{
    reject();
}
