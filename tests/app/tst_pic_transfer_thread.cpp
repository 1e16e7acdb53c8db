// The thumbnail thread: a picture without thumbnail gets a 174 x 120 one, a
// thumbnail without picture goes, an existing thumbnail stays as it is; a
// picture that does not load gets none; links never lead outside the two
// folders; the run holds the mutex it was handed.

#include "app/startup/pic_transfer_thread.h"

#include "svc/commonutil.h"

#include "../temp_data_path.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QtTest>

namespace {

void writeImage(const QString& path, const QSize& size, const QColor& colour)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    QVERIFY(img.save(path));
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_PicTransferThread : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_oData.Make());
        m_strPic = CCommonUtil::GetPicTempDir();
        m_strLit = CCommonUtil::GetLitPicTempDir();
    }
    void cleanup() { m_oData.Drop(); }

    void thumbnailsFollowPictures()
    {
        writeImage(m_strPic + QStringLiteral("a.jpg"), QSize(640, 480), Qt::red);
        writeImage(m_strPic + QStringLiteral("c.png"), QSize(800, 600), Qt::blue);
        // An old thumbnail of c: kept although the picture changed.
        writeImage(m_strLit + QStringLiteral("c.png"), QSize(10, 10), Qt::green);
        const QByteArray oldThumb = readAll(m_strLit + QStringLiteral("c.png"));
        // A thumbnail whose picture is gone.
        writeImage(m_strLit + QStringLiteral("b.jpg"), QSize(174, 120), Qt::yellow);
        // Not a picture at all, under a picture's name.
        QFile bad(m_strPic + QStringLiteral("broken.png"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not an image");
        bad.close();

        QMutex oMutex;
        PicTransferThread oThread(&oMutex, CUserBean());
        oThread.start();
        QVERIFY(oThread.wait(30000));

        const QImage thumb(m_strLit + QStringLiteral("a.jpg"));
        QCOMPARE(thumb.size(), QSize(174, 120));
        QVERIFY(qRed(thumb.pixel(87, 60)) > 200);
        QVERIFY(!QFileInfo::exists(m_strLit + QStringLiteral("b.jpg")));
        QCOMPARE(readAll(m_strLit + QStringLiteral("c.png")), oldThumb);
        QVERIFY(!QFileInfo::exists(m_strLit + QStringLiteral("broken.png")));
        QVERIFY(oMutex.tryLock());
        oMutex.unlock();
    }

    void runHoldsTheMutex()
    {
        writeImage(m_strPic + QStringLiteral("a.jpg"), QSize(64, 48), Qt::red);
        QMutex oMutex;
        oMutex.lock();
        PicTransferThread oThread(&oMutex, CUserBean());
        oThread.start();
        // Nothing happens while the creator holds the mutex.
        QVERIFY(!oThread.wait(200));
        QVERIFY(!QFileInfo::exists(m_strLit + QStringLiteral("a.jpg")));
        oMutex.unlock();
        QVERIFY(oThread.wait(30000));
        QVERIFY(QFileInfo::exists(m_strLit + QStringLiteral("a.jpg")));
    }

    // Links in either folder lead nowhere: a linked picture gets no
    // thumbnail, and a link in the thumbnail folder under a picture's name
    // is neither written through nor removed.
    void linksStayOutside()
    {
        const QString strOutside = m_oData.Path() + QStringLiteral("/outside/");
        QDir().mkpath(strOutside);
        writeImage(strOutside + QStringLiteral("secret.png"), QSize(32, 32), Qt::black);
        const QByteArray secret = readAll(strOutside + QStringLiteral("secret.png"));
        QVERIFY(QFile::link(strOutside + QStringLiteral("secret.png"), m_strPic + QStringLiteral("linked.png")));
        writeImage(m_strPic + QStringLiteral("a.png"), QSize(64, 48), Qt::red);
        QVERIFY(QFile::link(strOutside + QStringLiteral("secret.png"), m_strLit + QStringLiteral("a.png")));

        PicTransferThread::TransferPictures(m_strPic, m_strLit);

        QVERIFY(!QFileInfo::exists(m_strLit + QStringLiteral("linked.png")));
        QVERIFY(QFileInfo(m_strLit + QStringLiteral("a.png")).isSymLink());
        QCOMPARE(readAll(strOutside + QStringLiteral("secret.png")), secret);
    }

    void userRecordKept()
    {
        CUserBean oUser;
        oUser.strUserName = "operator";
        PicTransferThread oThread(nullptr, oUser);
        QCOMPARE(QString::fromStdString(oThread.GetUser().strUserName), QStringLiteral("operator"));
    }

private:
    TempDataPath m_oData;
    QString m_strPic;
    QString m_strLit;
};

QTEST_MAIN(tst_PicTransferThread)
#include "tst_pic_transfer_thread.moc"
