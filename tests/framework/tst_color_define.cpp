/*
 * Pins the named colour constants and the device kind sets to their expected values. Sampled
 * colours are compared through a data table, then kNamedColors is walked to show that its names
 * and addresses are distinct and that CLR_TRANSPARENT is the one entry that is not opaque. The
 * device kind table gives the expected membership of each listed number in three sets, and the set
 * sizes rule out members the table does not list.
 */
#include "framework/color_define.h"

#include <QSet>
#include <QtTest>

#include <cstring>

// QTest data columns carry their values as metatypes, and a pointer to a const QColor is not one
// until it is declared.
Q_DECLARE_METATYPE(const QColor*)

class tst_ColorDefine : public QObject
{
    Q_OBJECT
private slots:
    void values_data();
    void values();
    void allNamed();
    void alpha();
    void deviceKinds_data();
    void deviceKinds();
};

void tst_ColorDefine::values_data()
{
    // The column holds the constant's address, so the test reads the constant itself and not a
    // copy made for the table.
    QTest::addColumn<const QColor*>("color");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("CLR_ROW_SELECTED") << &CLR_ROW_SELECTED << QColor(0x5A, 0x70, 0x91, 255);
    QTest::newRow("CLR_ROW_TEXT_OFFLINE") << &CLR_ROW_TEXT_OFFLINE << QColor(0x66, 0x66, 0x66, 255);
    QTest::newRow("CLR_ROW_BUTTON_HOVER") << &CLR_ROW_BUTTON_HOVER << QColor(0x50, 0x98, 0xE0, 255);
    QTest::newRow("CLR_TREE_SELECTED") << &CLR_TREE_SELECTED << QColor(0x5A, 0x70, 0x91, 255);
    QTest::newRow("CLR_TASK_ROW_LIGHT") << &CLR_TASK_ROW_LIGHT << QColor(0xF0, 0xF0, 0xF0, 255);
    QTest::newRow("CLR_CAL_SELECTED") << &CLR_CAL_SELECTED << QColor(0xFF, 0x99, 0x33, 255);
    QTest::newRow("CLR_CAL_MARK2") << &CLR_CAL_MARK2 << QColor(0xBA, 0xD9, 0xFD, 255);
    QTest::newRow("CLR_WALL_TEXT") << &CLR_WALL_TEXT << QColor(0xA9, 0xBF, 0xD7, 255);
    QTest::newRow("CLR_WALL_HINT_BG") << &CLR_WALL_HINT_BG << QColor(0x23, 0x3F, 0x62, 255);
    QTest::newRow("CLR_PATROL_ROW") << &CLR_PATROL_ROW << QColor(0x24, 0x24, 0x24, 255);
    QTest::newRow("CLR_TIMETIP_BG") << &CLR_TIMETIP_BG << QColor(0xFF, 0xD4, 0x93, 255);
    QTest::newRow("CLR_TL_ROW_CURRENT_BORDER") << &CLR_TL_ROW_CURRENT_BORDER << QColor(0x08, 0x08, 0x08, 255);
    QTest::newRow("CLR_REC_TYPE10") << &CLR_REC_TYPE10 << QColor(0x7A, 0x5A, 0xE0, 255);
    QTest::newRow("CLR_TL_RANGE2_BORDER") << &CLR_TL_RANGE2_BORDER << QColor(0xFF, 0x66, 0x00, 255);
    QTest::newRow("CLR_MAP_VIEW_RECT") << &CLR_MAP_VIEW_RECT << QColor(0xF7, 0xFF, 0x57, 255);
    QTest::newRow("CLR_CHART_AXIS") << &CLR_CHART_AXIS << QColor(0x7F, 0x7F, 0x7F, 255);
    // The one row here with alpha 0. Its channels are those of black, so alpha alone tells it from
    // opaque black.
    QTest::newRow("CLR_TRANSPARENT") << &CLR_TRANSPARENT << QColor(0x00, 0x00, 0x00, 0);
    QTest::newRow("CLR_RTCHART_PLOT_BG") << &CLR_RTCHART_PLOT_BG << QColor(0x22, 0x22, 0x22, 255);
    QTest::newRow("CLR_RECITEM_HOVER_FRAME") << &CLR_RECITEM_HOVER_FRAME << QColor(0x81, 0xA2, 0xC9, 255);
    QTest::newRow("CLR_TAG_TEXT_SET") << &CLR_TAG_TEXT_SET << QColor(0xC9, 0xE2, 0xFE, 255);
    QTest::newRow("CLR_FILE_HEADER_TEXT") << &CLR_FILE_HEADER_TEXT << QColor(0x3F, 0x44, 0x47, 255);
    QTest::newRow("CLR_PLAN_PERIOD") << &CLR_PLAN_PERIOD << QColor(0x8A, 0xC9, 0xE5, 255);
    QTest::newRow("CLR_LAYOUT_GRID") << &CLR_LAYOUT_GRID << QColor(0x00, 0x6F, 0x00, 255);
    QTest::newRow("CLR_LAYOUT_SELECT") << &CLR_LAYOUT_SELECT << QColor(0x00, 0xFA, 0x00, 255);
    QTest::newRow("CLR_IMPORT_BG") << &CLR_IMPORT_BG << QColor(0x14, 0x15, 0x1B, 255);
    QTest::newRow("CLR_DISK_SEG3") << &CLR_DISK_SEG3 << QColor(0x00, 0xFF, 0x00, 255);
}

void tst_ColorDefine::values()
{
    QFETCH(const QColor*, color);
    QFETCH(QColor, expected);
    // rgba() packs alpha together with the three channels, so a wrong opacity fails here as well
    // as a wrong shade.
    QCOMPARE(color->rgba(), expected.rgba());
    // rgba() converts from other colour models, so a constant defined in HSV could pass the
    // comparison above; this check refuses it.
    QCOMPARE(color->spec(), QColor::Rgb);
}

void tst_ColorDefine::allNamed()
{
    QCOMPARE(kNamedColorCount, 100);
    // Sets drop duplicates: if two entries shared an address or a name, the matching set would end
    // below 100.
    QSet<const QColor*> setColors;
    QSet<QByteArray> setNames;
    for (const NamedColor& entry : kNamedColors) {
        QVERIFY(entry.pColor);
        QVERIFY2(QByteArray(entry.pszName).startsWith("CLR_"), entry.pszName);
        setColors.insert(entry.pColor);
        setNames.insert(entry.pszName);
    }
    // Equal values are still separate constants.
    QCOMPARE(setColors.size(), 100);
    QCOMPARE(setNames.size(), 100);
    QVERIFY(&CLR_ROW_SELECTED != &CLR_TREE_SELECTED);
    QCOMPARE(CLR_ROW_SELECTED, CLR_TREE_SELECTED);

    // The table pairs every name with its own constant.
    const auto find = [](const char* pszName) -> const QColor* {
        // Compares the text of the names, because equal literals need not share one address. A
        // name that is absent gives null, which fails the comparison with the constant's address.
        for (const NamedColor& entry : kNamedColors) {
            if (std::strcmp(entry.pszName, pszName) == 0)
                return entry.pColor;
        }
        return nullptr;
    };
    QCOMPARE(find("CLR_ROW_SELECTED"), &CLR_ROW_SELECTED);
    QCOMPARE(find("CLR_TRANSPARENT"), &CLR_TRANSPARENT);
    QCOMPARE(find("CLR_DISK_SEG3"), &CLR_DISK_SEG3);
}

void tst_ColorDefine::alpha()
{
    QCOMPARE(CLR_TRANSPARENT.alpha(), 0);
    // rgb() and qRgb() both report full opacity, so this line checks the colour channels alone;
    // alpha is checked just before.
    QCOMPARE(CLR_TRANSPARENT.rgb(), qRgb(0, 0, 0));
    for (const NamedColor& entry : kNamedColors) {
        // Skips by address and not by value, so another entry that happened to be transparent
        // would still fail.
        if (entry.pColor == &CLR_TRANSPARENT)
            continue;
        QVERIFY2(entry.pColor->alpha() == 255, entry.pszName);
    }
}

void tst_ColorDefine::deviceKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("inNoVms");
    QTest::addColumn<bool>("inAll");
    QTest::addColumn<bool>("inVideo");

    // The kinds from 1 to 8192 are single bits, but the sets are asked for the whole number and
    // not for a mask.
    QTest::newRow("1 recorder") << 1 << true << true << true;
    QTest::newRow("2 camera") << 2 << true << true << true;
    QTest::newRow("4 decoder") << 4 << true << true << false;
    QTest::newRow("8 decoder") << 8 << true << true << false;
    QTest::newRow("16 encoder") << 16 << true << true << true;
    // The one kind that separates the first two sets: 13 members without it, 14 with it.
    QTest::newRow("32 vms") << 32 << false << true << false;
    QTest::newRow("64") << 64 << true << true << false;
    QTest::newRow("128") << 128 << true << true << false;
    QTest::newRow("256") << 256 << true << true << true;
    QTest::newRow("512") << 512 << true << true << false;
    QTest::newRow("1024") << 1024 << true << true << true;
    QTest::newRow("2048") << 2048 << true << true << true;
    QTest::newRow("4096 alarm host") << 4096 << true << true << false;
    QTest::newRow("8192") << 8192 << true << true << false;
    // The next power of two after 8192 belongs to no set, and neither does 0.
    QTest::newRow("16384") << 16384 << false << false << false;
    QTest::newRow("0") << 0 << false << false << false;
    // These two are in the video set yet not in the set of all kinds, so the video set is not a
    // subset of the other.
    QTest::newRow("36868 cloud") << 36868 << false << false << true;
    QTest::newRow("36869 cloud") << 36869 << false << false << true;
}

void tst_ColorDefine::deviceKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, inNoVms);
    QFETCH(bool, inAll);
    QFETCH(bool, inVideo);
    QCOMPARE(DEV_KINDS_NO_VMS.contains(kind), inNoVms);
    QCOMPARE(DEV_KINDS_ALL.contains(kind), inAll);
    QCOMPARE(DEV_KINDS_VIDEO.contains(kind), inVideo);

    // The sizes equal the number of true cells in each column of the table: 13, 14 and 8. Together
    // with the membership checks they leave no room for an unlisted kind, so a kind added to a set
    // needs a row and a new size here.
    QCOMPARE(DEV_KINDS_NO_VMS.size(), 13);
    QCOMPARE(DEV_KINDS_ALL.size(), 14);
    QCOMPARE(DEV_KINDS_VIDEO.size(), 8);
}

QTEST_APPLESS_MAIN(tst_ColorDefine)
#include "tst_color_define.moc"
