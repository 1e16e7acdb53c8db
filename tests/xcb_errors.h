#pragma once
// For tests in a real X server: collects Qt's "XCB error" log lines that
// name a resource of this program's own connection. Errors about the
// window manager's frames (its own resources, which it may destroy while Qt
// still asks about them) are not the program's.

#include <QApplication>
#include <QCoreApplication>
#include <QMutex>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace xcb_errors {

inline QMutex& Mutex()
{
    static QMutex oMutex;
    return oMutex;
}
inline QStringList& Lines()
{
    static QStringList lst;
    return lst;
}
inline QtMessageHandler& Previous()
{
    static QtMessageHandler fn = nullptr;
    return fn;
}

inline void Handler(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    if (msg.contains(QLatin1String("XCB error"))) {
        QMutexLocker lock(&Mutex());
        Lines() << msg;
    }
    if (Previous())
        Previous()(type, context, msg);
}

inline void Install()
{
    Previous() = qInstallMessageHandler(Handler);
}

inline void Uninstall()
{
    qInstallMessageHandler(Previous());
}

// Every line so far, of any connection.
inline QStringList All()
{
    QMutexLocker lock(&Mutex());
    return Lines();
}

inline void Clear()
{
    QMutexLocker lock(&Mutex());
    Lines().clear();
}

// " (window of ClassName \"name\")" for the widget whose native window has
// the id, to say which window an error is about; empty for other resources.
inline QString WindowNamed(quint64 nId)
{
    for (QWidget* pWidget : QApplication::allWidgets()) {
        if (quint64(pWidget->internalWinId()) == nId)
            return QStringLiteral(" (window of %1 \"%2\", %3)")
                .arg(QLatin1String(pWidget->metaObject()->className()), pWidget->objectName(),
                     pWidget->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
    }
    return QString();
}

// The lines so far about resources of the connection that made the widget's
// window (X gives each client one 2^21 block of resource ids), after a round
// trip, so that the answers to the requests made so far are in; the lines
// are taken.
inline QStringList TakeOwn(QWidget* pOwnWindow)
{
    QCoreApplication::processEvents();
    QTest::qWait(150); // the X server's error replies come back without a signal
    QCoreApplication::processEvents();
    const quint64 nBase = pOwnWindow ? (quint64(pOwnWindow->winId()) & ~quint64(0x1fffff)) : 0;
    static const QRegularExpression re(QStringLiteral("resource id: (\\d+)"));
    QMutexLocker lock(&Mutex());
    QStringList lst;
    for (const QString& strLine : Lines()) {
        const QRegularExpressionMatch m = re.match(strLine);
        if (!m.hasMatch())
            lst << strLine;
        else if (!nBase || (m.captured(1).toULongLong() & ~quint64(0x1fffff)) == nBase)
            lst << strLine + WindowNamed(m.captured(1).toULongLong());
    }
    Lines().clear();
    return lst;
}

// Fails the running test with the first lines about the connection of
// pOwnWindow (any connection when null) since the last take, see TakeOwn.
inline void VerifyNone(QWidget* pOwnWindow)
{
    const QStringList lst = TakeOwn(pOwnWindow);
    QVERIFY2(lst.isEmpty(), qPrintable(lst.mid(0, 5).join(QLatin1Char('\n'))));
}

} // namespace xcb_errors
