// Document numbers in one normal form: every spelling of a listed number
// (case, white space around and inside, full-width characters, invisible
// marks) is refused at sign-in, the document check, a change of the
// visitor, a permission and a second blacklist entry; entries and visitors
// stored before the rule still match. A number with a control character
// inside is no number at all: refused wherever it would be stored.

#include "tests/svc/access/acs_visitor_fixture.h"
#include "tests/svc/raw_store.h"

#include "svc/resultcode.h"
#include "svc/access/beans_access.h"

#include <QtTest>

class tst_AcsDocumentNumbers : public QObject, private AcsVisitorFixture
{
    Q_OBJECT

    std::string storedNumber(qint64 personId)
    {
        CAcsPersonInfo info;
        info.lPersonId = personId;
        return m_svc->AcsGetPersonInfo(info) == 0 ? info.strIdNumber : std::string("?");
    }

private slots:
    void init() { StartVisitorSite(); }
    void cleanup() { StopVisitorSite(); }

    void spellings_data()
    {
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("spelling");
        const QString x = QStringLiteral("X7654321");
        QTest::newRow("as listed") << x << x;
        QTest::newRow("lower case") << x << "x7654321";
        QTest::newRow("lower case, spaces around") << x << " x7654321 ";
        QTest::newRow("tabs around") << x << "\tX7654321\t";
        QTest::newRow("newline after") << x << "X7654321\n";
        QTest::newRow("space inside") << x << "X765 4321";
        QTest::newRow("spaces everywhere") << x << " x 765  43 21 ";
        QTest::newRow("no-break space") << x << QString::fromUtf8("X7654321\xc2\xa0");
        QTest::newRow("ideographic space") << x << QString::fromUtf8("\xe3\x80\x80X7654321");
        QTest::newRow("zero-width space inside") << x << QString::fromUtf8("X765\xe2\x80\x8b" "4321");
        QTest::newRow("full-width") << x << QString::fromUtf8("\xef\xbc\xb8\xef\xbc\x97\xef\xbc\x96\xef\xbc\x95"
                                                              "\xef\xbc\x94\xef\xbc\x93\xef\xbc\x92\xef\xbc\x91");
        QTest::newRow("full-width lower-case letter") << x << QString::fromUtf8("\xef\xbd\x98" "7654321");
        QTest::newRow("listed in lower case") << QStringLiteral(" x7654321") << x;
        QTest::newRow("listed full-width, typed with spaces")
            << QString::fromUtf8("\xef\xbc\xb8" "7654321") << " x 7654321";
        QTest::newRow("the demo's number in lower case") << QStringLiteral("E12345678") << "e12345678";
    }
    // The number listed, then each place that compares a document refuses
    // the spelling.
    void spellings()
    {
        QFETCH(QString, listed);
        QFETCH(QString, spelling);
        const std::string typed = spelling.toStdString();
        // Signed in before the document was listed.
        CAcsPersonInfo early = Visitor("Early Guest", typed);
        if (listed != QLatin1String("E12345678")) {
            QCOMPARE(m_svc->AcsAddPersonInfo(early), 0);
            CAcsBlackListInfo listing = Entry(listed.toStdString());
            QCOMPARE(m_svc->AcsAddPersonBlackList(listing), 0);
            QVERIFY(listing.uId > 0);
        }
        const std::string normal = listed == QLatin1String("E12345678") ? "E12345678" : "X7654321";
        // The stored entry is in the normal form.
        QList<CAcsBlackListInfo> lst;
        m_svc->AcsGetBlackListList(lst);
        QStringList numbers;
        for (const CAcsBlackListInfo& b : lst) {
            if (b.nIdType == ACS_ID_PASSPORT)
                numbers << QString::fromStdString(b.strIdNo);
        }
        QVERIFY2(numbers.contains(QString::fromStdString(normal)), qPrintable(numbers.join(QLatin1Char(','))));

        QCOMPARE(m_svc->AcsCheckVisitorDocument(ACS_ID_PASSPORT, typed), int(SVC_ERR_BLACKLISTED));
        CAcsPersonInfo late = Visitor("Late Guest", typed);
        QCOMPARE(m_svc->AcsAddPersonInfo(late), int(SVC_ERR_BLACKLISTED));
        QCOMPARE(late.lPersonId, qint64(0));
        CAcsPersonInfo other = Visitor("Other Guest", "P1111111");
        QCOMPARE(m_svc->AcsAddPersonInfo(other), 0);
        other.strIdNumber = typed;
        QCOMPARE(m_svc->AcsModifyPersonInfo(other), int(SVC_ERR_BLACKLISTED));
        QCOMPARE(storedNumber(other.lPersonId), std::string("P1111111"));
        if (early.lPersonId > 0) {
            // Kept as typed, and refused its permission.
            QCOMPARE(QString::fromStdString(storedNumber(early.lPersonId)), spelling.trimmed());
            QCOMPARE(Grant(early.lPersonId), int(SVC_ERR_BLACKLISTED));
            CAcsPersonPermissionInfo perm;
            QCOMPARE(m_svc->AcsGetPersonPermission(early.lPersonId, perm), 0);
            QVERIFY(perm.listGroups.isEmpty());
        }
        CAcsBlackListInfo twice = Entry(typed);
        QCOMPARE(m_svc->AcsAddPersonBlackList(twice), int(SVC_ERR_ALREADY_BLACKLISTED));
        CAcsBlackListInfo moved = Entry("Q1");
        QCOMPARE(m_svc->AcsAddPersonBlackList(moved), 0);
        moved.strIdNo = typed;
        QCOMPARE(m_svc->AcsModifyPersonBlackList(moved), int(SVC_ERR_ALREADY_BLACKLISTED));
        // The same number of another document type is no match.
        QCOMPARE(m_svc->AcsCheckVisitorDocument(ACS_ID_DRIVERS_LICENSE, typed), 0);
    }

    void controlCharacterInside_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("tab") << QStringLiteral("X765\t4321");
        QTest::newRow("CR LF") << QStringLiteral("X765\r\n4321");
        QTest::newRow("NUL") << QStringLiteral("X765") + QChar(0) + QStringLiteral("4321");
        QTest::newRow("escape") << QStringLiteral("X765") + QChar(0x1b) + QStringLiteral("4321");
        QTest::newRow("right-to-left override") << QStringLiteral("X765") + QChar(0x202e) + QStringLiteral("4321");
    }
    // Refused with 2 at sign-in, at a change of a visitor, as a blacklist
    // entry and its change, storing nothing; the document check still knows
    // the listed number behind it.
    void controlCharacterInside()
    {
        QFETCH(QString, typed);
        CAcsBlackListInfo listing = Entry("X7654321");
        QCOMPARE(m_svc->AcsAddPersonBlackList(listing), 0);
        QCOMPARE(m_svc->AcsCheckVisitorDocument(ACS_ID_PASSPORT, typed.toStdString()), int(SVC_ERR_BLACKLISTED));
        CAcsPersonInfo guest = Visitor("Control Guest", typed);
        QCOMPARE(m_svc->AcsAddPersonInfo(guest), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(guest.lPersonId, qint64(0));
        CAcsPersonInfo other = Visitor("Other Guest", "P1111111");
        QCOMPARE(m_svc->AcsAddPersonInfo(other), 0);
        other.strIdNumber = typed.toStdString();
        QCOMPARE(m_svc->AcsModifyPersonInfo(other), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(storedNumber(other.lPersonId), std::string("P1111111"));
        CAcsBlackListInfo entry = Entry(typed);
        QCOMPARE(m_svc->AcsAddPersonBlackList(entry), int(SVC_ERR_INVALID_PARAM));
        QCOMPARE(entry.uId, qint64(0));
        CAcsBlackListInfo moved = Entry("Q1");
        QCOMPARE(m_svc->AcsAddPersonBlackList(moved), 0);
        moved.strIdNo = typed.toStdString();
        QCOMPARE(m_svc->AcsModifyPersonBlackList(moved), int(SVC_ERR_INVALID_PARAM));
        QList<CAcsBlackListInfo> lst;
        m_svc->AcsGetBlackListList(lst);
        QStringList numbers;
        for (const CAcsBlackListInfo& b : lst)
            numbers << QString::fromStdString(b.strIdNo);
        QVERIFY2(numbers.contains(QStringLiteral("Q1")), qPrintable(numbers.join(QLatin1Char(','))));
        QCOMPARE(numbers.count(QStringLiteral("X7654321")), 1);
    }

    // Numbers that differ after the rule stay apart; a visitor's number is
    // kept as typed.
    void distinctNumbers_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("one digit more") << "X76543210" << "X76543210";
        QTest::newRow("hyphen kept") << " d-88 123" << "d-88 123";
        QTest::newRow("letter O for zero") << "X7654321O" << "X7654321O";
        QTest::newRow("chinese kept") << QString::fromUtf8("\xe4\xb8\xad" "x12") << QString::fromUtf8("\xe4\xb8\xad" "x12");
    }
    void distinctNumbers()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        CAcsBlackListInfo listing = Entry("X7654321");
        QCOMPARE(m_svc->AcsAddPersonBlackList(listing), 0);
        CAcsPersonInfo p = Visitor("Fine Guest", typed.toStdString());
        QCOMPARE(m_svc->AcsCheckVisitorDocument(ACS_ID_PASSPORT, p.strIdNumber), 0);
        QCOMPARE(m_svc->AcsAddPersonInfo(p), 0);
        QCOMPARE(QString::fromStdString(storedNumber(p.lPersonId)), stored);
        QCOMPARE(Grant(p.lPersonId), 0);
    }

    // Rows an older program stored as they were typed match their normal
    // form.
    void storedBeforeTheRule()
    {
        CAcsPersonInfo early = Visitor("Stored Guest", "P2222222");
        QCOMPARE(m_svc->AcsAddPersonInfo(early), 0);
        m_svc->CleanupService();
        QVERIFY(RunOnStore(m_dir->filePath(QStringLiteral("wallclient.db")),
                           {QStringLiteral("INSERT INTO acs_blacklist (id_type, id_no) VALUES (2, ' y1234 567 ')"),
                            QStringLiteral("UPDATE acs_persons SET id_no = ' x7654321 ' WHERE id = %1")
                                .arg(early.lPersonId)}));
        QCOMPARE(m_svc->StartupService(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        QCOMPARE(m_svc->AcsCheckVisitorDocument(ACS_ID_PASSPORT, "Y1234567"), int(SVC_ERR_BLACKLISTED));
        CAcsPersonInfo late = Visitor("Late Guest", "y1234567");
        QCOMPARE(m_svc->AcsAddPersonInfo(late), int(SVC_ERR_BLACKLISTED));
        CAcsBlackListInfo twice = Entry("Y1234567");
        QCOMPARE(m_svc->AcsAddPersonBlackList(twice), int(SVC_ERR_ALREADY_BLACKLISTED));
        // The visitor stored as typed is refused once its number is listed.
        QCOMPARE(Grant(early.lPersonId), 0);
        CAcsBlackListInfo listing = Entry("X7654321");
        QCOMPARE(m_svc->AcsAddPersonBlackList(listing), 0);
        QCOMPARE(Grant(early.lPersonId), int(SVC_ERR_BLACKLISTED));
    }
};

QTEST_GUILESS_MAIN(tst_AcsDocumentNumbers)
#include "tst_acs_document_numbers.moc"
