// The import loop of both member kinds over a kind of its own, in requests
// of three rows: every data row added or listed with its reason, the
// requests it sends, the closing notice, a full library and a stop asked
// during a request.

#include "recognition/lib/member_importdlg.h"

#include "framework/csv_reader.h"
#include "svc/core/beans_core.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A row "name,what": "bad" is refused by the reader; a number is the
// library's answer for the row ("none": the answer does not name it).
struct TestRow : MemberImportRows::Row
{
    QString strName;
    QString strWhat;
};

class LoopWorker : public MemberImportWorker, public MemberImportRows
{
public:
    LoopWorker() : MemberImportWorker("tst_member_importloop", nullptr) { nBatch = 3; }

    QStringList lstAdded;
    QStringList lstListed;
    QList<int> lstRequests;     // rows per request
    QStringList lstFull;
    int nStopInRequest = 0;     // asks a stop during this request (1 and up)

    RowPtr Read(const QStringList& lstCell, bool bCheck, QString& strError) override
    {
        auto pRow = std::make_unique<TestRow>();
        pRow->strName = lstCell.value(0);
        pRow->strWhat = lstCell.value(1);
        if (bCheck && pRow->strWhat == QLatin1String("bad"))
            strError = QStringLiteral("bad");
        return pRow;
    }
    void Add(const std::vector<Row*>& lstBatch, std::list<CBatchTaskResult>& lstResult) override
    {
        lstRequests << int(lstBatch.size());
        for (Row* pRow : lstBatch) {
            const auto& row = static_cast<const TestRow&>(*pRow);
            if (row.strWhat == QLatin1String("none"))
                continue;
            CBatchTaskResult res;
            res.lIndex = (qint64(5) << 32) | row.nIndex;
            res.nResult = row.strWhat.toInt();
            res.lId = 100 + row.nIndex;
            lstResult.push_back(res);
        }
        if (lstRequests.size() == nStopInRequest)
            OnStopImport();
    }
    void List(Row& row, const QString& strError) override
    {
        lstListed << static_cast<TestRow&>(row).strName + ':' + strError;
    }
    QString CodeText(int nCode) const override { return QString::number(nCode); }
    QString EndText(const QString& strFull) const override
    {
        return strFull.isEmpty() ? QStringLiteral("done") : QStringLiteral("full ") + strFull;
    }
    void Took(Row& row, qint64) override { lstAdded << static_cast<TestRow&>(row).strName; }
    void Full(const QString& strReason) override { lstFull << strReason; }

protected:
    Texts FileTexts() const override { return {QStringLiteral("invalid"), QStringLiteral("empty")}; }
    void Import(CsvReader& reader, const QStringList&, qint64 nSize, const QString&) override
    {
        ImportRows(reader, nSize, *this);
    }
};

} // namespace

class tst_MemberImportLoop : public QObject
{
    Q_OBJECT
private slots:
    void rows_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QList<int>>("requests");
        QTest::addColumn<QString>("notice");
        using S = QStringList;
        using L = QList<int>;
        QTest::newRow("seven rows: requests of three, then the rest")
            << QByteArray("A,0\r\nB,0\r\nC,0\r\nD,0\r\n\r\nE,0\r\nF,0\r\nG,0\r\n")
            << S{"A", "B", "C", "D", "E", "F", "G"} << S{} << L{3, 3, 1} << "done 7 added, 0 refused.";
        // A row refused while a request is under way is listed after that
        // request's own refusals: the file's order.
        QTest::newRow("refusals among the rows")
            << QByteArray("A,0\r\nB,bad\r\nC,7\r\nD,0\r\nE,bad\r\nF,none\r\nG,0\r\nH,0\r\n")
            << S{"A", "D", "G", "H"} << S{"B:bad", "C:7", "E:bad", "F:1"} << L{3, 3} << "done 4 added, 4 refused.";
        QTest::newRow("a row cut at an open quote")
            << QByteArray("A,0\r\n\"B,0\r\n") << S{"A"}
            << S{"B,0:The quote opened on line 3 is not closed: the row ends at that line."} << L{1}
            << "done 1 added, 1 refused.";
        // Full in the second request: its unnamed row and every row not sent
        // take the full reason, a row refused meanwhile its own; nothing more
        // is sent.
        QTest::newRow("the library full")
            << QByteArray("A,0\r\nB,0\r\nC,0\r\nD,0\r\nE,2105\r\nF,none\r\nG,bad\r\nH,0\r\nI,0\r\nJ,0\r\nK,bad\r\n")
            << S{"A", "B", "C", "D"} << S{"E:2105", "F:2105", "G:bad", "H:2105", "I:2105", "J:2105", "K:2105"}
            << L{3, 3} << "full 2105 4 added, 7 refused.";
        QTest::newRow("the library full in the last request")
            << QByteArray("A,0\r\nB,2146\r\n") << S{"A"} << S{"B:2146"} << L{2} << "full 2146 1 added, 1 refused.";
    }
    void rows()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QStringList, added);
        QFETCH(QStringList, listed);
        QFETCH(QList<int>, requests);
        QFETCH(QString, notice);
        LoopWorker worker;
        QSignalSpy spyMsg(&worker, &MemberImportWorker::show_error_msg);
        QSignalSpy spyProgress(&worker, &MemberImportWorker::set_progress);
        worker.OnImportFile(Write("Name,What\r\n" + rows));
        QCOMPARE(worker.lstAdded, added);
        QCOMPARE(worker.lstListed, listed);
        QCOMPARE(worker.lstRequests, requests);
        QCOMPARE(worker.lstFull.size(), notice.startsWith(QLatin1String("full")) ? 1 : 0);
        QCOMPARE(spyMsg.size(), 1);
        QCOMPARE(spyMsg.at(0).at(0).toString(), notice);
        QCOMPARE(spyProgress.last().at(0).toInt(), 100);
    }

    // A stop asked during the second request: nothing is sent after it,
    // unless the kind still sends the rows it has read; no notice either way.
    void stopDuringRequest_data()
    {
        QTest::addColumn<bool>("sendRead");
        QTest::newRow("the rows read are dropped") << false;
        QTest::newRow("the rows read are sent") << true;
    }
    void stopDuringRequest()
    {
        QFETCH(bool, sendRead);
        QByteArray rows("Name,What\r\n");
        for (int i = 0; i < 30; ++i)
            rows += QStringLiteral("R%1,0\r\n").arg(i).toUtf8();
        LoopWorker worker;
        worker.bSendReadAtStop = sendRead;
        worker.nStopInRequest = 2;
        QSignalSpy spyMsg(&worker, &MemberImportWorker::show_error_msg);
        QSignalSpy spyProgress(&worker, &MemberImportWorker::set_progress);
        worker.OnImportFile(Write(rows));
        QCOMPARE(spyMsg.size(), 0);
        for (const QList<QVariant>& args : spyProgress)
            QVERIFY(args.at(0).toInt() < 100);
        QCOMPARE(worker.lstListed, QStringList());
        QCOMPARE(worker.lstRequests.mid(0, 2), (QList<int>{3, 3}));
        if (sendRead) {
            // At most the one request of the rows read before the stop was seen.
            QVERIFY(worker.lstRequests.size() <= 3);
        } else {
            QCOMPARE(worker.lstRequests.size(), 2);
            QCOMPARE(worker.lstAdded.size(), 6);
        }
        // A stop left from that run does not stop the next.
        worker.OnStopImport();
        worker.nStopInRequest = 0;
        worker.lstAdded.clear();
        worker.OnImportFile(Write(rows));
        QCOMPARE(worker.lstAdded.size(), 30);
    }

private:
    QString Write(const QByteArray& content)
    {
        const QString strPath = m_dir.filePath(QStringLiteral("rows.csv"));
        QFile file(strPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return strPath;
    }

    QTemporaryDir m_dir;
};

QTEST_MAIN(tst_MemberImportLoop)
#include "tst_member_importloop.moc"
