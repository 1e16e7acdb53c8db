// Writes dialogex.png into $WC_SHOT_DIR: a dialog on the frameless base with
// its title bar, and a message box asking a question over it. Skipped when
// WC_SHOT_DIR is not set. Run it under a real X server:
//   WC_SHOT_DIR=/work/shots xvfb-run -a -s "-screen 0 1280x800x24" tst_dialogex_shot

#include "framework/dialogex.h"
#include "framework/mymessagbox.h"
#include "tests/shot_util.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The rules the application style sheet gives these object names, in short.
const char kSheet[] = R"(
#DialogBK { background: #1E2228; border: 1px solid #3A4350; }
#DialogTitleFrame { background: #2A313B; }
#LabelTitle { color: #E6E9ED; font-size: 13px; }
#FrameMaxRestore, #DialogClose { border: none; background: transparent; min-width: 24px; max-width: 24px;
                                 min-height: 24px; max-height: 24px; }
#FrameMaxRestore { image: url(:/pic/widget/dialog_max_normal.png); }
#FrameMaxRestore:hover { image: url(:/pic/widget/dialog_max_hover.png); }
#FrameMaxRestore:checked { image: url(:/pic/widget/dialog_restore_normal.png); }
#DialogClose { image: url(:/pic/widget/dialog_close_normal.png); }
#DialogClose:hover { image: url(:/pic/widget/dialog_close_hover.png); background: #C0392B; }
#PopIcon { image: url(:/pic/widget/msgbox_question.png); min-width: 32px; min-height: 32px; }
#Poplabel, QLabel { color: #D8DDE3; font-size: 13px; }
QPushButton#btnOk, QPushButton#btnCancel { color: #FFFFFF; border-radius: 2px; padding: 3px 14px;
                                           min-width: 50px; }
QPushButton#btnOk { background: #2F7FD1; }
QPushButton#btnCancel { background: #4A5360; }
)";

} // namespace

class tst_DialogExShot : public QObject
{
    Q_OBJECT
private slots:
    void shot();
};

// Shows the dialog, arms a timer, then opens the message box. The timer's callback runs inside the
// box's own event loop, takes the picture and presses Cancel, which lets ShowMsg return to the
// checks at the end.
void tst_DialogExShot::shot()
{
    WC_SHOT_DIR_OR_SKIP(strDir);
    qApp->setStyleSheet(QString::fromLatin1(kSheet));

    DialogEx dialog;
    dialog.setWindowTitle(QStringLiteral("Edit Video Wall"));
    auto* pLayout = new QVBoxLayout(&dialog);
    // The layout spans the whole client area, title strip included, so the top margin adds the
    // title height to keep the label below it.
    pLayout->setContentsMargins(20, DialogEx::kTitleHeight + 16, 20, 20);
    pLayout->addWidget(new QLabel(QStringLiteral("Name:  Hall wall 1\nRows:  2     Columns:  3\nDecoder:  Decoder 1"),
                                  &dialog));
    pLayout->addStretch();
    QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect rcScreen = pScreen->availableGeometry();
    // Half of 560x360 is 280x180, so this centres the dialog. With an available area of 1280x800
    // at the origin, center() is (639, 399) and the top left corner lands at (359, 219).
    dialog.setGeometry(QRect(QPoint(0, 0), QSize(560, 360)).translated(rcScreen.center() - QPoint(280, 180)));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    MyMessagBox::GetInstance()->SetMainWindow(&dialog, rcScreen.width());
    QString strSaved;
    // Armed before ShowMsg because that call blocks until the box is answered. The locals captured
    // by reference outlive the callback, which runs during that call.
    QTimer::singleShot(300, [&] {
        auto* pBox = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (pBox) {
            // Handles pending events, paints among them, so the grab doesn't catch a half-drawn
            // box.
            QApplication::processEvents();
            const QRect rcShot = dialog.frameGeometry().united(pBox->frameGeometry()).adjusted(-12, -12, 12, 12);
            // Grabs from the screen, not from either widget, so both windows appear stacked as the
            // user sees them. Window id 0 means the whole screen.
            const QPixmap pixmap = pScreen->grabWindow(0, rcShot.x(), rcShot.y(), rcShot.width(), rcShot.height());
            const QString strFile = QDir(strDir).filePath(QStringLiteral("dialogex.png"));
            // strSaved stays empty if the file can't be written, and the last check then fails.
            if (pixmap.save(strFile))
                strSaved = strFile;
            // Comes after the grab, since the click closes the box.
            pBox->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        }
    });
    const int nAnswer
        = MyMessagBox::ShowMsg(MyMessagBox::KindYesNo, QStringLiteral("Are you sure you want to delete it?"));
    // Released ahead of the checks: a failing QCOMPARE returns at once, and the box was given a
    // pointer to the local dialog.
    MyMessagBox::ReleaseInstance();
    QCOMPARE(nAnswer, 0);
    QVERIFY(!strSaved.isEmpty());
}

QTEST_MAIN(tst_DialogExShot)
#include "tst_dialogex_shot.moc"
