// The network keyboard's camera table and camera picker on a generated site
// (20,000 cameras in 50 groups, all 20,000 on the keyboard by default):
// the table's load with its name cache and sort by name, one keyword
// keystroke, a reload after a notice, and the picker's build (with the
// keyboard full, and with every camera offered), against a
// QStandardItemModel in a QTableView (or QTreeView), sorted and filtered by
// a QSortFilterProxyModel, with the same rows in the same run.
//
// Usage: bench_netkb [cameras] [groups] [repetitions]
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "bench_demo_site.h"
#include "framework/modelex.h"
#include "framework/tableviewex.h"
#include "keyboard/keyboard_cameracfg.h"
#include "keyboard/keyboard_device_dlg.h"
#include "svc/servicemanager.h"
#include "svc/view/beans_view.h"
#include "svc/site/sitefile.h"
#include "svc/site/sitegenerator.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "trees/pinyin_manager.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

int pinyinCompare(const QString& a, const QString& b)
{
    return PinyinManager::GetInstance()->Compare(a, b);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double timeMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

double repeat(int nReps, const std::function<void()>& work)
{
    std::vector<double> v;
    for (int i = 0; i < nReps; ++i)
        v.push_back(timeMs(work));
    return median(v);
}

// The rows of the camera table, as the service holds them.
struct Row
{
    int nNumber;
    QString strName;
    QString strStream;
};

std::vector<Row> readRows()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    std::list<CNetKBCameraInfo> lst;
    pSvc->NetKBGetCamera(lst);
    std::vector<Row> rows;
    for (const CNetKBCameraInfo& e : lst) {
        CCameraBean cam;
        pSvc->GroupGetCamera(e.lCameraId, cam);
        rows.push_back({e.nKeyboardNo, QString::fromStdString(cam.strName), CameraInfoModelEx::StreamName(e.nStream)});
    }
    return rows;
}

// The baseline table: a QStandardItemModel behind a QSortFilterProxyModel.
class BaseTable
{
public:
    BaseTable()
    {
        m_proxy.setSourceModel(&m_model);
        m_proxy.setFilterKeyColumn(-1);
        m_proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        m_proxy.setSortLocaleAware(false);
        m_view.setModel(&m_proxy);
        m_view.resize(800, 500);
        m_view.show();
    }
    void Load(const std::vector<Row>& rows)
    {
        m_model.clear();
        m_model.setColumnCount(4);
        for (const Row& r : rows) {
            QList<QStandardItem*> items;
            auto* pCheck = new QStandardItem;
            pCheck->setCheckable(true);
            items << pCheck << new QStandardItem(QString::number(r.nNumber)) << new QStandardItem(r.strName)
                  << new QStandardItem(r.strStream);
            m_model.appendRow(items);
        }
        m_proxy.sort(2, Qt::AscendingOrder);
    }
    void Filter(const QString& strKey) { m_proxy.setFilterFixedString(strKey); }
    int Shown() const { return m_proxy.rowCount(); }

private:
    QStandardItemModel m_model;
    QSortFilterProxyModel m_proxy;
    QTableView m_view;
};

// The baseline tree: groups with their cameras in a QStandardItemModel.
double baseTreeMs(int nReps)
{
    std::list<CGroupBean> lstGroup;
    CServiceManager::GetInstance()->GroupQueryElement(lstGroup, 1);
    QTreeView view;
    view.resize(330, 480);
    view.show();
    return repeat(nReps, [&] {
        auto* pModel = new QStandardItemModel;
        for (const CGroupBean& g : lstGroup) {
            auto* pGroup = new QStandardItem(QString::fromStdString(g.strName));
            for (const CCameraBean& c : g.lstCamera) {
                auto* pItem = new QStandardItem(QString::fromStdString(c.strName));
                pItem->setCheckable(true);
                pItem->setData(c.lId);
                pGroup->appendRow(pItem);
            }
            pModel->appendRow(pGroup);
        }
        QAbstractItemModel* pOld = view.model();
        view.setModel(pModel);
        view.expandAll();
        delete pOld;
    });
}

void print(const char* what, double dOurs, double dBase, double dTarget)
{
    std::printf("%-44s %9.1f ms   baseline %9.1f ms   ratio %5.2f   target < %.0f ms: %s\n", what, dOurs, dBase,
                dBase > 0 ? dOurs / dBase : 0.0, dTarget, dOurs < dTarget ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int nCameras = args.size() > 1 ? qMax(1, args.at(1).toInt()) : 20000;
    const int nGroups = args.size() > 2 ? qMax(1, args.at(2).toInt()) : 50;
    const int nReps = args.size() > 3 ? qMax(1, args.at(3).toInt()) : 5;
    ModelEx::SetTextCompare(&pinyinCompare);
    PinyinManager::GetInstance();

    // ---- the site, seeded into a fresh data folder (untimed set-up)
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const int nPerDevice = 10;
    const int nDevices = (nCameras + nPerDevice - 1) / nPerDevice;
    QJsonObject site = CSiteGenerator::Generate(nDevices, nPerDevice, 1);
    CSiteGenerator::AddNetKeyboard(site, nCameras, nGroups);
    const QString strSite = dir.path() + QStringLiteral("/site.json");
    QString strError;
    if (!CSiteFile::Save(site, strSite, strError, false)) {
        std::fprintf(stderr, "cannot write the site: %s\n", qPrintable(strError));
        return 1;
    }
    svc_test::SetDataPath(dir.path() + QStringLiteral("/data/"));
    svc_test::SetSiteFile(strSite);
    QElapsedTimer setup;
    setup.start();
    if (CServiceManager::GetInstance()->StartupService() != 0) {
        std::fprintf(stderr, "the service did not start\n");
        return 1;
    }
    std::list<CNetKBCameraInfo> lstEntry;
    CServiceManager::GetInstance()->NetKBGetCamera(lstEntry);
    std::printf("site: %d devices x %d cameras in %d groups, %d keyboard cameras (seeded in %.0f ms)\n", nDevices,
                nPerDevice, nGroups, int(lstEntry.size()), setup.nsecsElapsed() / 1e6);

    // ---- (a) the table's load: entries, name cache, sort by name, layout
    std::vector<double> vecLoad;
    std::unique_ptr<KeyboardCameraCfg> pTable;
    for (int i = 0; i < nReps; ++i) {
        pTable.reset();
        vecLoad.push_back(timeMs([&] {
            pTable.reset(new KeyboardCameraCfg);
            pTable->resize(800, 500);
            pTable->show();
        }));
    }
    const double dLoad = median(vecLoad);
    // The baseline is given the rows read (its names looked up one by one,
    // untimed).
    const std::vector<Row> vecRows = readRows();
    BaseTable base;
    const double dBaseLoad = repeat(nReps, [&] { base.Load(vecRows); });

    // ---- (b) a reload after a notice
    const double dReload = repeat(nReps, [&] { pTable->refreshSlot(); });

    // ---- (c) one keystroke: "Group 1" to "Group 12" style keys on the names
    const QString strName = pTable->View()->model()->index(0, 2).data().toString();
    const QString strKey = strName.left(qMax(1, strName.size() / 2));
    std::vector<double> vecKey, vecBaseKey;
    int nShown = 0;
    for (int i = 0; i < nReps; ++i) {
        vecKey.push_back(timeMs([&] { pTable->onFilter(strKey); }));
        pTable->onFilter(QString());
        vecBaseKey.push_back(timeMs([&] { base.Filter(strKey); }));
        nShown = base.Shown();
        base.Filter(QString());
    }

    // ---- (d) the picker's build, the keyboard full, then every camera offered
    int nOffered = 0;
    const double dPickerFull = repeat(nReps, [&] {
        Keyboard_Device_Dlg dlg;
        nOffered = dlg.Model()->GetRootItem()->ChildCount();
    });
    svc_test::FailOperation("NetKBGetCamera", 13);
    int nGroupsShown = 0;
    const double dPickerAll = repeat(nReps, [&] {
        Keyboard_Device_Dlg dlg;
        nGroupsShown = dlg.Model()->GetRootItem()->ChildCount();
    });
    svc_test::ClearFailures();
    const double dBaseTree = baseTreeMs(nReps);

    std::printf("median of %d runs; the keystroke key \"%s\" shows %d rows; the picker offers %d groups (full "
                "keyboard: %d)\n",
                nReps, qPrintable(strKey), nShown, nGroupsShown, nOffered);
    print("table load, name cache, sort by name", dLoad, dBaseLoad, 200);
    print("table reload on a notice", dReload, dBaseLoad, 200);
    print("one keyword keystroke", median(vecKey), median(vecBaseKey), 50);
    print("camera picker build, keyboard full", dPickerFull, dBaseTree, 100);
    print("camera picker build, every camera offered", dPickerAll, dBaseTree, 100);
    pTable.reset();
    CServiceManager::GetInstance()->CleanupService();
    return 0;
}
