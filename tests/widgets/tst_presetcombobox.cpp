/*
 * Checks a combo box that fetches a camera's preset list when its popup is opened rather than when
 * it is built. A temporary site with one device supplies channels with presets, without presets
 * and without PTZ, and the service is started on it once for all tests. Most tests put the combo
 * into a shown window, open the popup and compare texts and item data with the list expected from
 * the site. The window owns the combo, and cleanup deletes both and clears injected failures.
 */
#include "widgets/inputs/presetcombobox.h"

#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "svc/site/sitefile.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "svc/ptz/ptz_testseam.h"

#include <QAbstractItemView>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kDevice = 7;

QJsonObject preset(int no, const QString& strName)
{
    return QJsonObject{{QStringLiteral("no"), no}, {QStringLiteral("name"), strName}};
}

QJsonObject channel(int no, bool ptz, const QJsonArray& presets = {})
{
    QJsonObject c{{QStringLiteral("no"), no}, {QStringLiteral("name"), QStringLiteral("Cam %1").arg(no)},
                  {QStringLiteral("ptz"), ptz}};
    // The key is left out when there are no presets, so channel 2 exercises a missing list and not
    // an empty array.
    if (!presets.isEmpty())
        c.insert(QStringLiteral("presets"), presets);
    return c;
}

// One device: channel 1 with presets listed out of number order, channel 2
// PTZ without presets, channel 3 without PTZ.
QJsonObject site()
{
    // The order 3, 1, 12 is not sorted by number, so a combo that sorted its entries would be
    // noticed. Preset 12 has no name and is expected as "12[]".
    const QJsonArray channels{
        channel(1, true, {preset(3, QStringLiteral("Gate")), preset(1, QStringLiteral("门口")), preset(12, QString())}),
        channel(2, true), channel(3, false)};
    const QJsonObject dev{{QStringLiteral("id"), kDevice},      {QStringLiteral("org"), 1},
                          {QStringLiteral("name"), QStringLiteral("NVR")}, {QStringLiteral("kind"), 1},
                          {QStringLiteral("channels"), channels}};
    return QJsonObject{{QStringLiteral("format"), QStringLiteral("wallclient-site")},
                       {QStringLiteral("version"), 1},
                       {QStringLiteral("organisations"),
                        QJsonArray{QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("Top")}}}},
                       {QStringLiteral("devices"), QJsonArray{dev}}};
}

QStringList itemTexts(const QComboBox& combo)
{
    QStringList out;
    for (int i = 0; i < combo.count(); ++i)
        out << combo.itemText(i);
    return out;
}

// toInt() also gives 0 for an entry without data, so a 0 here is meaningful only together with the
// item's text.
QList<int> itemData(const QComboBox& combo)
{
    QList<int> out;
    for (int i = 0; i < combo.count(); ++i)
        out << combo.itemData(i).toInt();
    return out;
}

} // namespace

class tst_PresetComboBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void listOnOpen_data();
    void listOnOpen();
    void constructedEmpty();
    void openTwiceListsOnce();
    void placeholderReplaced();
    void choiceSurvivesReopening();
    void failedCallLeavesBlankOnly();

private:
    QTemporaryDir m_dir;
    // Parent of the combo in the popup tests; resetting it deletes the combo too, so those tests
    // never delete theirs.
    std::unique_ptr<QWidget> m_window;
};

void tst_PresetComboBox::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString strSite = m_dir.filePath(QStringLiteral("site.json"));
    QString strError;
    // The site is written before its path is handed over and before the service starts.
    QVERIFY2(CSiteFile::Save(site(), strSite, strError), qPrintable(strError));
    svc_test::SetDataPath(m_dir.path() + QStringLiteral("/"));
    svc_test::SetSiteFile(strSite);
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), int(SVC_OK));
}

void tst_PresetComboBox::cleanupTestCase()
{
    CServiceManager::DelInstance();
    svc_test::SetDataPath(QString());
    svc_test::SetSiteFile(QString());
}

void tst_PresetComboBox::cleanup()
{
    svc_test::ClearFailures();
    // Done here and not at the end of each test, because a failed check returns early and would
    // leave the window and its popup open.
    m_window.reset();
}

void tst_PresetComboBox::listOnOpen_data()
{
    QTest::addColumn<qint64>("chnId");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("data");

    // The first entry is a single space with data 0, standing for no preset. The rest read
    // number[name] and carry the number as data, so "3[Gate]" has data 3 although it sits at index
    // 1.
    QTest::newRow("presets in the listed order")
        << MakeChnId(1, kDevice) << QStringList{" ", "3[Gate]", "1[门口]", "12[]"} << QList<int>{0, 3, 1, 12};
    QTest::newRow("PTZ channel without presets") << MakeChnId(2, kDevice) << QStringList{" "} << QList<int>{0};
    QTest::newRow("channel without PTZ") << MakeChnId(3, kDevice) << QStringList{" "} << QList<int>{0};
    // The site has no channel 9; the combo still opens and offers just the blank entry.
    QTest::newRow("unknown channel") << MakeChnId(9, kDevice) << QStringList{" "} << QList<int>{0};
}

void tst_PresetComboBox::listOnOpen()
{
    QFETCH(qint64, chnId);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, data);

    m_window.reset(new QWidget);
    auto* pCombo = new PresetComboBox(chnId, m_window.get());
    m_window->show();
    pCombo->showPopup();
    QVERIFY(pCombo->view()->isVisible());
    QCOMPARE(itemTexts(*pCombo), texts);
    QCOMPARE(itemData(*pCombo), data);
    QCOMPARE(pCombo->currentIndex(), 0);
    QCOMPARE(pCombo->currentData().toInt(), 0);
}

void tst_PresetComboBox::constructedEmpty()
{
    PresetComboBox combo(MakeChnId(1, kDevice));
    // No list is fetched by the constructor, so a combo that is never opened stays empty.
    QCOMPARE(combo.count(), 0);
    QCOMPARE(combo.ChannelId(), MakeChnId(1, kDevice));
}

void tst_PresetComboBox::openTwiceListsOnce()
{
    m_window.reset(new QWidget);
    auto* pCombo = new PresetComboBox(MakeChnId(1, kDevice), m_window.get());
    m_window->show();
    pCombo->showPopup();
    pCombo->hidePopup();
    pCombo->showPopup();
    // Had the second opening appended to the first list, there would be eight entries instead of
    // four.
    QCOMPARE(itemTexts(*pCombo), (QStringList{" ", "3[Gate]", "1[门口]", "12[]"}));
}

void tst_PresetComboBox::placeholderReplaced()
{
    m_window.reset(new QWidget);
    auto* pCombo = new PresetComboBox(MakeChnId(1, kDevice), m_window.get());
    // Stands in for what an owner shows before the first opening: a text and number known without
    // asking the device.
    pCombo->addItem(QStringLiteral("5[Old]"), 5);
    m_window->show();
    pCombo->showPopup();
    // Preset 5 is gone from the camera: nothing of the placeholder remains.
    QCOMPARE(pCombo->findText(QStringLiteral("5[Old]")), -1);
    // Number 5 is not among the fetched presets, so the selection falls back to the blank entry
    // with data 0.
    QCOMPARE(pCombo->currentData().toInt(), 0);
}

void tst_PresetComboBox::choiceSurvivesReopening()
{
    m_window.reset(new QWidget);
    auto* pCombo = new PresetComboBox(MakeChnId(1, kDevice), m_window.get());
    // The owner's placeholder for the configured preset.
    pCombo->addItem(QStringLiteral("1[门口]"), 1);
    m_window->show();
    pCombo->showPopup();
    pCombo->hidePopup();
    // Number 1 sits at index 0 as the placeholder and at index 2 in the fetched list, so the
    // selection follows the preset number and not the position.
    QCOMPARE(pCombo->currentText(), QStringLiteral("1[门口]"));
    QCOMPARE(pCombo->currentData().toInt(), 1);

    // 12 is the last of the four entries, index 3; this is a choice from the fetched list, whereas
    // the one above came from the placeholder.
    pCombo->setCurrentIndex(pCombo->findData(12));
    pCombo->showPopup();
    pCombo->hidePopup();
    QCOMPARE(pCombo->currentData().toInt(), 12);
    QCOMPARE(pCombo->count(), 4);
}

void tst_PresetComboBox::failedCallLeavesBlankOnly()
{
    m_window.reset(new QWidget);
    auto* pCombo = new PresetComboBox(MakeChnId(1, kDevice), m_window.get());
    m_window->show();
    // Armed after construction and just before the popup, since opening is what makes the call.
    // The failure hits the first opening, and the second one gets through.
    svc_test::FailOperation("PtzGetPresetList", SVC_ERR_TIMEOUT, 1);
    pCombo->showPopup();
    QCOMPARE(itemTexts(*pCombo), QStringList{" "});
    pCombo->hidePopup();
    pCombo->showPopup();
    // An unsuccessful fetch is not kept as the final list: opening again asks anew and brings the
    // blank entry plus three presets.
    QCOMPARE(pCombo->count(), 4);
}

QTEST_MAIN(tst_PresetComboBox)
#include "tst_presetcombobox.moc"
