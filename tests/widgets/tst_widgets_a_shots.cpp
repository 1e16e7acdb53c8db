// Screenshots of the calendar, the paging bar and the picture viewer, styled
// the way the application style sheet draws them. Written only when the
// environment names a folder (WC_SHOT_DIR); run under xvfb-run, since the
// pictures are taken from the screen.

#include "widgets/tables/commonpagecontrolwdt.h"
#include "widgets/time/custom_calendar.h"
#include "widgets/pictures/showpicturewidget.h"

#include "svc/video/beans_video.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Most rules select by object name, so they take effect only on widgets whose objectName matches
// exactly. A renamed widget simply falls back to the plain rules, without any error. The
// url(:/...) images come from the Qt resources built into the program.
const char kStyle[] = R"(
QWidget { font-family: "DejaVu Sans"; font-size: 9pt; color: #D6DCE4; }
#oFrameCalender { background: #1E2229; border: 1px solid #3A414C; }
#oFrameYearMonthInCalendar { background: #2B313B; }
#btnMonthPrevious { border: none; image: url(:/pic/calendar/prev.png); }
#btnMonthNext { border: none; image: url(:/pic/calendar/next.png); }
#btnYearInCalendar, #btnMonthInCalendar { border: none; color: #FFFFFF; font-weight: bold; padding: 0 4px; }
#btnYearInCalendar:hover, #btnMonthInCalendar:hover { color: #4B90DE; }
#oFrameWeekInCalendar { background: #2B313B; }
#PanelBackgroud5 { background: #1E2229; }
#PanelBackgroud8 { background: #2B313B; }
QTimeEdit { background: #14151B; border: 1px solid #3A414C; padding: 2px; }
#btnOk { background: #4B90DE; color: #FFFFFF; border: none; padding: 4px 14px; }
#BtnCustomDate { background: #2B313B; border: none; min-height: 28px; }
#FirstPage, #PrevPage, #NextPage, #LastPage { border: 1px solid #3A414C; background: #2B313B;
    min-width: 22px; max-width: 22px; min-height: 22px; max-height: 22px; }
#FirstPage { image: url(:/pic/paging/first.png); }
#PrevPage { image: url(:/pic/paging/prev.png); }
#NextPage { image: url(:/pic/paging/next.png); }
#LastPage { image: url(:/pic/paging/last.png); }
#FirstPage:disabled { image: url(:/pic/paging/first_disable.png); }
#PrevPage:disabled { image: url(:/pic/paging/prev_disable.png); }
#NextPage:disabled { image: url(:/pic/paging/next_disable.png); }
#LastPage:disabled { image: url(:/pic/paging/last_disable.png); }
QLineEdit, QComboBox { background: #14151B; border: 1px solid #3A414C; padding: 1px 3px; }
#btnPrevPicture { border: none; image: url(:/pic/picture_viewer/prev.png); }
#btnNextPicture { border: none; image: url(:/pic/picture_viewer/next.png); }
#btnPrevPicture:hover { image: url(:/pic/picture_viewer/prev_hover.png); }
#btnNextPicture:hover { image: url(:/pic/picture_viewer/next_hover.png); }
QTableWidget { background: #1E2229; gridline-color: #3A414C; border: none; }
QHeaderView::section { background: #2B313B; border: none; padding: 3px; }
#ShotPage { background: #14151B; }
)";

// A made-up camera snapshot: sky, road, a car and the on-screen text.
QImage Snapshot()
{
    // Format_RGB32 starts with undefined pixels, but the two fills below cover all of them: rows 0
    // to 299 with sky and rows 300 to 539 with road, 300 + 240 = 540.
    QImage image(960, 540, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(96, 148, 204));
    sky.setColorAt(1, QColor(200, 220, 236));
    p.fillRect(0, 0, 960, 300, sky);
    p.fillRect(0, 300, 960, 240, QColor(70, 74, 80));
    p.setPen(QPen(QColor(235, 235, 235), 8, Qt::DashLine));
    p.drawLine(0, 430, 960, 430);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 130, 60));
    // Drawn over the last 50 rows of the sky, which works because later shapes cover earlier ones.
    // The same order puts the wheels on top of the car body.
    p.drawRect(0, 250, 960, 50);
    p.setBrush(QColor(170, 40, 40));
    p.drawRoundedRect(380, 330, 240, 80, 18, 18);
    p.setBrush(QColor(120, 180, 220));
    p.drawRoundedRect(420, 300, 150, 45, 12, 12);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(410, 390, 46, 46);
    p.drawEllipse(545, 390, 46, 46);
    p.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans Mono"), 22, QFont::Bold);
    p.setFont(font);
    p.drawText(24, 48, QStringLiteral("CAM 03  2024-05-15 10:30:12"));
    return image;
}

// Returns false when the window is not exposed in time, when the grab is empty or when the file
// cannot be written, so one QVERIFY around the call covers all three.
bool Save(QWidget* window, const QString& path)
{
    window->show();
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    // repaint() draws at once instead of waiting for the event loop, and processEvents() then
    // handles what is still queued, so the grab does not read an earlier state of the window.
    window->repaint();
    QCoreApplication::processEvents();
    // The pixels are read from the screen and not rendered from the widget, so the window has to
    // be raised and exposed first.
    const QPixmap shot = window->screen()->grabWindow(window->winId());
    return !shot.isNull() && shot.save(path);
}

} // namespace

class tst_WidgetsAShots : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot before the others, and a skip or failure in it keeps the three
    // picture slots from running.
    void initTestCase();
    void calendar();
    void paging();
    void pictureViewer();

private:
    // Set once in initTestCase() and then read by each of the picture slots.
    QString m_dir;
};

void tst_WidgetsAShots::initTestCase()
{
    // A variable that is unset and one that is set but empty both give an empty string, and both
    // skip the pictures.
    m_dir = qEnvironmentVariable("WC_SHOT_DIR");
    if (m_dir.isEmpty())
        QSKIP("WC_SHOT_DIR not set");
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("screenshots need a real display (xvfb-run)");
    // mkpath() also creates missing parent folders and succeeds when the folder is already there,
    // so repeated runs can use the same one.
    QVERIFY(QDir().mkpath(m_dir));
    qApp->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // Set on the application before the first widget is made, so it holds for all the windows
    // built in the slots below.
    qApp->setStyleSheet(QLatin1String(kStyle));
}

void tst_WidgetsAShots::calendar()
{
    CustomCalendar calendar;
    calendar.setWindowFlags(Qt::FramelessWindowHint);
    calendar.resize(300, 300);
    calendar.SetCalendarMode(2);
    calendar.SetDateTime(QDateTime(QDate(2024, 5, 15), QTime(10, 30, 0)));
    CRecMonthResult result;
    result.oMonthInfo.nYear = 2024;
    result.oMonthInfo.nMonth = 5;
    // Days count from 1 and the array from 0, so day 2 goes to index 1 and day 28 to index 27.
    // Days in neither list keep the value the result was created with.
    for (int day : {2, 3, 6, 7, 8, 13, 14, 20, 21, 22, 27})
        result.arrDayStatus[day - 1] = 2;
    for (int day : {9, 15, 16, 28})
        result.arrDayStatus[day - 1] = 1;
    calendar.SetRecMonthResult(result);
    QVERIFY(Save(&calendar, QDir(m_dir).filePath(QStringLiteral("calendar.png"))));
}

void tst_WidgetsAShots::paging()
{
    QWidget page;
    // The name ties the page to the #ShotPage rule of kStyle.
    page.setObjectName(QStringLiteral("ShotPage"));
    page.setAttribute(Qt::WA_StyledBackground);
    page.setWindowFlags(Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* table = new QTableWidget(5, 4, &page);
    table->setHorizontalHeaderLabels({QStringLiteral("Time"), QStringLiteral("Door"), QStringLiteral("Person"),
                                      QStringLiteral("Result")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < 5; ++row) {
        // Rows 0 to 4 give the times 10:21:07 to 10:25:07, and row % 2 + 1 makes the doors
        // alternate between 1 and 2.
        table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("2024-05-15 10:%1:07").arg(21 + row)));
        table->setItem(row, 1, new QTableWidgetItem(QStringLiteral("Entrance %1").arg(row % 2 + 1)));
        table->setItem(row, 2, new QTableWidgetItem(QStringLiteral("Visitor %1").arg(21 + row)));
        table->setItem(row, 3, new QTableWidgetItem(QStringLiteral("Passed")));
    }
    auto* bar = new CommonPageControlWdt(&page);
    bar->setMinimumHeight(34);
    layout->addWidget(table);
    layout->addWidget(bar);
    QMap<QString, uint> sizes;
    // QMap sorts by its string keys. "20", "30" and "50" happen to sort as numbers do, while "100"
    // would come before "20".
    for (uint size : {20u, 30u, 50u})
        sizes.insert(QString::number(size), size);
    bar->SetPerPageItems(sizes);
    bar->SetPageInfo(0, 20, 57);
    // The button is looked up by object name and findChild() returns null when there is none, so
    // this line depends on the name NextPage.
    bar->findChild<QPushButton*>(QStringLiteral("NextPage"))->click();
    bar->SetPageInfo(20, 20, 57);
    // Column widths are measured from the cell texts, so this has to follow the loop that fills
    // the table.
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    page.resize(700, 240);
    QVERIFY(Save(&page, QDir(m_dir).filePath(QStringLiteral("paging.png"))));
}

void tst_WidgetsAShots::pictureViewer()
{
    // The folder and the picture in it are deleted when this object goes. Being declared before
    // the viewer, it is destroyed after it, so the file exists for as long as the viewer does.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cam03.jpg"));
    QVERIFY(Snapshot().save(path, "JPG", 92));

    CShowPictureWidget viewer;
    viewer.setWindowFlags(Qt::FramelessWindowHint);
    viewer.resize(534, 353);
    std::map<CHN_ID, SNAP_LIST> pictures;
    CSnapBean snap;
    snap.lChnId = 3;
    snap.strFilePath = path.toStdString();
    // The map key repeats the channel number stored in the snapshot, 3 in both places.
    pictures[3].push_back(snap);
    viewer.SetPictures(pictures);
    QVERIFY(viewer.HasPicture());
    QVERIFY(Save(&viewer, QDir(m_dir).filePath(QStringLiteral("picture_viewer.png"))));
}

// Creates the QApplication before the test object runs, which the qApp calls in initTestCase()
// rely on.
QTEST_MAIN(tst_WidgetsAShots)
#include "tst_widgets_a_shots.moc"
