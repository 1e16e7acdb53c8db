/*
 * Runs one counting search at a time for the checked channels and turns its records into a chart,
 * a table and a CSV file. Count or a quick button fills m_stCond and m_nUnitCount; StartSearch
 * then opens the search, and a one-second timer polls it under the progress overlay.
 * OnStopSearchData ends the search: it fetches the records, copies m_stCond to m_stShownCond, sums
 * the channels for the chart and builds the table rows. Sorting, export and chart switches then
 * work from the stored records, without a new search.
 */
#include "passenger_report.h"
#include "widgets/dialogs/file_dialogs.h"

#include "customplotex.h"
#include "passenger_model.h"
#include "passenger_panels.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/csv_writer.h"
#include "framework/tableviewex.h"
#include "framework/txt_errcode.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/time/customdatetimeedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// Upper bound for unit indexes in this file: the loops over a record's arrays clamp their count to
// it.
constexpr int kMaxUnits = CTrafficStatisticsData::kMaxUnits;

N_TIME_T secs(const QDateTime& t)
{
    return t.toSecsSinceEpoch();
}

QDateTime local(N_TIME_T t)
{
    return QDateTime::fromSecsSinceEpoch(t, Qt::LocalTime);
}

QDateTime midnight(const QDate& d)
{
    return QDateTime(d, QTime(0, 0), Qt::LocalTime);
}

QString iconSheet(const char* picture)
{
    return QStringLiteral("QPushButton {qproperty-icon: url(:/pic/statistic/%1); border: 0px;}")
        .arg(QLatin1String(picture));
}

} // namespace

// ---- progress overlay ----

PassengerProgress::PassengerProgress(QWidget* parent) : QWidget(parent), m_pParent(parent)
{
    setMinimumWidth(400);
    auto* pOuter = new QVBoxLayout(this);
    auto* pBox = new QWidget(this);
    pBox->setObjectName(QStringLiteral("WidgetBK"));
    pBox->setAttribute(Qt::WA_StyledBackground);
    pBox->setFixedSize(350, 180);
    auto* pBoxLayout = new QVBoxLayout(pBox);
    pBoxLayout->setContentsMargins(1, 1, 1, 1);
    pBoxLayout->setSpacing(0);
    auto* pTitle = new QLabel(tr("Progress"), pBox);
    pTitle->setObjectName(QStringLiteral("InfoBody"));
    pTitle->setFixedHeight(30);
    auto* pFrame = new QFrame(pBox);
    pFrame->setObjectName(QStringLiteral("PanelBackgroud5"));
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setContentsMargins(40, 40, 50, 40);
    m_pBar = new QProgressBar(pFrame);
    m_pBar->setValue(0);
    m_pBar->setTextVisible(true);
    m_pBar->setAlignment(Qt::AlignCenter);
    pFrameLayout->addWidget(m_pBar);
    auto* pStopFrame = new QFrame(pBox);
    pStopFrame->setObjectName(QStringLiteral("PanelBackgroud8"));
    pStopFrame->setFixedHeight(50);
    auto* pStopLayout = new QHBoxLayout(pStopFrame);
    pStopLayout->setContentsMargins(0, 0, 14, 0);
    pStopLayout->addStretch();
    m_pBtnStop = new QPushButton(tr("Stop"), pStopFrame);
    m_pBtnStop->setObjectName(QStringLiteral("btnOk"));
    pStopLayout->addWidget(m_pBtnStop);
    pBoxLayout->addWidget(pTitle);
    pBoxLayout->addWidget(pFrame);
    pBoxLayout->addWidget(pStopFrame);
    pOuter->addStretch();
    auto* pRow = new QHBoxLayout;
    pRow->addStretch();
    pRow->addWidget(pBox);
    pRow->addStretch();
    pOuter->addLayout(pRow);
    pOuter->addStretch();
    connect(m_pBtnStop, &QPushButton::clicked, this, &PassengerProgress::stop_search);
    // The filter on the parent keeps the overlay as large as the tab and holds back a close while
    // the overlay is up.
    if (m_pParent)
        m_pParent->installEventFilter(this);
    hide();
}

void PassengerProgress::SetProgress(int nValue)
{
    m_pBar->setValue(nValue);
}

int PassengerProgress::Progress() const
{
    return m_pBar->value();
}

void PassengerProgress::showEvent(QShowEvent* event)
{
    m_pBtnStop->setDefault(true);
    m_pBtnStop->setFocus();
    // Resizes are followed only while the overlay is visible, so the parent's size is taken afresh
    // at each showing. The raise puts it above siblings that were created or raised later.
    if (m_pParent)
        setGeometry(0, 0, m_pParent->width(), m_pParent->height());
    raise();
    QWidget::showEvent(event);
}

bool PassengerProgress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pParent && isVisible()) {
        if (event->type() == QEvent::Resize)
            setGeometry(0, 0, m_pParent->width(), m_pParent->height());
        // A close is refused while the overlay shows: the event is marked as ignored and, by the
        // return of true, kept from the parent.
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PassengerProgress::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Black at an alpha of 150 out of 255, so the report beneath is dimmed but can still be seen.
    painter.fillRect(rect(), QColor(0, 0, 0, 150));
}

// ---- report tab ----

PassengerReport::PassengerReport(QWidget* parent) : QWidget(parent)
{
    auto* pMain = new QVBoxLayout(this);
    pMain->setContentsMargins(0, 0, 0, 0);
    auto* osplitter = new QSplitter(Qt::Horizontal, this);
    pMain->addWidget(osplitter);

    // As children of the splitter the two frames become its panes in order of creation. The
    // stretch factors set further down rely on this: index 0 is the channel tree, which keeps its
    // width, and index 1 is the report, which takes the extra space.
    auto* frameLeft = new QFrame(osplitter);
    frameLeft->setObjectName(QStringLiteral("PanelBackgroud"));
    auto* pLeft = new QVBoxLayout(frameLeft);
    pLeft->setContentsMargins(1, 1, 1, 1);
    pLeft->setSpacing(0);
    auto* btn_Stacondition = new QPushButton(tr("Video Channel"), frameLeft);
    btn_Stacondition->setObjectName(QStringLiteral("PanelCtrl"));
    oGrouppanel = new PassengerVideoChnPanel(frameLeft);
    oGrouppanel->setObjectName(QStringLiteral("oGrouppanel"));
    pLeft->addWidget(btn_Stacondition);
    pLeft->addWidget(oGrouppanel, 1);

    auto* frameRight = new QFrame(osplitter);
    frameRight->setObjectName(QStringLiteral("PanelBackgroud"));
    frameRight->setMinimumWidth(1000);
    auto* pRight = new QVBoxLayout(frameRight);
    pRight->setContentsMargins(0, 0, 0, 0);
    pRight->setSpacing(0);

    auto* frameCount = new QFrame(frameRight);
    frameCount->setObjectName(QStringLiteral("PanelBackgroud8"));
    frameCount->setMinimumHeight(42);
    auto* pCount = new QHBoxLayout(frameCount);
    pCount->setSpacing(20);
    pCount->setContentsMargins(10, 0, 10, 0);
    pCount->addWidget(new QLabel(tr("Counting Type"), frameCount));
    cbx_Formtype = new QComboBox(frameCount);
    cbx_Formtype->setMinimumWidth(120);
    cbx_Formtype->setView(new QListView(cbx_Formtype));
    pCount->addWidget(cbx_Formtype);
    oDateTimeBegin = new CustomDateTimeEdit(frameCount);
    oDateTimeEnd = new CustomDateTimeEdit(frameCount);
    oDateTimeBegin->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    oDateTimeEnd->setObjectName(QStringLiteral("CustomPopDateTimeEdit"));
    auto* label_2 = new QLabel(QStringLiteral("--"), frameCount);
    label_2->setAlignment(Qt::AlignCenter);
    pCount->addWidget(oDateTimeBegin);
    pCount->addWidget(label_2);
    pCount->addWidget(oDateTimeEnd);
    auto* btn_Statistics = new QPushButton(tr("Count"), frameCount);
    btn_Statistics->setObjectName(QStringLiteral("btnPublic"));
    btn_Statistics->setMinimumWidth(80);
    pCount->addWidget(btn_Statistics);
    auto* btnToday = new QPushButton(tr("Today"), frameCount);
    auto* btnLastSeven = new QPushButton(tr("Last 7 days"), frameCount);
    auto* btnLastThirty = new QPushButton(tr("Last 30 days"), frameCount);
    for (QPushButton* b : {btnToday, btnLastSeven, btnLastThirty}) {
        b->setObjectName(QStringLiteral("QuickSearchBtn"));
        pCount->addWidget(b);
    }
    pCount->addStretch();
    pRight->addWidget(frameCount);

    auto* frame_plot = new QFrame(frameRight);
    auto* pPlot = new QVBoxLayout(frame_plot);
    pPlot->setContentsMargins(20, 0, 20, 0);
    auto* framePlotTitle = new QFrame(frame_plot);
    auto* pTitle = new QHBoxLayout(framePlotTitle);
    framePlotIcon = new QFrame(framePlotTitle);
    auto* pIcons = new QHBoxLayout(framePlotIcon);
    btn_EnterIcon = new QPushButton(framePlotIcon);
    btn_LeaveIcon = new QPushButton(framePlotIcon);
    cusotom_entercheck = new CustomCheck(framePlotIcon);
    custom_leftcheck = new CustomCheck(framePlotIcon);
    cusotom_entercheck->setText(tr("People Entered"));
    custom_leftcheck->setText(tr("People Left"));
    for (QPushButton* b : {btn_EnterIcon, btn_LeaveIcon})
        b->setFixedSize(16, 16);
    pIcons->addWidget(cusotom_entercheck);
    pIcons->addWidget(btn_EnterIcon);
    pIcons->addWidget(custom_leftcheck);
    pIcons->addWidget(btn_LeaveIcon);
    btn_Curvegraph = new QPushButton(framePlotTitle);
    btn_Bargraph = new QPushButton(framePlotTitle);
    btn_Curvegraph->setObjectName(QStringLiteral("btnIcon_Curv"));
    btn_Bargraph->setObjectName(QStringLiteral("btnIcon_Bar"));
    btn_Curvegraph->setToolTip(tr("Switch to line chart"));
    btn_Bargraph->setToolTip(tr("Switch to bar chart"));
    btn_Curvegraph->setFixedSize(32, 32);
    btn_Bargraph->setFixedSize(32, 32);
    pTitle->addWidget(framePlotIcon);
    pTitle->addStretch();
    pTitle->addWidget(btn_Curvegraph);
    pTitle->addWidget(btn_Bargraph);
    oFormgraph = new CustomPlotEx(frame_plot);
    oFormgraph->setMinimumHeight(260);
    HScrollBar = new QScrollBar(Qt::Horizontal, frame_plot);
    pPlot->addWidget(framePlotTitle);
    pPlot->addWidget(oFormgraph, 1);
    pPlot->addWidget(HScrollBar);
    pRight->addWidget(frame_plot, 3);

    auto* frameList = new QFrame(frameRight);
    auto* pList = new QVBoxLayout(frameList);
    pList->setContentsMargins(0, 0, 0, 0);
    pList->setSpacing(10);
    auto* frame_2 = new QFrame(frameList);
    auto* pExport = new QHBoxLayout(frame_2);
    pExport->setContentsMargins(10, 0, 0, 0);
    btn_Export = new CustomIconBtn(frame_2);
    btn_Export->setText(tr("Export"));
    btn_Export->setMinimumSize(85, 24);
    btn_Export->setIconSize(QSize(24, 24));
    btn_Export->SetIconFiles(QStringLiteral(":/pic/button/export_normal.png"),
                             QStringLiteral(":/pic/button/export_active.png"), QString());
    pExport->addWidget(btn_Export);
    pExport->addStretch();
    oListgraph = new TableViewEx(frameList);
    oListgraph->setFrameShape(QFrame::NoFrame);
    pList->addWidget(frame_2);
    pList->addWidget(oListgraph, 1);
    pRight->addWidget(frameList, 2);
    osplitter->setStretchFactor(0, 0);
    osplitter->setStretchFactor(1, 1);

    connect(btn_Statistics, &QPushButton::clicked, this, &PassengerReport::on_btn_Statistics_clicked);
    connect(btn_Curvegraph, &QPushButton::clicked, this, &PassengerReport::on_btn_Curvegraph_clicked);
    connect(btn_Bargraph, &QPushButton::clicked, this, &PassengerReport::on_btn_Bargraph_clicked);
    connect(btn_Export, &QPushButton::clicked, this, &PassengerReport::on_btn_Export_clicked);
    connect(cusotom_entercheck, qOverload<bool>(&CustomCheck::clicked), this, &PassengerReport::OnCheckedEnterClicked);
    connect(custom_leftcheck, qOverload<bool>(&CustomCheck::clicked), this, &PassengerReport::OnCheckedLeftClicked);
    btn_EnterIcon->setStyleSheet(iconSheet("enter_line.png"));
    btn_LeaveIcon->setStyleSheet(iconSheet("leave_line.png"));
    btn_Curvegraph->setCheckable(true);
    btn_Bargraph->setCheckable(true);
    m_pBtnGroup = new QButtonGroup(this);
    m_pBtnGroup->setExclusive(true);
    m_pBtnGroup->addButton(btn_Curvegraph);
    m_pBtnGroup->addButton(btn_Bargraph);
    btn_Curvegraph->setChecked(true);
    // The item data doubles as the report type: on_btn_Statistics_clicked puts it into m_stCond as
    // it is. The order of these texts must therefore follow the ReportType values. The lookup of 2
    // below selects By Day.
    const char* types[] = {QT_TR_NOOP("By Minute"), QT_TR_NOOP("By Hour"), QT_TR_NOOP("By Day"), QT_TR_NOOP("By Month")};
    for (int i = 0; i < 4; ++i)
        cbx_Formtype->addItem(tr(types[i]), i);
    connect(cbx_Formtype, qOverload<int>(&QComboBox::currentIndexChanged), this, &PassengerReport::OnCustomSearchType);
    cbx_Formtype->setCurrentIndex(cbx_Formtype->findData(2));
    OnCustomSearchType(cbx_Formtype->currentIndex());
    connect(btnToday, &QPushButton::clicked, this, &PassengerReport::OnBtnTodayClicked);
    connect(btnLastSeven, &QPushButton::clicked, this, &PassengerReport::OnBtnLastSevenClicked);
    connect(btnLastThirty, &QPushButton::clicked, this, &PassengerReport::OnBtnLastThirtyClicked);
    oDateTimeBegin->SetPopupAbove(false);
    oDateTimeEnd->SetPopupAbove(false);
    HScrollBar->setMinimum(0);

    // The model reads m_lstPassengerInfo through this pointer, so the list is changed in place and
    // each change is followed by Refresh.
    m_pModel = new CPassengerModelEx(oListgraph, &m_lstPassengerInfo, this);
    oListgraph->setModel(m_pModel);
    oListgraph->SetCheckable(false);
    for (int c = 0; c < 4; ++c)
        oListgraph->setColumnWidth(c, 250);
    // Sorting is done by onHeaderClicked, which builds the rows anew; the model's own sort is
    // empty. Enabling sorting on the view still matters for the header, which then takes presses
    // and shows the indicator.
    connect(oListgraph->horizontalHeader(), &QHeaderView::sectionPressed, this, &PassengerReport::onHeaderClicked);
    oListgraph->setSortingEnabled(true);
    oListgraph->horizontalHeader()->setSortIndicatorShown(true);
    oListgraph->setMouseTracking(true);
    connect(oListgraph, &QAbstractItemView::entered, this,
            [this](const QModelIndex& index) { m_pModel->SetHoverRow(index.row()); });

    // There is no report yet, so the chart's controls stay hidden until OnStopSearchData has data
    // to show.
    framePlotIcon->hide();
    btn_Bargraph->hide();
    btn_Curvegraph->hide();
    HScrollBar->hide();
    frame_2->setFrameShape(QFrame::NoFrame);
    framePlotTitle->setFrameShape(QFrame::NoFrame);

    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(1000);
    connect(m_pTimer, &QTimer::timeout, this, &PassengerReport::OnGetSearchProgress);
    // The overlay's Stop button runs the same slot as a search that has finished by itself.
    m_pProgress = new PassengerProgress(this);
    connect(m_pProgress, &PassengerProgress::stop_search, this, &PassengerReport::OnStopSearchData);
    connect(HScrollBar, &QScrollBar::valueChanged, oFormgraph, &CustomPlotEx::OnXAxisChanged);
    ResetCond();
}

PassengerReport::~PassengerReport() = default;

// Turns the times of the two editors into a range with an exclusive end and a number of units.
// Times are cut down to the unit, so by minute 08:00:40 to 08:59:10 gives 08:00 to 08:59 and 59
// units. nStart and nEnd are written only on kRangeOk, and nUnits is 0 after a failure.
int PassengerReport::CheckRange(int nType, const QDateTime& begin, const QDateTime& end, N_TIME_T& nStart,
                                N_TIME_T& nEnd, int& nUnits)
{
    QDateTime s, e;
    switch (nType) {
    case ReportType::kByMinute:
        s = QDateTime(begin.date(), QTime(begin.time().hour(), begin.time().minute()), Qt::LocalTime);
        e = QDateTime(end.date(), QTime(end.time().hour(), end.time().minute()), Qt::LocalTime);
        nUnits = static_cast<int>((secs(e) - secs(s)) / 60);
        break;
    case ReportType::kByHour:
        // The end hour is not counted: 10:45 to 13:20 becomes 10:00 to 13:00, which is 3 units.
        s = QDateTime(begin.date(), QTime(begin.time().hour(), 0), Qt::LocalTime);
        e = QDateTime(end.date(), QTime(end.time().hour(), 0), Qt::LocalTime);
        nUnits = static_cast<int>((secs(e) - secs(s)) / 3600);
        break;
    case ReportType::kByDay:
        // The end day counts: up to the next local midnight.
        s = midnight(begin.date());
        e = midnight(end.date().addDays(1));
        // Counted on the calendar and not from the seconds, so a day shortened or lengthened by a
        // clock change still counts as one: 1 to 7 March gives 7 units.
        nUnits = static_cast<int>(begin.date().daysTo(end.date()) + 1);
        break;
    case ReportType::kByMonth:
        // Both the first and the last month count: November to the next February is 12 + (2 - 11)
        // + 1 = 4. Over the limit s and e stay unset, and the length check below returns before
        // reading them.
        nUnits = (end.date().year() - begin.date().year()) * 12 + (end.date().month() - begin.date().month()) + 1;
        if (nUnits <= kMaxUnits) {
            s = midnight(QDate(begin.date().year(), begin.date().month(), 1));
            e = midnight(QDate(end.date().year(), end.date().month(), 1).addMonths(1));
        }
        break;
    default:
        nUnits = 0;
        return kRangeType;
    }
    // Length is tested before order. A reversed range has zero or fewer units and so goes on to
    // the order test: 5 March to 4 March by day puts both ends at 5 March 00:00, which is refused
    // there.
    if (nUnits > kMaxUnits) {
        nUnits = 0;
        return kRangeTooLong;
    }
    if (!(secs(s) < secs(e))) {
        nUnits = 0;
        return kRangeOrder;
    }
    nStart = secs(s);
    nEnd = secs(e);
    return kRangeOk;
}

// Each range ends at the next local midnight, so today is covered in full, including the hours
// still to come.
void PassengerReport::QuickRange(int nButton, N_TIME_T nNow, N_TIME_T& nStart, N_TIME_T& nEnd, int& nType,
                                 int& nUnits)
{
    const QDate today = local(nNow).date();
    if (nButton == kToday) {
        nType = ReportType::kByHour;
        nStart = secs(midnight(today));
        nEnd = secs(midnight(today.addDays(1)));
        // Taken from the real length of the day: 24 units as a rule, 23 or 25 when the clocks
        // change by an hour.
        nUnits = static_cast<int>((nEnd - nStart) / 3600);
        return;
    }
    // Any button other than kToday and kLastSeven means 30 days. Today is one of the days, hence 1
    // - days: on 10 March, 7 days run from 4 March 00:00 to 11 March 00:00.
    const int days = nButton == kLastSeven ? 7 : 30;
    nType = ReportType::kByDay;
    nEnd = secs(midnight(today.addDays(1)));
    nStart = secs(midnight(today.addDays(1 - days)));
    nUnits = days;
}

// Adds the channels up unit by unit, so that the chart has one pair of numbers for each unit. The
// old sums are cleared first, because the caller passes the same member for report after report.
void PassengerReport::SumRecords(CTrafficStatisticsData& sum, int nUnits,
                                 const std::list<CTrafficStatisticsData>& records)
{
    std::fill(std::begin(sum.nEnterNum), std::end(sum.nEnterNum), 0u);
    std::fill(std::begin(sum.nLeftNum), std::end(sum.nLeftNum), 0u);
    sum.nCount = static_cast<quint32>(std::max(0, std::min(nUnits, int(kMaxUnits))));
    for (const CTrafficStatisticsData& rec : records) {
        // A record adds only the units it has, and none past nUnits. With 3 units, records of {1,
        // 2} and {4, 5, 6, 7} give {5, 7, 6}.
        const quint32 n = std::min({rec.nCount, sum.nCount, quint32(kMaxUnits)});
        for (quint32 i = 0; i < n; ++i) {
            sum.nEnterNum[i] += rec.nEnterNum[i];
            sum.nLeftNum[i] += rec.nLeftNum[i];
        }
    }
}

QString PassengerReport::ExportTitle(int nType, N_TIME_T nStart, N_TIME_T nEnd)
{
    static const char* const names[] = {QT_TR_NOOP("By Minute"), QT_TR_NOOP("By Hour"), QT_TR_NOOP("By Day"),
                                        QT_TR_NOOP("By Month")};
    static const char* const formats[] = {"yyyy/MM/dd HH:mm", "yyyy/MM/dd HH", "yyyy/MM/dd", "yyyy/MM"};
    // nType indexes both tables, so a type outside the four gets an empty title.
    if (nType < ReportType::kByMinute || nType > ReportType::kByMonth)
        return QString();
    // For days and months the range ends at the midnight after the last unit. One second less
    // names the last day itself: a range up to 8 March 00:00 is titled as ending on 7 March.
    // Minute and hour reports show their end as it is.
    const N_TIME_T last = nType >= ReportType::kByDay ? nEnd - 1 : nEnd;
    const QString format = QLatin1String(formats[nType]);
    QString title = QStringLiteral("%1_%2_%3")
                        .arg(tr(names[nType]), local(nStart).toString(format), local(last).toString(format));
    // The title is also proposed as the file name, and Windows allows neither slashes nor colons
    // there.
    title.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char(':'), QLatin1Char('-'));
    return title;
}

namespace {

// The texts every row of a report shares: unit times and result words.
struct RowTexts
{
    // The unit texts are made once for a report and not for each row: 10 channels over 24 units
    // need 24 texts for 240 rows. Without a unitText function the chart's static text is used,
    // whose positions start at 1, hence i + 1.
    RowTexts(int nType, int nCount, N_TIME_T nStart, const PassengerReport::UnitTextOf& unitText)
        : succeeded(PassengerReport::tr("Succeeded").toStdString()), failed(PassengerReport::tr("Failed").toStdString())
    {
        for (int i = 0; i < nCount; ++i)
            times.push_back((unitText ? unitText(i) : CustomPlotEx::XAxisText(nType, i + 1, nStart, false)).toStdString());
    }

    // The index i counts units from 0 and must be below the nCount given to the constructor, since
    // it also picks the prepared time.
    CPassengerInfo Row(const CTrafficStatisticsData& rec, int i) const
    {
        CPassengerInfo row;
        row.strChnName = rec.strChnName;
        row.strResult = rec.nResult == 1 ? succeeded : failed;
        row.strStatTime = times[static_cast<size_t>(i)];
        row.strEnterNum = std::to_string(rec.nEnterNum[i]);
        row.strLeftNum = std::to_string(rec.nLeftNum[i]);
        return row;
    }

    std::string succeeded, failed;
    std::vector<std::string> times;
};

} // namespace

// Groups the rows by channel: records A and B over 2 units give A0, A1, B0, B1. The names looked
// up here are stored in the records, which is why they are not const; RowsByTime has no lookup and
// shows what was stored.
QList<CPassengerInfo> PassengerReport::RowsByChannel(int nType, int nCount, std::list<CTrafficStatisticsData>& records,
                                                     N_TIME_T nStart, const NameOf& nameOf,
                                                     const UnitTextOf& unitText)
{
    QList<CPassengerInfo> rows;
    nCount = std::max(0, std::min(nCount, int(kMaxUnits)));
    const RowTexts texts(nType, nCount, nStart, unitText);
    rows.reserve(nCount * static_cast<int>(records.size()));
    for (CTrafficStatisticsData& rec : records) {
        rec.strChnName = nameOf(rec.lChnId);
        for (int i = 0; i < nCount; ++i)
            rows.append(texts.Row(rec, i));
    }
    return rows;
}

// Groups the rows by unit: the same A and B give A0, B0, A1, B1. The names must be in the records
// already, and OnStopSearchData sees to that by ordering by channel first.
QList<CPassengerInfo> PassengerReport::RowsByTime(int nType, int nCount,
                                                  const std::list<CTrafficStatisticsData>& records, N_TIME_T nStart,
                                                  const UnitTextOf& unitText)
{
    QList<CPassengerInfo> rows;
    nCount = std::max(0, std::min(nCount, int(kMaxUnits)));
    const RowTexts texts(nType, nCount, nStart, unitText);
    rows.reserve(nCount * static_cast<int>(records.size()));
    for (int i = 0; i < nCount; ++i)
        for (const CTrafficStatisticsData& rec : records)
            rows.append(texts.Row(rec, i));
    return rows;
}

bool PassengerReport::WriteCsv(const QString& strFile, const QString& strTitle, const QStringList& lstHeader,
                               const QList<CPassengerInfo>& rows, QString& strError)
{
    CsvWriter::File file(strFile);
    if (!file.Open()) {
        strError = file.ErrorString();
        return false;
    }
    // The report's name is the line before the header.
    bool ok = file.WriteLine({strTitle}) && file.WriteLine(lstHeader);
    // The first failed write ends the loop, and Commit is reached only when every line went
    // through. Either failure is reported with the writer's own text.
    for (int i = 0; ok && i < rows.size(); ++i) {
        const CPassengerInfo& r = rows.at(i);
        ok = file.WriteLine({QString::fromStdString(r.strChnName), QString::fromStdString(r.strStatTime),
                             QString::fromStdString(r.strEnterNum), QString::fromStdString(r.strLeftNum),
                             QString::fromStdString(r.strResult)});
    }
    if (!ok || !file.Commit()) {
        strError = file.ErrorString();
        return false;
    }
    return true;
}

// A channel the service cannot look up is shown by its id, so its rows still have something to
// tell them apart.
QString PassengerReport::ChannelName(qint64 lChnId) const
{
    CChannelBean chn;
    if (CServiceManager::GetInstance()->GetChnInfo(lChnId, chn) == 0)
        return QString::fromStdString(chn.strName);
    return QString::number(lChnId);
}

bool PassengerReport::CheckedChannels(QList<qint64>& lstId)
{
    lstId.clear();
    oGrouppanel->GetCheckedChnIds(lstId, false, true);
    if (lstId.isEmpty()) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("Please select at least one video channel."));
        return false;
    }
    return true;
}

// Marks the condition as empty, with no report type and -1 for both times. Before a search the
// callers set the channels, mode, type and range again.
void PassengerReport::ResetCond()
{
    m_stCond.lstChnId.clear();
    m_stCond.nStatMode = 3;
    m_stCond.nReportType = ReportType::kNone;
    m_stCond.nStartTime = -1;
    m_stCond.nEndTime = -1;
}

// Checks the editors against the type already in m_stCond, so nReportType must be set first. The
// times go into m_stCond only on success, while m_nUnitCount is written in either case and is 0
// after a failure. The two failures that a user can mend put the focus on the editor to change.
bool PassengerReport::CheckTimeRange()
{
    N_TIME_T s = -1, e = -1;
    const int rc = CheckRange(m_stCond.nReportType, oDateTimeBegin->dateTime(), oDateTimeEnd->dateTime(), s, e,
                              m_nUnitCount);
    if (rc == kRangeTooLong) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("The counting time should not exceed 60 time units (min/hour/day/month)."));
        oDateTimeEnd->setFocus();
    } else if (rc == kRangeOrder) {
        PopInfo::Notify(PopMsg::Kind::Info, tr("The start time should be earlier than the end time."));
        oDateTimeBegin->setFocus();
    }
    if (rc != kRangeOk)
        return false;
    m_stCond.nStartTime = s;
    m_stCond.nEndTime = e;
    return true;
}

void PassengerReport::on_btn_Statistics_clicked()
{
    QList<qint64> ids;
    if (!CheckedChannels(ids))
        return;
    // Only the condition for the next search is touched here. The report on show keeps
    // m_stShownCond, so a range refused below leaves it fit for sorting and export.
    ResetCond();
    m_stCond.lstChnId.assign(ids.begin(), ids.end());
    m_stCond.nReportType = cbx_Formtype->currentData().toInt();
    m_stCond.nStatMode = 2;
    if (CheckTimeRange())
        StartSearch();
}

void PassengerReport::StartQuick(int nButton)
{
    QList<qint64> ids;
    if (!CheckedChannels(ids))
        return;
    ResetCond();
    m_stCond.lstChnId.assign(ids.begin(), ids.end());
    m_stCond.nStatMode = 2;
    int type = ReportType::kByMinute;
    N_TIME_T now = 0;
    CCommonUtil::GetCurTime(now);
    // Fills the range and the unit count together, in place of CheckTimeRange; a quick range needs
    // no check of its own.
    QuickRange(nButton, now, m_stCond.nStartTime, m_stCond.nEndTime, type,
               m_nUnitCount);
    m_stCond.nReportType = type;
    // Changing the type runs OnCustomSearchType, which fills both editors with its own presets.
    // The quick range must therefore be put into them after this line.
    cbx_Formtype->setCurrentIndex(cbx_Formtype->findData(type));
    oDateTimeBegin->setDateTime(local(m_stCond.nStartTime));
    // The editors show what CheckRange would turn back into the same range. By day it counts the
    // end day in, so tomorrow's midnight is shown as today; by hour the end is exclusive and stays
    // at the next midnight.
    oDateTimeEnd->setDateTime(type == ReportType::kByHour ? local(m_stCond.nEndTime)
                                        : midnight(local(m_stCond.nEndTime).date().addDays(-1)));
    StartSearch();
}

void PassengerReport::OnBtnTodayClicked()
{
    StartQuick(kToday);
}

void PassengerReport::OnBtnLastSevenClicked()
{
    StartQuick(kLastSeven);
}

void PassengerReport::OnBtnLastThirtyClicked()
{
    StartQuick(kLastThirty);
}

// A failed start shows the error and leaves the old report in place. The overlay, m_bSearching and
// the timer come only once the search is open, so no poll asks about a search that did not start.
void PassengerReport::StartSearch()
{
    m_pProgress->SetProgress(0);
    const int rc = CServiceManager::GetInstance()->AvSearchPassengerFlow(m_stCond, m_lSearchId);
    if (rc != 0) {
        PopInfo::Notify(PopMsg::Kind::Failure, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    m_pProgress->show();
    m_bSearching = true;
    m_pTimer->start();
}

void PassengerReport::OnGetSearchProgress()
{
    // A read after the search ended (a late tick) must not discard the
    // report on show.
    if (!m_bSearching)
        return;
    unsigned progress = 0;
    const int rc = CServiceManager::GetInstance()->AvGetTreafficSearchPro(m_lSearchId, progress);
    // A failed read ends the search just as progress 100 does; OnStopSearchData then decides by
    // its own fetch what to show.
    if (rc == 0) {
        m_pProgress->SetProgress(static_cast<int>(progress));
        if (progress != 100)
            return;
    }
    OnStopSearchData();
}

// The common end of a search: at full progress, after a failed read, on Stop and on ClosePage. A
// stopped search is treated like a finished one, so the records the service returns at that point
// are shown. A failed or empty fetch clears the report instead.
void PassengerReport::OnStopSearchData()
{
    m_pTimer->stop();
    m_bSearching = false;
    CServiceManager* pSvc = CServiceManager::GetInstance();
    m_lstTrafficData.clear();
    const int rc = pSvc->AvGetTrafficData(m_lSearchId, m_lstTrafficData);
    pSvc->AvStopTrafficSearch(m_lSearchId);
    m_pProgress->hide();
    if (rc != 0 || m_lstTrafficData.empty()) {
        ClearReport();
        return;
    }
    // From here on the report has its own copy, since the next press of Count resets m_stCond even
    // if its range is then refused.
    m_stShownCond = m_stCond;
    SumRecords(m_stSumData, m_nUnitCount, m_lstTrafficData);
    const uint n = m_stSumData.nCount;
    // A new report starts with both series on, whatever was unchecked for the last one; the check
    // boxes are brought into line at the end.
    m_bEnterShown = m_bLeftShown = true;
    UpdateIcons();
    oFormgraph->SetShowEnter(true);
    oFormgraph->SetShowLeft(true);
    btn_Curvegraph->show();
    btn_Bargraph->show();
    const uint max = CustomPlotEx::GetMaxCount(m_stSumData.nEnterNum, m_stSumData.nLeftNum, static_cast<int>(n));
    oFormgraph->SetTrafficData(m_stSumData);
    oFormgraph->SetReportType(m_stShownCond.nReportType);
    oFormgraph->SetTimeRange(m_stShownCond.nStartTime, m_stShownCond.nEndTime);
    oFormgraph->InitAxis(n, max);
    oFormgraph->SetChartData(m_bEnterShown, m_bLeftShown, m_bCurveForm, m_stSumData);
    // Ordering by channel comes first because it also stores the channel names that the order by
    // time needs.
    onHeaderClicked(0);
    UpdateScrollBar();
    framePlotIcon->show();
    cusotom_entercheck->setChecked(true);
    custom_leftcheck->setChecked(true);
}

// The bar moves through the units in a window of 30: 45 units give positions 0 to 15, and up to 30
// units need no bar.
void PassengerReport::UpdateScrollBar()
{
    const int n = static_cast<int>(m_stSumData.nCount);
    if (n <= 30) {
        HScrollBar->hide();
        return;
    }
    HScrollBar->setMaximum(n - 30);
    HScrollBar->setValue(0);
    HScrollBar->show();
}

// The icons follow two states, the chart form and whether the series is shown. A series that is
// switched off gets the gray picture of the current form.
void PassengerReport::UpdateIcons()
{
    btn_EnterIcon->setStyleSheet(iconSheet(m_bCurveForm ? (m_bEnterShown ? "enter_line.png" : "line_gray.png")
                                                        : (m_bEnterShown ? "enter_bar.png" : "bar_gray.png")));
    btn_LeaveIcon->setStyleSheet(iconSheet(m_bCurveForm ? (m_bLeftShown ? "leave_line.png" : "line_gray.png")
                                                        : (m_bLeftShown ? "leave_bar.png" : "bar_gray.png")));
}

void PassengerReport::Redraw()
{
    oFormgraph->SetChartData(m_bEnterShown, m_bLeftShown, m_bCurveForm, m_stSumData);
}

void PassengerReport::on_btn_Curvegraph_clicked()
{
    m_bCurveForm = true;
    UpdateIcons();
    // The mode and the grid are set before the redraw, so that the data is drawn in the new form.
    oFormgraph->SetCurveMode(true);
    oFormgraph->UpdateXGrid();
    Redraw();
}

void PassengerReport::on_btn_Bargraph_clicked()
{
    m_bCurveForm = false;
    UpdateIcons();
    oFormgraph->SetCurveMode(false);
    oFormgraph->UpdateXGrid();
    Redraw();
}

void PassengerReport::OnCheckedEnterClicked(bool bChecked)
{
    m_bEnterShown = bChecked;
    UpdateIcons();
    oFormgraph->SetShowEnter(bChecked);
    Redraw();
}

void PassengerReport::OnCheckedLeftClicked(bool bChecked)
{
    m_bLeftShown = bChecked;
    UpdateIcons();
    oFormgraph->SetShowLeft(bChecked);
    Redraw();
}

// nIndex counts from 0 and the chart's positions from 1. For a type outside the four, strText
// stays as it was passed in.
void PassengerReport::GetUnitText(int nType, int nIndex, QString& strText) const
{
    if (nType >= ReportType::kByMinute && nType <= ReportType::kByMonth)
        oFormgraph->GetXAxisText(nType, nIndex + 1, strText, false);
}

// Sections 0 and 1, the channel and time columns, choose an order; a press on another column
// leaves the rows alone. The rows are built anew from m_lstTrafficData with the type and unit
// count of the shown report, not from what the editors hold by now.
void PassengerReport::onHeaderClicked(int nSection)
{
    const int type = m_stShownCond.nReportType;
    const int count = static_cast<int>(m_stSumData.nCount);
    // The rows name their units as the chart names its positions.
    const UnitTextOf unitText = [this, type](int i) {
        QString strText;
        GetUnitText(type, i, strText);
        return strText;
    };
    if (nSection == 0)
        m_lstPassengerInfo = RowsByChannel(type, count, m_lstTrafficData, m_stShownCond.nStartTime,
                                           [this](qint64 id) { return ChannelName(id).toStdString(); }, unitText);
    else if (nSection == 1)
        m_lstPassengerInfo = RowsByTime(type, count, m_lstTrafficData, m_stShownCond.nStartTime, unitText);
    else
        return;
    m_pModel->Refresh();
}

void PassengerReport::on_btn_Export_clicked()
{
    if (m_lstPassengerInfo.isEmpty())
        return;
    // Taken from the shown condition, so the name fits the table even if the type or the editors
    // were changed since.
    const QString title = ExportTitle(m_stShownCond.nReportType, m_stShownCond.nStartTime, m_stShownCond.nEndTime);
    const QString file = FileDialogs::SaveFile(this, tr("Export To"), title, FileDialogs::Documents,
                                               tr("csv Files(*.csv)"));
    if (!file.isEmpty())
        ExportTo(file);
}

void PassengerReport::ExportTo(const QString& strFile)
{
    // The rows are written in the order the table has now, and the title made below becomes the
    // first line of the file.
    if (m_lstPassengerInfo.isEmpty() || strFile.isEmpty())
        return;
    const QString title = ExportTitle(m_stShownCond.nReportType, m_stShownCond.nStartTime, m_stShownCond.nEndTime);
    QStringList header;
    for (int c = 0; c < 5; ++c)
        header << m_pModel->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    QString error;
    if (!WriteCsv(strFile, title, header, m_lstPassengerInfo, error)) {
        PopInfo::Notify(PopMsg::Kind::Failure, tr("The file could not be written: %1").arg(error));
        return;
    }
    PopInfo::Notify(PopMsg::Kind::Info, tr("People counting statistics exported successfully."));
}

// Sets the editors' format and a default range for the chosen type. The ranges fit CheckRange:
// minutes from 00:00 to 01:00 give 60 units, hours cover today, days take today and the six before
// it, and months run from January to December, 12 units. Days and months name their last unit
// itself, because CheckRange counts it in.
void PassengerReport::OnCustomSearchType(int nIndex)
{
    const int type = cbx_Formtype->itemData(nIndex).toInt();
    N_TIME_T now = 0;
    CCommonUtil::GetCurTime(now);
    const QDate today = local(now).date();
    const QDateTime start = midnight(today);
    QDateTime from, to;
    for (CustomDateTimeEdit* e : {oDateTimeBegin, oDateTimeEnd}) {
        switch (type) {
        case ReportType::kByMinute:
            e->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH:mm"));
            e->SetTimeFormat(1);
            e->SetCalendarMode(2);
            break;
        case ReportType::kByHour:
            e->setDisplayFormat(QStringLiteral("yyyy/MM/dd HH"));
            e->SetTimeFormat(2);
            e->SetCalendarMode(2);
            break;
        case ReportType::kByDay:
            e->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
            e->SetCalendarMode(1);
            break;
        default:
            e->setDisplayFormat(QStringLiteral("yyyy/MM"));
            e->SetCalendarMode(3);
            break;
        }
    }
    switch (type) {
    case ReportType::kByMinute: from = start; to = start.addSecs(3600); break;
    case ReportType::kByHour: from = start; to = midnight(today.addDays(1)); break;
    case ReportType::kByDay: from = midnight(today.addDays(-6)); to = start; break;
    case ReportType::kByMonth: from = midnight(QDate(today.year(), 1, 1)); to = midnight(QDate(today.year(), 12, 1)); break;
    default: from = to = local(now); break;
    }
    oDateTimeBegin->setDateTime(from);
    oDateTimeEnd->setDateTime(to);
}

void PassengerReport::ClearReport()
{
    oFormgraph->SetChartVisible(false);
    btn_Bargraph->hide();
    btn_Curvegraph->hide();
    framePlotIcon->hide();
    // Both lists are emptied before Refresh, since the model reads the rows through its pointer.
    m_lstTrafficData.clear();
    m_lstPassengerInfo.clear();
    m_pModel->Refresh();
    ResetCond();
}

void PassengerReport::ResetPage()
{
    oGrouppanel->ResetTree();
    ClearReport();
}

void PassengerReport::ClosePage()
{
    // An open search must be ended here, or the timer would go on polling after the page is
    // closed. A report that this brings up stays until ResetPage clears it.
    if (m_bSearching)
        OnStopSearchData();
    oGrouppanel->UncheckAll();
    cbx_Formtype->setCurrentIndex(cbx_Formtype->findData(2));
}
