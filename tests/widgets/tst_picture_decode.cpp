// Pictures shown on a label: small ones at once, larger ones decoded off
// the GUI thread and shown when ready (a later call wins), hostile ones
// refused from their header, with the process's peak memory bounded.

#include "widgets/pictures/picture_decode.h"

#include "tests/picture_inputs.h"

#include <QLabel>
#include <QThread>
#include <QtTest>

using picture_inputs::Jpeg;

namespace {

QPixmap stretched(const QPixmap& pix)
{
    return pix.isNull() ? QPixmap() : pix.scaled(180, 230, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

class tst_PictureDecode : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { picture_inputs::CapAddressSpace(); }

    void shown_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("atOnce");
        QTest::addColumn<bool>("picture");
        QTest::newRow("thumbnail at once") << Jpeg(120, 160) << true << true;
        QTest::newRow("photo off the GUI thread") << Jpeg(1600, 1000) << false << true;
        QTest::newRow("30000 x 30000 refused at once") << picture_inputs::BombJpeg() << true << false;
        QTest::newRow("no picture") << QByteArray("text") << true << false;
        QTest::newRow("nothing") << QByteArray() << true << false;
    }
    void shown()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, atOnce);
        QFETCH(bool, picture);
        QLabel label;
        QThread* gui = QThread::currentThread();
        QThread* decodedOn = nullptr;
        const long lPeakBefore = picture_inputs::PeakMb();
        ShowPicture(&label, data, QSize(180, 230), QSize(1920, 1080), [&](const QPixmap& pix) {
            decodedOn = QThread::currentThread();
            return stretched(pix);
        });
        QCOMPARE(decodedOn != nullptr, atOnce);
        QTRY_VERIFY(decodedOn != nullptr);
        QCOMPARE(decodedOn, gui);   // the pixmap is made on the GUI thread in any case
        QCOMPARE(!label.pixmap(Qt::ReturnByValue).isNull(), picture);
        if (picture)
            QCOMPARE(label.pixmap(Qt::ReturnByValue).size(), QSize(180, 230));
        QVERIFY(picture_inputs::PeakWithinLimit(lPeakBefore));
    }

    // A later call (or a cancel) wins over a decode still under way.
    void laterCallWins()
    {
        QLabel label;
        int calls = 0;
        const auto fit = [&](const QPixmap& pix) {
            ++calls;
            return pix;
        };
        ShowPicture(&label, Jpeg(1600, 1000), QSize(180, 230), QSize(1920, 1080), fit);
        ShowPicture(&label, Jpeg(60, 40), QSize(180, 230), QSize(1920, 1080), fit);
        QCOMPARE(calls, 1);
        QCOMPARE(label.pixmap(Qt::ReturnByValue).size(), QSize(60, 40));
        ShowPicture(&label, Jpeg(1600, 1000), QSize(180, 230), QSize(1920, 1080), fit);
        CancelPicture(&label);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(calls, 1);
    }
};

QTEST_MAIN(tst_PictureDecode)
#include "tst_picture_decode.moc"
