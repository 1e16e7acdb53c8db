/*
 * Brings a folder of thumbnails in line with a folder of pictures in a single pass. run() takes
 * the creator's mutex, hands the two program folders to TransferPictures and releases the mutex
 * again. That method lists both folders, makes the missing thumbnails and crosses off names found
 * on both sides, so what is left of the thumbnail list at the end is what has to go.
 */
#include "pic_transfer_thread.h"
#include "svc/core/picturegate.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>

namespace {

const QSize kThumbSize(174, 120);

void logTransfer(int nLevel, int nLine, const QString& strText)
{
    CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), nLevel,
                            "pic_transfer_thread", nLine, strText);
}

} // namespace

PicTransferThread::PicTransferThread(QMutex* pMutex, CUserBean oUser, QObject* parent)
    : QThread(parent)
    , m_pMutex(pMutex)
    , m_oUser(std::move(oUser))
{
}

void PicTransferThread::run()
{
    if (m_pMutex)
        m_pMutex->lock();
    // An interrupted pass returns to this point as well, so the mutex is released on that path
    // too.
    TransferPictures(CCommonUtil::GetPicTempDir(), CCommonUtil::GetLitPicTempDir());
    if (m_pMutex)
        m_pMutex->unlock();
}

void PicTransferThread::TransferPictures(const QString& strPicDir, const QString& strLitDir)
{
    QStringList lstPic;
    QStringList lstLit;
    CCommonUtil::FindPicFilesInDir(strPicDir, lstPic);
    CCommonUtil::FindPicFilesInDir(strLitDir, lstLit);

    for (const QString& strName : qAsConst(lstPic)) {
        // The main window asks a run to end when it closes.
        if (QThread::currentThread()->isInterruptionRequested())
            return;
        if (!CCommonUtil::IsPlainFileName(strName)) {
            logTransfer(3, __LINE__, QStringLiteral("Invalid picture name [%1]").arg(strName));
            continue;
        }
        // With pictures a and b and thumbnails b and c, a gets made, b leaves lstLit here, and c
        // stays in it for the deleting loop.
        if (lstLit.removeOne(strName))
            continue;
        // Folder and name are joined as they stand, so both folder arguments must end with a
        // separator.
        const QString strThumb = strLitDir + strName;
        // Never write through a link that points elsewhere.
        if (QFileInfo(strThumb).isSymLink()) {
            logTransfer(3, __LINE__, QStringLiteral("Thumbnail [%1] is a link, skipped").arg(strName));
            continue;
        }
        // Through the picture gate, decoded near the thumbnail's size.
        const QImage img = CPictureGate::DecodeFile(strPicDir + strName, kThumbSize);
        // A picture that cannot be decoded leaves no thumbnail behind, so the next pass tries it
        // again.
        if (img.isNull())
            continue;
        // A QImage, not a QPixmap: this runs outside the GUI thread.
        img.scaled(kThumbSize, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(strThumb);
    }
    for (const QString& strName : qAsConst(lstLit)) {
        if (CCommonUtil::IsPlainFileName(strName))
            QFile::remove(strLitDir + strName);
    }
}
