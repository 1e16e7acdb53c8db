// The device panel on a large site (10,000 recorders with 100,000 cameras by
// default): building the tree from the service, filtering it keystroke by
// keystroke, re-sorting it and taking a burst of 10,000 channel notices,
// against a plain QStandardItemModel + QSortFilterProxyModel doing the same
// work in the same run.
//
// Usage: bench_device_panel [devices] [channels per device] [repetitions] [--no-baseline] [--phases] [--split]
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "bench_demo_site.h"
#include "svc/servicemanager.h"
#include "svc/site/sitefile.h"
#include "svc/site/sitegenerator.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"
#include "trees/device_panel.h"
#include "trees/pinyin_manager.h"
#include "trees/searchedit.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"
#include "trees/treeviewex.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <list>
#include <map>
#include <vector>

namespace {

// Takes a copy, so the caller's list keeps its order. An even count gives the mean of the middle
// two: 1, 2, 3, 10 gives 2.5. At least one value is needed, which holds because each list gets one
// in the first repetition.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Lets the views lay out and paint what changed.
void Settle(QAbstractItemView* pView)
{
    // The second round takes what the first one posted, such as delayed layouts. repaint() then
    // paints at once instead of queueing it, so the cost of painting falls inside the time being
    // measured.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    pView->viewport()->repaint();
}

double TimeMs(const std::function<void()>& work)
{
    // The work runs on the calling thread and is over when this returns. Nanoseconds are divided
    // down to milliseconds, so short steps keep their fractions.
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// Counts the paint events of a viewport.
class PaintCounter : public QObject
{
public:
    // Watches the widget without owning it.
    explicit PaintCounter(QWidget* pWidget) { pWidget->installEventFilter(this); }
    int nPaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++nPaints;
        // False passes the event on, so the widget still paints as usual.
        return false;
    }
};

// Opens the panel's protected parts to the benchmark and sets it to video channels, the same kind
// the baseline asks for.
class BenchPanel : public DevicePanel
{
public:
    BenchPanel() { SetChnType(CHANNEL_TYPE_VIDEO, 0); }
    TreeModel* Model() const { return m_pModel; }
    TreeViewEx* View() const { return findChild<TreeViewEx*>(); }
    SearchEdit* Search() const { return findChild<SearchEdit*>(); }
    void Rebuild(bool bReset) { ReloadTree(bReset); }
    // The steps of a reset, timed one by one.
    void Phases(double& dClear, double& dBuild)
    {
        // The model is emptied first and timed alone, so the second figure starts from a tree
        // without items.
        dClear = TimeMs([&] { m_pModel->ClearItems(false); });
        dBuild = TimeMs([&] { ReloadTree(true); });
    }
};

// ---------------------------------------------------------------- baseline

// The same service queries as the panel, into a QStandardItemModel behind a
// recursive-filtering proxy.
class Baseline
{
public:
    Baseline()
    {
        // Keeps the parents of a matching node visible; without it a camera would vanish whenever
        // its recorder's name does not match.
        m_proxy.setRecursiveFilteringEnabled(true);
        m_proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        m_proxy.setSourceModel(&m_model);
        // Spares the view from measuring each row, which would weigh heavily with 100,000 of them.
        m_view.setUniformRowHeights(true);
        m_view.setHeaderHidden(true);
        m_view.setModel(&m_proxy);
        // The same size main() gives the panel, so that both views have a like area to lay out and
        // paint.
        m_view.resize(340, 800);
    }

    QTreeView& View() { return m_view; }
    QStandardItemModel& Model() { return m_model; }
    QSortFilterProxyModel& Proxy() { return m_proxy; }

    void Build()
    {
        // Built with the proxy detached, then handed to it in one go.
        m_proxy.setSourceModel(nullptr);
        // clear() deletes the items, so the map of pointers to them has to be emptied with it.
        m_model.clear();
        m_mapChannel.clear();
        std::list<COrgBean> lstOrg;
        if (CServiceManager::GetInstance()->OrgGetOrgList(0, lstOrg) != 0)
            return;
        for (const COrgBean& org : lstOrg) {
            int nOnline = 0;
            int nTotal = 0;
            AddOrg(org, m_model.invisibleRootItem(), nOnline, nTotal);
        }
        m_proxy.setSourceModel(&m_model);
        // Only the top organisations are opened; what lies below stays collapsed until
        // expandAll().
        for (int i = 0; i < m_proxy.rowCount(); ++i)
            m_view.expand(m_proxy.index(i, 0));
    }

    // A channel's item by id.
    QStandardItem* Channel(qint64 lId) const { return m_mapChannel.value(lId); }
    // The keys of a hash come in no particular order, so the burst in part (d) touches channels
    // scattered over the tree.
    QList<qint64> ChannelIds() const { return m_mapChannel.keys(); }

    const QIcon& Icon(const QString& strPath)
    {
        // An icon is made once for each path and shared by the nodes that use it, so the build
        // does not load the same picture thousands of times.
        auto it = m_mapIcon.find(strPath);
        if (it == m_mapIcon.end())
            it = m_mapIcon.insert(strPath, QIcon(strPath));
        return it.value();
    }

private:
    // Nodes are appended under parents already in the model (items added to
    // a detached parent do not all learn their model).
    QStandardItem* AddOrg(const COrgBean& org, QStandardItem* pParent, int& nOnline, int& nTotal)
    {
        // Builds one organisation with all below it and adds its channels to nOnline and nTotal,
        // which the caller passes in and sums up for its own label. The result is null when a
        // query fails or nothing is left to show.
        CServiceManager* pSvc = CServiceManager::GetInstance();
        std::list<COrgBean> lstSub;
        std::list<CDeviceBean> lstDev;
        // Both queries come before the first append, so a failure here leaves no half-built node
        // behind.
        if (pSvc->OrgGetOrgList(org.lOrgId, lstSub) != 0 || pSvc->OrgGetDevList(org.lOrgId, lstDev) != 0)
            return nullptr;
        auto* pOrg = new QStandardItem(Icon(QStringLiteral(":/pic/tree_node/group_new_normal.png")),
                                       QString::fromStdString(org.strName));
        pOrg->setData(qint64(org.lOrgId), Qt::UserRole);
        // Appended before its children are known, since they must be added under a node that is
        // already in the model. An organisation that stays empty is taken out again below.
        pParent->appendRow(pOrg);
        for (const COrgBean& sub : lstSub) {
            int nSubOnline = 0;
            int nSubTotal = 0;
            AddOrg(sub, pOrg, nSubOnline, nSubTotal);
            nOnline += nSubOnline;
            nTotal += nSubTotal;
        }
        // The ids are gathered so that one call fetches the channels of all the organisation's
        // devices, instead of one call for each device.
        QSet<qint64> setDev;
        for (const CDeviceBean& dev : lstDev)
            setDev.insert(dev.lDevId);
        std::map<qint64, std::list<CChannelBean>> mapChn;
        pSvc->DevGetChannelList(setDev, CHANNEL_TYPE_VIDEO, 0, mapChn);
        for (const CDeviceBean& dev : lstDev) {
            // Indexing the map makes an empty list for a device that has no entry, and such a
            // device is then left out of the tree.
            const std::list<CChannelBean>& lstChn = mapChn[dev.lDevId];
            if (lstChn.empty())
                continue;
            // Created without text, because its label needs the count of online channels that the
            // loop below finds.
            auto* pDev = new QStandardItem(
                Icon(dev.nStatus == 1 ? QStringLiteral(":/pic/tree_node/dev_nvr.png")
                                      : QStringLiteral(":/pic/tree_node/dev_nvr_offline.png")),
                QString());
            pDev->setData(qint64(dev.lDevId), Qt::UserRole);
            pOrg->appendRow(pDev);
            const QString strAddr = QString::fromStdString(dev.strIp);
            int nDevOnline = 0;
            for (const CChannelBean& chn : lstChn) {
                const bool bOnline = chn.nStatus == 1;
                auto* pChn = new QStandardItem(
                    Icon(bOnline ? QStringLiteral(":/pic/tree_node/chn_video.png")
                                 : QStringLiteral(":/pic/tree_node/chn_video_offline.png")),
                    QString::fromStdString(chn.strName));
                pChn->setData(qint64(chn.lChnId), Qt::UserRole);
                pChn->setToolTip(strAddr);
                pDev->appendRow(pChn);
                // Remembered by id, so that the burst can reach a channel's item without a search.
                // The model owns the item; the map only points to it.
                m_mapChannel.insert(chn.lChnId, pChn);
                nDevOnline += bOnline ? 1 : 0;
            }
            // Name, online and total: a recorder "NVR-1" with 7 of its 10 channels online reads
            // "NVR-1(7/10)".
            pDev->setText(QStringLiteral("%1(%2/%3)").arg(QString::fromStdString(dev.strName)).arg(nDevOnline).arg(lstChn.size()));
            nOnline += nDevOnline;
            nTotal += int(lstChn.size());
        }
        // No sub-organisation and no device with channels was left. removeRow() deletes the item,
        // so pOrg must not be used after it.
        if (!pOrg->hasChildren()) {
            pParent->removeRow(pOrg->row());
            return nullptr;
        }
        pOrg->setText(pOrg->text() + QStringLiteral("(%1/%2)").arg(nOnline).arg(nTotal));
        return pOrg;
    }

    // The order of these members counts: they are destroyed from the last to the first, so the
    // view goes before the proxy and the proxy before the model it reads.
    QStandardItemModel m_model;
    QSortFilterProxyModel m_proxy;
    QTreeView m_view;
    QHash<QString, QIcon> m_mapIcon;
    QHash<qint64, QStandardItem*> m_mapChannel;
};

// The service queries of a build alone: organisations, their devices and
// their channels, as the panel asks for them.
int FetchOrg(CServiceManager* pSvc, const COrgBean& org)
{
    // Makes the same queries as AddOrg() but builds no items, so its time is the share of a build
    // that goes to the service. The result is the number of channels in this organisation and all
    // below it.
    std::list<COrgBean> lstSub;
    std::list<CDeviceBean> lstDev;
    pSvc->OrgGetOrgList(org.lOrgId, lstSub);
    pSvc->OrgGetDevList(org.lOrgId, lstDev);
    int nChannels = 0;
    for (const COrgBean& sub : lstSub)
        nChannels += FetchOrg(pSvc, sub);
    QSet<qint64> setDev;
    for (const CDeviceBean& dev : lstDev)
        setDev.insert(dev.lDevId);
    std::map<qint64, std::list<CChannelBean>> mapChn;
    // An organisation without devices of its own needs no channel query.
    if (!setDev.isEmpty())
        pSvc->DevGetChannelList(setDev, CHANNEL_TYPE_VIDEO, 0, mapChn);
    for (const auto& entry : mapChn)
        nChannels += int(entry.second.size());
    return nChannels;
}

// Starts from the list for id 0, as Baseline::Build() does, and adds up the channels of each top
// organisation.
int FetchAll()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<COrgBean> lstOrg;
    pSvc->OrgGetOrgList(0, lstOrg);
    int nChannels = 0;
    for (const COrgBean& org : lstOrg)
        nChannels += FetchOrg(pSvc, org);
    return nChannels;
}

// Counts the rows below parent but not parent itself, through all levels: one organisation with
// one device of 10 channels gives 12.
int CountRows(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    int n = 0;
    const int nRows = model.rowCount(parent);
    for (int i = 0; i < nRows; ++i)
        n += 1 + CountRows(model, model.index(i, 0, parent));
    return n;
}

void Ratio(const char* pszWhat, double dOurs, double dBase, double dTarget, const char* pszTarget)
{
    std::printf("  %-34s %9.1f ms   baseline %9.1f ms   baseline/panel %.2f   target %s: %s\n", pszWhat, dOurs,
                dBase, dBase / qMax(dOurs, 0.001), pszTarget, dTarget < 0 ? "-" : (dOurs <= dTarget ? "met" : "MISSED"));
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the QApplication, whose constructor picks the platform. A value set by the
    // user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The numbers go by position, so the flags belong after them: the first argument is read as
    // the device count whatever it holds.
    const int nDevices = args.size() > 1 ? args.at(1).toInt() : 10000;
    const int nPerDevice = args.size() > 2 ? args.at(2).toInt() : 10;
    // At least one repetition, since the medians below need a value.
    const int nReps = args.size() > 3 ? qMax(1, args.at(3).toInt()) : 3;
    // For profiling the panel alone.
    const bool bBaseline = !args.contains(QStringLiteral("--no-baseline"));

    // ---- the site, seeded into a fresh data folder (untimed set-up)
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    QElapsedTimer setup;
    setup.start();
    if (!bench::StartGeneratedSite(dir.path(), nDevices, nPerDevice))
        return 1;
    const double dSeed = setup.nsecsElapsed() / 1e6;
    // Asked for once here, so that loading the readings is not charged to the first build of the
    // tree.
    const double dPinyin = TimeMs([] { PinyinManager::GetInstance(); });
    std::printf("site: %d devices x %d channels (seeded in %.0f ms, pinyin readings loaded in %.0f ms)\n", nDevices,
                nPerDevice, dSeed, dPinyin);

    BenchPanel panel;
    panel.resize(340, 800);
    panel.show();
    Baseline base;
    base.View().show();
    // Takes the cost of the first show out of the first timed run.
    Settle(panel.View());

    // ---- (a) building the tree: service queries + model + first layout
    std::vector<double> vecBuild, vecRefresh, vecBase;
    // Each side's runs one after the other.
    for (int i = 0; i < nReps; ++i) {
        // From nothing, with the layout and painting that follow, as after start-up.
        vecBuild.push_back(TimeMs([&] {
            panel.ResetTree();
            Settle(panel.View());
        }));
        // The same tree again but with its state kept, which is the path a refresh takes.
        vecRefresh.push_back(TimeMs([&] {
            panel.Rebuild(false);
            Settle(panel.View());
        }));
    }
    for (int i = 0; i < nReps; ++i) {
        // Without the baseline a 0 is stored, so that the median still has values to work on.
        vecBase.push_back(!bBaseline ? 0 : TimeMs([&] {
            base.Build();
            Settle(&base.View());
        }));
    }
    int nFetched = 0;
    std::vector<double> vecFetch;
    // Only the last count is kept; the site does not change between the runs.
    for (int i = 0; i < nReps; ++i)
        vecFetch.push_back(TimeMs([&] { nFetched = FetchAll(); }));
    // Prints the steps of a reset and ends here, so parts (b) to (d) do not run with --phases.
    if (args.contains(QStringLiteral("--phases"))) {
        for (int i = 0; i < nReps; ++i) {
            double dClear = 0, dTree = 0;
            panel.Phases(dClear, dTree);
            const double dLayout = TimeMs([&] { Settle(panel.View()); });
            std::printf("phases: clear %.1f, build %.1f, layout %.1f ms\n", dClear, dTree, dLayout);
        }
        CServiceManager::GetInstance()->CleanupService();
        return 0;
    }
    // Both trees are counted so that the reader can see whether the two sides did the same amount
    // of work. The counts are printed, not checked.
    const int nOurRows = CountRows(*panel.Model());
    const int nBaseRows = CountRows(base.Model());
    std::printf("\n(a) build: %d nodes (baseline %d); the service queries alone take %.1f ms (%d channels)\n",
                nOurRows, nBaseRows, Median(vecFetch), nFetched);
    const double dBuild = Median(vecBuild);
    const double dBaseBuild = Median(vecBase);
    Ratio("build from scratch (reset)", dBuild, dBaseBuild, 1000, "< 1000 ms");
    // The baseline has no refresh that keeps state, so its full build is the measure here as well.
    Ratio("rebuild keeping state (refresh)", Median(vecRefresh), dBaseBuild, 1000, "< 1000 ms");

    // ---- (b) filtering, keystroke by keystroke, then back to empty
    const QStringList lstKeys{QStringLiteral("L"), QStringLiteral("Lo"), QStringLiteral("Lob"), QStringLiteral("Lobb"),
                              QStringLiteral("Lobby"), QStringLiteral("Lobby Camera 7"), QStringLiteral("NVR-4711"),
                              QStringLiteral("大厅"), QString()};
    std::printf("\n(b) filter, one keystroke each, typed from the keyword before (panel median of %d passes /"
                " baseline's first pass, ms; visible rows)\n", nReps);
    const bool bSplit = args.contains(QStringLiteral("--split"));
    const auto applyOurs = [&](const QString& strKey) {
        // The search box's signal is emitted directly, so the figure begins where the panel is
        // told of the new keyword and holds no typing.
        const double dFilter = TimeMs([&] { emit panel.Search()->input_changed(strKey); });
        const double dSettle = TimeMs([&] { Settle(panel.View()); });
        if (bSplit)
            std::printf("    [%s] filter %.1f ms, layout and paint %.1f ms\n", qPrintable(strKey), dFilter, dSettle);
    };
    const auto applyTheirs = [&](const QString& strKey) {
        // The filter alone leaves matches below collapsed parents out of sight, so the tree is
        // expanded for a keyword. The empty keyword skips that and only brings the rows back.
        base.Proxy().setFilterFixedString(strKey);
        if (!strKey.isEmpty())
            base.View().expandAll();
        Settle(&base.View());
    };
    // The sequence typed nReps times, each pass from freshly built trees:
    // every figure is a real change from the keyword before (the same
    // keyword again would cost next to nothing). The baseline types it once:
    // in later passes its proxy turns even slower (a minute per keystroke),
    // so its first pass is the kindest figure it gets.
    const int nKeys = lstKeys.size();
    const size_t nSlots = size_t(nKeys);
    // One slot for each keyword: the panel's holds nReps times, the baseline's a single one.
    std::vector<std::vector<double>> vecOurs(nSlots), vecTheirs(nSlots);
    std::vector<int> vecOurRows(nSlots), vecTheirRows(nSlots);
    for (int i = 0; i < nReps; ++i) {
        // Each pass from freshly built trees, as after start-up.
        const bool bBasePass = bBaseline && i == 0;
        panel.ResetTree();
        Settle(panel.View());
        if (bBasePass) {
            base.Build();
            Settle(&base.View());
        }
        for (int k = 0; k < nKeys; ++k) {
            const QString& strKey = lstKeys.at(k);
            vecOurs[size_t(k)].push_back(TimeMs([&] { applyOurs(strKey); }));
            // The baseline types in the first pass only. When it is switched off, a 0 goes in on
            // each pass so that Median() finds a value.
            if (bBasePass || !bBaseline)
                vecTheirs[size_t(k)].push_back(!bBaseline ? 0 : TimeMs([&] { applyTheirs(strKey); }));
            // The rows are the same in each pass, so they are counted once, outside the timed
            // part.
            if (i > 0)
                continue;
            int nShown = 0;
            QList<TreeItem*> all;
            panel.Model()->GetAllItems(all);
            // A node counts as shown only if neither it nor a parent is hidden: a camera below a
            // hidden recorder is left out even if it is not hidden itself. The root has no parent
            // and is never tested.
            for (const TreeItem* p : qAsConst(all)) {
                bool bVisible = true;
                for (const TreeItem* q = p; bVisible && q->Parent(); q = q->Parent())
                    bVisible = !panel.Model()->IsHidden(q);
                nShown += bVisible ? 1 : 0;
            }
            vecOurRows[size_t(k)] = nShown;
            // A proxy holds only the rows its filter lets through, so counting them all is enough
            // here.
            vecTheirRows[size_t(k)] = CountRows(base.Proxy());
        }
    }
    double dWorst = 0;
    double dWorstBase = 0;
    for (int k = 0; k < nKeys; ++k) {
        const QString& strKey = lstKeys.at(k);
        const double dOurs = Median(vecOurs[size_t(k)]);
        const double dTheirs = Median(vecTheirs[size_t(k)]);
        // Each side keeps its own slowest keyword, and the two need not be the same one.
        dWorst = qMax(dWorst, dOurs);
        dWorstBase = qMax(dWorstBase, dTheirs);
        std::printf("  %-16s %8.1f / %8.1f   baseline/panel %-5.2f  %6d / %6d rows\n",
                    strKey.isEmpty() ? "(empty)" : qPrintable(QLatin1Char('"') + strKey + QLatin1Char('"')), dOurs,
                    dTheirs, dTheirs / qMax(dOurs, 0.001), vecOurRows[size_t(k)], vecTheirRows[size_t(k)]);
    }
    Ratio("slowest keystroke", dWorst, dWorstBase, 100, "< 100 ms");

    // ---- (c) re-sorting the whole tree
    std::vector<double> vecSort, vecBaseSort;
    for (int i = 0; i < nReps; ++i) {
        vecSort.push_back(TimeMs([&] {
            // Nothing is changed between the two calls, so no service query or new item enters the
            // figure.
            panel.Model()->BeginReload(false, false);
            panel.Model()->EndReload(true, false);
            Settle(panel.View());
        }));
        // Back to the source order, untimed. The proxy would otherwise find itself already sorted
        // by this column from the second repetition on and return without any work.
        base.Proxy().sort(-1);
        vecBaseSort.push_back(!bBaseline ? 0 : TimeMs([&] {
            base.Proxy().sort(0, Qt::AscendingOrder);
            Settle(&base.View());
        }));
    }
    std::printf("\n(c) sort\n");
    // No target is set for sorting, so -1 makes Ratio() print "-" as the verdict.
    Ratio("re-sort (pinyin order)", Median(vecSort), Median(vecBaseSort), -1, "none");

    // ---- (d) a burst of 10,000 channel notices
    // Both trees fully expanded, so that changed rows are on screen. The
    // notices arrive over many turns of the event loop, as from the library.
    panel.ResetTree();
    panel.Model()->SetExpandAll(true);
    // Built even with --no-baseline, because the burst runs on both trees regardless of the flag.
    base.Build();
    base.View().expandAll();
    // Both views are settled before the counters are attached, so that the paints of the expansion
    // are not counted as paints of the burst.
    Settle(panel.View());
    Settle(&base.View());
    const int nBurst = 10000;
    const int nTurns = 100;
    // Attached to the viewports, since that is where an item view receives its paint events.
    PaintCounter ourPaints(panel.View()->viewport());
    PaintCounter basePaints(base.View().viewport());
    int nOurData = 0, nOurResets = 0, nBaseData = 0, nBaseApplied = 0;
    QObject::connect(panel.Model(), &QAbstractItemModel::dataChanged, [&] { ++nOurData; });
    QObject::connect(panel.Model(), &QAbstractItemModel::modelReset, [&] { ++nOurResets; });
    QObject::connect(&base.Model(), &QAbstractItemModel::dataChanged, [&] { ++nBaseData; });
    int nRebuilds = 0;
    // The signal stands for one finished rebuild. The count also ends the wait after the burst.
    QObject::connect(&panel, &DevicePanel::tree_refresh, [&] { ++nRebuilds; });

    // The panel: 1,000 recorders change state through the service (each
    // reports 0, 33 and 34) among 10,000 channel notices.
    QElapsedTimer burst;
    burst.start();
    for (int nTurn = 0; nTurn < nTurns; ++nTurn) {
        // 10,000 notices over 100 turns make 100 in each turn.
        for (int i = 0; i < nBurst / nTurns; ++i)
            svc_test::InjectEvent(CEventBean(EVENT_CHANNELS_CHANGED, 0, 0, 0), EVENT_GROUP_DEVICE);
        // Ten devices in each turn and none twice: turn 0 takes ids 1 to 10, turn 99 takes 991 to
        // 1000.
        for (int i = 1; i <= 1000 / nTurns; ++i)
            svc_test::SetDeviceStatus(nTurn * (1000 / nTurns) + i, 0);
        // Waits until the service has handed out its events before the loop turns, so that each
        // turn sees its own share and the notices do not pile up behind the last one.
        svc_test::WaitForEvents(10000);
        QCoreApplication::processEvents();
    }
    const double dDelivered = burst.nsecsElapsed() / 1e6;
    QElapsedTimer applied;
    applied.start();
    // Waits for the first rebuild, but at most 10 s, so that a panel that never rebuilds still
    // gets its figures printed. If the rebuild came during the turns above, this time is close to
    // 0.
    while (nRebuilds == 0 && applied.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const double dUntilRebuilt = applied.nsecsElapsed() / 1e6;
    // Whatever the view paints after the rebuild.
    QElapsedTimer after;
    // A view may paint some time after the model has changed; 200 ms of events let such paints,
    // and a second rebuild if there is one, enter the counts.
    after.start();
    while (after.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    // The baseline: the same 10,000 channel changes, one queued update each
    // (as an observer hands them to the GUI thread), arriving the same way.
    const QList<qint64> lstIds = base.ChannelIds();
    // A small site may have fewer channels than the burst has notices; each channel is changed
    // once at most.
    const int nChanges = qMin(nBurst, lstIds.size());
    // Looked up once, ahead of the clock. The queued updates hold a reference to it, and they run
    // while base is still there.
    const QIcon& iconOff = base.Icon(QStringLiteral(":/pic/tree_node/chn_video_offline.png"));
    QElapsedTimer baseBurst;
    baseBurst.start();
    for (int nTurn = 0; nTurn < nTurns; ++nTurn) {
        // The bounds are computed from the total, so no index is lost or taken twice when it does
        // not divide evenly: with 250 changes turn 0 takes 0 and 1, turn 1 takes 2 to 4, and turn
        // 99 ends at 249.
        for (int i = nTurn * nChanges / nTurns; i < (nTurn + 1) * nChanges / nTurns; ++i) {
            // The pointer stays valid until the update runs, as the baseline is not built again
            // after this point.
            QStandardItem* pItem = base.Channel(lstIds.at(i));
            // The state as data of its own (QVariant calls any two icons equal).
            QMetaObject::invokeMethod(
                &base.Model(),
                [pItem, &iconOff, &nBaseApplied] {
                    // A role next to Qt::UserRole, which holds the channel's id and must stay as
                    // it is.
                    pItem->setData(0, Qt::UserRole + 1);
                    pItem->setIcon(iconOff);
                    // Counted when the update runs, not when it is queued, so the wait below can
                    // tell when all have been applied.
                    ++nBaseApplied;
                },
                Qt::QueuedConnection);
        }
        QCoreApplication::processEvents();
    }
    // The limit of 10 s counts from the start of the burst, not from the end of the turns.
    while (baseBurst.elapsed() < 10000 && nBaseApplied < nChanges)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const double dBaseBurst = baseBurst.nsecsElapsed() / 1e6;
    // The same 200 ms as for the panel, begun after the burst's time was taken, so they add paints
    // to the count but nothing to that time.
    after.restart();
    while (after.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    std::printf("\n(d) burst of %d channel notices (+ 1,000 device state changes with their notices) over %d turns"
                " of the event loop\n", nBurst, nTurns);
    // The target asks for exactly one rebuild and no more than one paint. A single rebuild that
    // needed two paints is a miss.
    std::printf("  panel:    %d rebuild(s), %d model reset(s), %d dataChanged, %d repaint(s); notices delivered in "
                "%.0f ms, tree current %.0f ms later (coalescing delay 1000 ms)   target one repaint: %s\n",
                nRebuilds, nOurResets, nOurData, ourPaints.nPaints, dDelivered, dUntilRebuilt,
                ourPaints.nPaints <= 1 && nRebuilds == 1 ? "met" : "MISSED");
    std::printf("  baseline: %d changes: %d dataChanged, %d repaint(s) in %.0f ms\n", nBaseApplied, nBaseData,
                basePaints.nPaints, dBaseBurst);

    // The factors here compare baseline with panel, so 2 or more meets them. With --no-baseline
    // the baseline's times are 0 and both verdicts on speed read MISSED.
    std::printf("\ntargets: build < 1 s %s, keystroke < 100 ms %s, burst in one repaint %s,"
                " twice the baseline's speed on build %s and filter %s\n",
                dBuild < 1000 ? "met" : "MISSED", dWorst < 100 ? "met" : "MISSED",
                nRebuilds == 1 && ourPaints.nPaints <= 1 ? "met" : "MISSED", dBaseBuild / dBuild >= 2 ? "met" : "MISSED",
                dWorstBase / qMax(dWorst, 0.001) >= 2 ? "met" : "MISSED");
    CServiceManager::GetInstance()->CleanupService();
    // Missed targets show in the text only; the exit code is 0 whenever the run gets this far.
    return 0;
}
