/*
 * Checks the texts TxtErrCode gives for error codes, device states and batch results against
 * literal strings, both as whole sentences and as shaped for use inside another sentence. For the
 * table-driven tests a _data slot fills named rows, and Qt Test runs the slot of the same name
 * once per row. The tests share one process-wide instance whose tables take their language when it
 * is built, so cleanup() drops it after every test. The language tests depend on order: install
 * the translator, release the old instance, then fetch a new one.
 */
#include "framework/txt_errcode.h"

#include "svc/core/beans_core.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>
#include <QtTest>

#include <climits>

namespace {

// Translates every text of the "TxtErrCode" context: by the table if listed,
// else by prefixing "T:".
class MarkTranslator : public QTranslator
{
public:
    QHash<QString, QString> m_hashTexts;

    // QCoreApplication asks its installed translators in turn and takes the first non-null answer.
    // The null QString for another context therefore leaves those texts in their source form,
    // while a text of the checked context comes back visibly marked: "Failed." becomes "T:Failed."
    // unless m_hashTexts lists it.
    QString translate(const char* pszContext, const char* pszSource, const char* /*pszDisambiguation*/,
                      int /*n*/) const override
    {
        if (qstrcmp(pszContext, "TxtErrCode") != 0)
            return QString();
        const QString strSource = QString::fromUtf8(pszSource);
        return m_hashTexts.value(strSource, QStringLiteral("T:") + strSource);
    }
    // A QTranslator without a loaded catalogue reports itself empty, and installTranslator() then
    // returns false and sends no LanguageChange event. This one computes its texts, so it has to
    // say it is not empty.
    bool isEmpty() const override { return false; }
};

// Builds one result per code in the given order, with ids counting up from 1 so that no two
// entries share one: Results({0, 1}) gives id 1 with result 0 and id 2 with result 1. No codes
// give an empty list.
std::list<CBatchTaskResult> Results(const QList<int>& lstCodes)
{
    std::list<CBatchTaskResult> lstResult;
    qint64 lId = 1;
    for (int nCode : lstCodes) {
        CBatchTaskResult result;
        result.lId = lId++;
        result.nResult = nCode;
        lstResult.push_back(result);
    }
    return lstResult;
}

} // namespace

class tst_TxtErrCode : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();

    void tableSize();
    void errText_data();
    void errText();
    void errTextInSentence_data();
    void errTextInSentence();
    void devState_data();
    void devState();
    void shapeForSentence_data();
    void shapeForSentence();
    void resultSummary_data();
    void resultSummary();
    void singleInstance();
    void newLanguageOnlyAfterRelease();
    void ideographicFullStop();
};

// Qt Test calls this after every test function and every data row, also after a failed one. The
// next GetInstance() then builds fresh tables, so a language set up by one test cannot leak into
// the next.
void tst_TxtErrCode::cleanup()
{
    TxtErrCode::ReleaseInstance();
}

// Pins the total, so that an entry lost from the table shows up even when no row of errText_data()
// names its code. Whoever adds or removes a code has to change this number too.
void tst_TxtErrCode::tableSize()
{
    QCOMPARE(TxtErrCode::GetInstance()->GetErrCodeCount(), 283);
}

void tst_TxtErrCode::errText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << QStringLiteral("Failed.");
    QTest::newRow("2") << 2 << QStringLiteral("Invalid parameter.");
    QTest::newRow("6") << 6 << QStringLiteral("I/O failed.");
    QTest::newRow("7") << 7 << QStringLiteral("The name already exists.");
    QTest::newRow("15") << 15
                        << QStringLiteral("Storage in MJPEG and JPEG format is not supported. "
                                          "Please check the video compression format.");
    QTest::newRow("1000") << 1000 << QStringLiteral("Failed to connect to database.");
    QTest::newRow("2004") << 2004 << QStringLiteral("Connecting...");
    QTest::newRow("2033 shares 7's text") << 2033 << QStringLiteral("The name already exists.");
    // The comparison is exact to the last character, so irregular texts are pinned as they are:
    // this one ends in a blank, 5115 has no closing full stop, and 5092 differs from 5013 only in
    // its capitals.
    QTest::newRow("2056 trailing blank") << 2056 << QStringLiteral("Invalid window number. ");
    QTest::newRow("2155") << 2155 << QStringLiteral("The size of encoded face image does not match the received.");
    QTest::newRow("5013") << 5013 << QStringLiteral("Incorrect username or password.");
    QTest::newRow("5092 capitals") << 5092 << QStringLiteral("Incorrect Username or Password.");
    QTest::newRow("5115 no full stop")
        << 5115
        << QStringLiteral("Port usage is incorrect. Please change it into Screen Control on the device Web interface");
    QTest::newRow("8000") << 8000 << QStringLiteral("Failed to initialize player.");
    QTest::newRow("8020") << 8020 << QStringLiteral("Capacity is full.");
    QTest::newRow("11006") << 11006
                           << QStringLiteral("The system detected that slot 1 disk has been removed. "
                                             "Please insert the disk first.");
    QTest::newRow("11605") << 11605 << QStringLiteral("The number of devices reached the upper limit.");
    QTest::newRow("12408") << 12408
                           << QStringLiteral("The total area of windows under the channel exceeds the upper limit.");
    QTest::newRow("12443") << 12443 << QStringLiteral("The number of windows exceeds the upper limit.");
    // Not in the table.
    QTest::newRow("0 success") << 0 << QStringLiteral("Unknown error(0).");
    // A code outside the table yields a readable text with the number filled in, not an empty
    // string. Code 0 takes this path as well, and the two int limits check that the number is
    // printed in full with its sign.
    QTest::newRow("-1") << -1 << QStringLiteral("Unknown error(-1).");
    QTest::newRow("77") << 77 << QStringLiteral("Unknown error(77).");
    QTest::newRow("23 after the first range") << 23 << QStringLiteral("Unknown error(23).");
    QTest::newRow("12444") << 12444 << QStringLiteral("Unknown error(12444).");
    QTest::newRow("INT_MIN") << INT_MIN << QStringLiteral("Unknown error(-2147483648).");
    QTest::newRow("INT_MAX") << INT_MAX << QStringLiteral("Unknown error(2147483647).");
}

void tst_TxtErrCode::errText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(TxtErrCode::GetInstance()->GetErrText(code), text);
}

void tst_TxtErrCode::errTextInSentence_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // The plain case: "Failed." loses its capital and its closing full stop, so that it can follow
    // other words.
    QTest::newRow("1") << 1 << QStringLiteral("failed");
    QTest::newRow("15 two sentences") << 15
                                      << QStringLiteral("Storage in MJPEG and JPEG format is not supported. "
                                                        "Please check the video compression format.");
    QTest::newRow("2004 ellipsis") << 2004 << QStringLiteral("connecting...");
    // The text ends in a blank, not in a full stop, so nothing is cut off; only the first letter
    // changes.
    QTest::newRow("2056 blank after stop") << 2056 << QStringLiteral("invalid window number. ");
    // Lowering stops after one character, which turns "I/O" into "i/O".
    QTest::newRow("6 first character only") << 6 << QStringLiteral("i/O failed");
    QTest::newRow("5092") << 5092 << QStringLiteral("incorrect Username or Password");
    QTest::newRow("5115 one full stop")
        << 5115
        << QStringLiteral("port usage is incorrect. Please change it into Screen Control on the device Web interface");
    // Two full stops, one of them at the end, mark a text of two sentences. It is left whole,
    // capital included, whereas 5115 above has only an inner stop and still gets its small letter.
    QTest::newRow("11006 two sentences")
        << 11006
        << QStringLiteral("The system detected that slot 1 disk has been removed. Please insert the disk first.");
    // The fallback text goes through the same shaping: "Unknown error(77)." becomes "unknown
    // error(77)".
    QTest::newRow("77 unknown") << 77 << QStringLiteral("unknown error(77)");
    QTest::newRow("-1 unknown") << -1 << QStringLiteral("unknown error(-1)");
}

void tst_TxtErrCode::errTextInSentence()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(TxtErrCode::GetInstance()->GetErrTextInSentence(code), text);
}

void tst_TxtErrCode::devState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("1 online") << 1 << QStringLiteral("Connecting...") << QStringLiteral("connecting...");
    QTest::newRow("2") << 2 << QStringLiteral("Connecting...") << QStringLiteral("connecting...");
    QTest::newRow("3") << 3 << QStringLiteral("Incorrect username or password.")
                       << QStringLiteral("incorrect username or password");
    QTest::newRow("4") << 4 << QStringLiteral("Device not supported.") << QStringLiteral("device not supported");
    QTest::newRow("5") << 5 << QStringLiteral("Timeout.") << QStringLiteral("timeout");
    QTest::newRow("8") << 8 << QStringLiteral("Sub type changed") << QStringLiteral("sub type changed");
    // Only a leading capital is lowered; the one in "Supported" stays.
    QTest::newRow("9") << 9 << QStringLiteral("The model is not Supported")
                       << QStringLiteral("the model is not Supported");
    QTest::newRow("255") << 255 << QStringLiteral("Failed.") << QStringLiteral("failed");
    // States 0, 6 and -1 give the text of states 1 and 2. An unexpected state thus reads as
    // connecting, without the number that an unknown error code would show.
    QTest::newRow("0") << 0 << QStringLiteral("Connecting...") << QStringLiteral("connecting...");
    QTest::newRow("6") << 6 << QStringLiteral("Connecting...") << QStringLiteral("connecting...");
    QTest::newRow("-1") << -1 << QStringLiteral("Connecting...") << QStringLiteral("connecting...");
}

void tst_TxtErrCode::devState()
{
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    QCOMPARE(TxtErrCode::GetInstance()->GetDevStateText(state), text);
    QCOMPARE(TxtErrCode::GetInstance()->GetDevStateTextInSentence(state), sentence);
}

// These rows fix the shaping rule without going through the tables: a closing full stop is dropped
// and the first letter lowered, but a text that has a further stop before the closing one comes
// back unchanged. An ellipsis at the end is not a closing stop.
void tst_TxtErrCode::shapeForSentence_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shaped");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one letter") << QStringLiteral("A") << QStringLiteral("a");
    // The stop is the whole text, so nothing remains; the shaping has to cope with a string that
    // is empty after the cut.
    QTest::newRow("only a stop") << QStringLiteral(".") << QString();
    QTest::newRow("no stop") << QStringLiteral("Error") << QStringLiteral("error");
    QTest::newRow("lower already") << QStringLiteral("failed.") << QStringLiteral("failed");
    QTest::newRow("digit first") << QStringLiteral("3 failed.") << QStringLiteral("3 failed");
    QTest::newRow("non-ASCII capital") << QStringLiteral("\u00dcbertragung fehlgeschlagen.")
                                       << QStringLiteral("\u00fcbertragung fehlgeschlagen");
    QTest::newRow("ellipsis only") << QStringLiteral("Loading...") << QStringLiteral("loading...");
    // The dots of the ellipsis count as earlier stops once the text also ends in a full stop, so
    // this is treated like two sentences. Without the closing stop, as in the next row, the first
    // letter is lowered.
    QTest::newRow("ellipsis and stop") << QStringLiteral("Wait... Done.") << QStringLiteral("Wait... Done.");
    QTest::newRow("ellipsis inside") << QStringLiteral("Wait... done") << QStringLiteral("wait... done");
    QTest::newRow("two sentences") << QStringLiteral("One. Two.") << QStringLiteral("One. Two.");
    QTest::newRow("ideographic stop") << QStringLiteral("\u5931\u8d25\u3002") << QStringLiteral("\u5931\u8d25");
    // U+3002 follows the same rule as the ASCII stop: one at the end is dropped, two leave the
    // text as it is.
    QTest::newRow("two ideographic stops") << QStringLiteral("\u8d85\u65f6\u3002\u8bf7\u91cd\u8bd5\u3002")
                                           << QStringLiteral("\u8d85\u65f6\u3002\u8bf7\u91cd\u8bd5\u3002");
    QTest::newRow("ideographic ellipsis") << QStringLiteral("\u8fde\u63a5\u4e2d...")
                                          << QStringLiteral("\u8fde\u63a5\u4e2d...");
}

void tst_TxtErrCode::shapeForSentence()
{
    QFETCH(QString, text);
    QFETCH(QString, shaped);
    QCOMPARE(TxtErrCode::ShapeForSentence(text), shaped);
}

void tst_TxtErrCode::resultSummary_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QString>("summary");
    // Nothing to report gives no summary. QCOMPARE treats a null and an empty QString as equal, so
    // either would pass here.
    QTest::newRow("empty") << QList<int>{} << QString();
    QTest::newRow("all succeeded") << QList<int>{0, 0, 0} << QString();
    // Zero counts as success and other values as failure, whatever their sign: the three zeros
    // make "3 succeeded", 2 and 8 make "2 failed".
    QTest::newRow("3 and 2") << QList<int>{0, 2, 0, 8, 0} << QStringLiteral("Result: 3 succeeded, 2 failed.");
    QTest::newRow("all failed") << QList<int>{-1} << QStringLiteral("Result: 0 succeeded, 1 failed.");
}

void tst_TxtErrCode::resultSummary()
{
    QFETCH(QList<int>, codes);
    QFETCH(QString, summary);
    std::list<CBatchTaskResult> lstResult = Results(codes);
    QCOMPARE(TxtErrCode::GetInstance()->GetResultSummary(lstResult), summary);
    // The summary must leave the caller's list at its length. The cast is there because QCOMPARE
    // wants both sides to have the same type.
    QCOMPARE(lstResult.size(), size_t(codes.size()));
}

void tst_TxtErrCode::singleInstance()
{
    // QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<TxtErrCode> pFirst = TxtErrCode::GetInstance();
    QCOMPARE(TxtErrCode::GetInstance(), pFirst.data());
    // Without a parent no other QObject deletes the instance, so its life ends through
    // ReleaseInstance().
    QVERIFY(pFirst->parent() == nullptr);
    TxtErrCode::ReleaseInstance();
    // No event loop has run since the release, so the object must have been deleted at once and
    // not by deleteLater().
    QVERIFY(pFirst.isNull());
    TxtErrCode::ReleaseInstance(); // harmless twice
    QCOMPARE(TxtErrCode::GetInstance()->GetErrText(1), QStringLiteral("Failed."));
}

void tst_TxtErrCode::newLanguageOnlyAfterRelease()
{
    // This raw pointer is valid only up to the ReleaseInstance() below; the code after it uses
    // pNew.
    TxtErrCode* pOld = TxtErrCode::GetInstance();
    MarkTranslator translator;
    QCoreApplication::installTranslator(&translator);

    // Built before the change: the tables keep their language.
    QCOMPARE(pOld->GetErrText(1), QStringLiteral("Failed."));
    QCOMPARE(pOld->GetErrText(2056), QStringLiteral("Invalid window number. "));
    QCOMPARE(pOld->GetDevStateText(8), QStringLiteral("Sub type changed"));

    // Releasing is what brings in the new language: the next GetInstance() builds the tables again
    // while the translator is installed.
    TxtErrCode::ReleaseInstance();
    TxtErrCode* pNew = TxtErrCode::GetInstance();
    QCOMPARE(pNew->GetErrText(1), QStringLiteral("T:Failed."));
    QCOMPARE(pNew->GetErrText(2056), QStringLiteral("T:Invalid window number. "));
    QCOMPARE(pNew->GetErrText(12443), QStringLiteral("T:The number of windows exceeds the upper limit."));
    QCOMPARE(pNew->GetDevStateText(8), QStringLiteral("T:Sub type changed"));
    QCOMPARE(pNew->GetDevStateText(1), QStringLiteral("T:Connecting..."));
    QCOMPARE(pNew->GetErrText(77), QStringLiteral("T:Unknown error(77)."));
    // One zero and one non-zero code give one success and one failure, and the marker shows that
    // the summary is translated too.
    std::list<CBatchTaskResult> lstResult = Results({0, 1});
    QCOMPARE(pNew->GetResultSummary(lstResult), QStringLiteral("T:Result: 1 succeeded, 1 failed."));

    // The translator has to go before the last GetInstance(), or the rebuilt tables would carry
    // the "T:" mark again.
    QCoreApplication::removeTranslator(&translator);
    TxtErrCode::ReleaseInstance();
    QCOMPARE(TxtErrCode::GetInstance()->GetErrText(1), QStringLiteral("Failed."));
}

void tst_TxtErrCode::ideographicFullStop()
{
    MarkTranslator translator;
    // The three replacements cover the cases of the shaping rule: one closing stop, two sentences,
    // and an ellipsis. They are looked up by the exact English source text, stop included.
    translator.m_hashTexts.insert(QStringLiteral("Failed."), QStringLiteral("\u5931\u8d25\u3002"));
    translator.m_hashTexts.insert(QStringLiteral("Timeout."), QStringLiteral("\u8d85\u65f6\u3002\u8bf7\u91cd\u8bd5\u3002"));
    translator.m_hashTexts.insert(QStringLiteral("Connecting..."), QStringLiteral("\u8fde\u63a5\u4e2d..."));
    QCoreApplication::installTranslator(&translator);
    // Installing and releasing must both come before GetInstance(), since the tables are
    // translated while they are built.
    TxtErrCode::ReleaseInstance();
    TxtErrCode* pTxt = TxtErrCode::GetInstance();

    QCOMPARE(pTxt->GetErrTextInSentence(1), QStringLiteral("\u5931\u8d25"));
    QCOMPARE(pTxt->GetDevStateTextInSentence(255), QStringLiteral("\u5931\u8d25"));
    // Error 9 and device state 5 both start from "Timeout.", whose replacement holds two stops and
    // so keeps both.
    QCOMPARE(pTxt->GetErrTextInSentence(9), QStringLiteral("\u8d85\u65f6\u3002\u8bf7\u91cd\u8bd5\u3002"));
    QCOMPARE(pTxt->GetDevStateTextInSentence(5), QStringLiteral("\u8d85\u65f6\u3002\u8bf7\u91cd\u8bd5\u3002"));
    QCOMPARE(pTxt->GetErrTextInSentence(2004), QStringLiteral("\u8fde\u63a5\u4e2d..."));

    // No release is needed here, because cleanup() drops the translated instance right after this
    // test.
    QCoreApplication::removeTranslator(&translator);
}

// A QCoreApplication is enough: the tests install translators but create no widgets. The moc
// include below is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(tst_TxtErrCode)
#include "tst_txt_errcode.moc"
