#pragma once
// Keeps the thumbnail folder (CCommonUtil::GetLitPicTempDir) in step with
// the picture folder (CCommonUtil::GetPicTempDir): a picture without
// thumbnail gets one of 174 x 120 pixels under the same name, a thumbnail
// without picture is deleted, an existing thumbnail is kept. Runs with the
// creator's mutex locked for the whole run and touches no widget. The main
// window lists such threads and reaps them when they finish.

#include "svc/session/beans_session.h"

#include <QThread>

class QMutex;

class PicTransferThread : public QThread
{
    Q_OBJECT
public:
    PicTransferThread(QMutex* pMutex, CUserBean oUser, QObject* parent = nullptr);

    const CUserBean& GetUser() const { return m_oUser; }

    // One pass over the two folders (the body of run). A name is used only
    // when it stays in its folder, and no thumbnail is written through a
    // link. Ends early, deleting nothing, when interruption was requested.
    static void TransferPictures(const QString& strPicDir, const QString& strLitDir);

protected:
    void run() override;

private:
    QMutex* m_pMutex = nullptr;
    CUserBean m_oUser;
};
