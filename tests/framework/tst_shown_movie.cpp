// An animation on a label runs exactly while the label shows: hidden labels,
// hidden windows and pages that are not current decode no frames.
#include "framework/shown_movie.h"

#include <QLabel>
#include <QMovie>
#include <QStackedWidget>
#include <QtTest>

namespace {

// A null parent leaves the movie without an owner, so the caller has to delete it;
// eitherMayDieFirst uses that to end the movie before its label.
QMovie* NewMovie(QObject* pParent)
{
    return new QMovie(QStringLiteral(":/pic/gif/loading_s.gif"), QByteArray(), pParent);
}

} // namespace

class tst_ShownMovie : public QObject
{
    Q_OBJECT
private slots:
    void followsLabelAndWindow();
    void followsCurrentPage();
    void eitherMayDieFirst();
    void rebindKeepsOneFollower();
};

void tst_ShownMovie::followsLabelAndWindow()
{
    QWidget window;
    auto* pLabel = new QLabel(&window);
    QMovie* pMovie = NewMovie(&window);
    // If the animation could not be read, it would never reach Running and the later checks would
    // blame the follower; this stops the test first.
    QVERIFY(pMovie->isValid());
    ShownMovie::Bind(pLabel, pMovie);
    QCOMPARE(pLabel->movie(), pMovie);
    QCOMPARE(pMovie->state(), QMovie::NotRunning); // window not shown yet

    window.show();
    QCOMPARE(pMovie->state(), QMovie::Running);
    pLabel->hide();
    QCOMPARE(pMovie->state(), QMovie::NotRunning);
    pLabel->show();
    QCOMPARE(pMovie->state(), QMovie::Running);
    window.hide();
    QCOMPARE(pMovie->state(), QMovie::NotRunning);
    window.show();
    QCOMPARE(pMovie->state(), QMovie::Running);

    // A label bound while shown starts at once.
    auto* pSecond = new QLabel(&window);
    // The window is already visible, and Qt keeps a child created under a visible parent hidden
    // until it is shown itself.
    pSecond->show();
    QMovie* pSecondMovie = NewMovie(&window);
    ShownMovie::Bind(pSecond, pSecondMovie);
    QCOMPARE(pSecondMovie->state(), QMovie::Running);
}

void tst_ShownMovie::followsCurrentPage()
{
    QStackedWidget stack;
    auto* pFirst = new QLabel;
    auto* pSecond = new QWidget;
    auto* pInner = new QLabel(pSecond);
    // The first page added becomes the current one, so pFirst shows with the stack. pInner is
    // never hidden itself: it is out of sight because its page pSecond is not current.
    stack.addWidget(pFirst);
    stack.addWidget(pSecond);
    QMovie* pMovieFirst = NewMovie(&stack);
    QMovie* pMovieInner = NewMovie(&stack);
    ShownMovie::Bind(pFirst, pMovieFirst);
    ShownMovie::Bind(pInner, pMovieInner);
    stack.show();
    QCOMPARE(pMovieFirst->state(), QMovie::Running);
    QCOMPARE(pMovieInner->state(), QMovie::NotRunning);
    stack.setCurrentIndex(1);
    QCOMPARE(pMovieFirst->state(), QMovie::NotRunning);
    QCOMPARE(pMovieInner->state(), QMovie::Running);
}

void tst_ShownMovie::eitherMayDieFirst()
{
    QWidget window;
    auto* pLabel = new QLabel(&window);
    auto* pMovie = NewMovie(nullptr);
    ShownMovie::Bind(pLabel, pMovie);
    window.show();
    delete pMovie;
    pLabel->hide(); // the follower notices the movie is gone
    pLabel->show();

    // The movie gets an owner apart from the window and the label, so it outlives pOther when the
    // label is deleted below.
    auto* pOwner = new QObject;
    QMovie* pKept = NewMovie(pOwner);
    auto* pOther = new QLabel(&window);
    pOther->show();
    ShownMovie::Bind(pOther, pKept);
    QCOMPARE(pKept->state(), QMovie::Running);
    delete pOther;
    // Stopped by hand so that a follower surviving the label would give itself away: the hide and
    // show of the window would set the movie running again.
    pKept->stop();
    window.hide();
    window.show();
    QCOMPARE(pKept->state(), QMovie::NotRunning); // no follower left behind
    delete pOwner;
}

void tst_ShownMovie::rebindKeepsOneFollower()
{
    QWidget window;
    auto* pLabel = new QLabel(&window);
    QMovie* pOld = NewMovie(&window);
    QMovie* pNew = NewMovie(&window);
    ShownMovie::Bind(pLabel, pOld);
    // Both binds happen before the window shows. A follower left from the first bind would start
    // pOld at window.show().
    ShownMovie::Bind(pLabel, pNew);
    window.show();
    QCOMPARE(pLabel->movie(), pNew);
    QCOMPARE(pNew->state(), QMovie::Running);
    QCOMPARE(pOld->state(), QMovie::NotRunning);
}

QTEST_MAIN(tst_ShownMovie)
#include "tst_shown_movie.moc"
