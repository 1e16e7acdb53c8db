// The live recognition subscriptions: one channel per pane window and kind,
// repeated reports harmless, listed once per window in subscription order.

#include "svc/recognition/recognitionkinds.h"
#include "svc/recognition/smartsubscriptions.h"

#include <QtTest>

namespace {

// Makes a distinct non-null pointer for each pane number, such as 0x100 for 1 and 0x200 for 2. No
// object lives there, so the value can serve as an identity but must not be dereferenced.
const void* wnd(int n)
{
    return reinterpret_cast<const void*>(quintptr(0x100 * n));
}

// One step: 's' subscribe (kind, channel, window), 'u' unsubscribe (kind,
// window), 'c' clear; with the answer expected.
struct Step
{
    char op;
    int kind;
    qint64 chn;
    int window;
    // What Subscribe returned, as it stands; for 'u' and 'c' the bool is folded to 1 or 0.
    int answer;
};

} // namespace

// QTest keeps table cells as QVariant, so both list types must be known to the meta-type system
// before addColumn and QFETCH can use them. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(QList<qint64>)

class tst_SmartSubscriptions : public QObject
{
    Q_OBJECT

private slots:
    void table_data()
    {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QList<qint64>>("faces");
        QTest::addColumn<QList<qint64>>("vehicles");
        QTest::newRow("a pane starts playing")
            << QList<Step>{{'s', 0, 7, 1, 1}} << QList<qint64>{7} << QList<qint64>{};
        QTest::newRow("repeated state 2 answers 0")
            << QList<Step>{{'s', 0, 7, 1, 1}, {'s', 0, 7, 1, 0}, {'s', 0, 7, 1, 0}} << QList<qint64>{7}
            << QList<qint64>{};
        // List answers {7, 7}, one entry per window, while the distinct count taken from Channels
        // must be 1.
        QTest::newRow("two panes on one channel list it twice")
            << QList<Step>{{'s', 0, 7, 1, 1}, {'s', 0, 7, 2, 1}} << QList<qint64>{7, 7} << QList<qint64>{};
        QTest::newRow("stopping one of two panes keeps the other")
            << QList<Step>{{'s', 0, 7, 1, 1}, {'s', 0, 7, 2, 1}, {'u', 0, 0, 1, 1}} << QList<qint64>{7}
            << QList<qint64>{};
        // Window 1 goes from 7 to 9 and keeps its place ahead of window 2, hence {9, 8} and not
        // {8, 9}.
        QTest::newRow("a pane switches channel")
            << QList<Step>{{'s', 0, 7, 1, 1}, {'s', 0, 8, 2, 1}, {'s', 0, 9, 1, 1}} << QList<qint64>{9, 8}
            << QList<qint64>{};
        QTest::newRow("unsubscribing an unknown window")
            << QList<Step>{{'s', 0, 7, 1, 1}, {'u', 0, 0, 2, 0}} << QList<qint64>{7} << QList<qint64>{};
        QTest::newRow("repeated state 0 answers false")
            << QList<Step>{{'s', 0, 7, 1, 1}, {'u', 0, 0, 1, 1}, {'u', 0, 0, 1, 0}} << QList<qint64>{}
            << QList<qint64>{};
        // Window 1 holds channel 7 as a face and 8 as a vehicle subscription. Ending kind 1 for
        // window 2 finds nothing, and ending kind 0 for window 1 leaves the 8 in place.
        QTest::newRow("kinds are apart")
            << QList<Step>{{'s', 0, 7, 1, 1}, {'s', 1, 8, 1, 1}, {'u', 1, 0, 2, 0}, {'u', 0, 0, 1, 1}}
            << QList<qint64>{} << QList<qint64>{8};
        // The first clear answers 1 because something was subscribed. Afterwards window 1 is
        // unknown and a second clear answers 0.
        QTest::newRow("clear ends every kind")
            << QList<Step>{{'s', 0, 7, 1, 1}, {'s', 1, 8, 2, 1}, {'s', 2, 9, 3, 1}, {'c', 0, 0, 0, 1},
                           {'u', 0, 0, 1, 0}, {'c', 0, 0, 0, 0}}
            << QList<qint64>{} << QList<qint64>{};
        // Window 0 becomes nullptr in table(); kinds 3 and -1 lie just outside 0..2. Each such
        // step must answer 0 and leave both lists empty.
        QTest::newRow("a null window or an unknown kind")
            << QList<Step>{{'s', 0, 7, 0, 0}, {'s', 3, 7, 1, 0}, {'s', -1, 7, 1, 0}, {'u', 0, 0, 0, 0}}
            << QList<qint64>{} << QList<qint64>{};
    }
    void table()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(QList<qint64>, faces);
        QFETCH(QList<qint64>, vehicles);
        CSmartSubscriptions subs;
        for (int i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            const void* w = s.window ? wnd(s.window) : nullptr;
            // Starts at a value no row expects, so a step with a mistyped op letter fails instead
            // of passing by chance.
            int answer = -1;
            switch (s.op) {
            case 's': answer = subs.Subscribe(s.kind, s.chn, w); break;
            case 'u': answer = subs.Unsubscribe(s.kind, w) ? 1 : 0; break;
            case 'c': answer = subs.Clear() ? 1 : 0; break;
            }
            // Checked after each step, with its zero-based index in the message, since a wrong
            // answer midway could still end in the right lists.
            QVERIFY2(answer == s.answer, qPrintable(QStringLiteral("step %1 answered %2").arg(i).arg(answer)));
        }
        const std::list<qint64> f = subs.List(SMART_SUBSCRIBE_FACE);
        const std::list<qint64> v = subs.List(SMART_SUBSCRIBE_VEHICLE);
        QCOMPARE(QList<qint64>(f.begin(), f.end()), faces);
        QCOMPARE(QList<qint64>(v.begin(), v.end()), vehicles);
        for (qint64 chn : faces)
            QVERIFY(subs.IsSubscribed(SMART_SUBSCRIBE_FACE, chn));
        // Channels holds a channel once however many windows show it, so its size is compared with
        // the set of the expected faces, not with the length of the list.
        QCOMPARE(int(subs.Channels(SMART_SUBSCRIBE_FACE).size()),
                 int(QSet<qint64>(faces.begin(), faces.end()).size()));
    }

    // Each kind's results: event group, result code and the right of a
    // subscription.
    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("right");
        QTest::newRow("faces") << 0 << 20 << 96 << 22;
        QTest::newRow("vehicles") << 1 << 24 << 99 << 26;
        QTest::newRow("mixed traffic") << 2 << 26 << 104 << 30;
    }
    void kinds()
    {
        QFETCH(int, kind);
        QFETCH(int, group);
        QFETCH(int, code);
        QFETCH(int, right);
        const RecognitionKinds::Kind* k = RecognitionKinds::Of(kind);
        // Ends the test on null before the lines below dereference k.
        QVERIFY(k);
        QCOMPARE(int(k->group), group);
        QCOMPARE(k->code, code);
        QCOMPARE(k->right, right);
        QVERIFY(!RecognitionKinds::Of(3));
        QVERIFY(!RecognitionKinds::Of(-1));
    }
};

// Runs without an application object; these tests need no event loop. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp.
QTEST_APPLESS_MAIN(tst_SmartSubscriptions)
#include "tst_smartsubscriptions.moc"
