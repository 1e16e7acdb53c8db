/*
 * Builds the widget tree of the dialog in code and sets its visible texts. setupUi creates the
 * title, the channel combo and four tab pages, and calls buildStream once per stream with a
 * StreamRefs, whose references let that helper fill in the class's own pointer members. A later
 * loop slips the Q-Pack rows into the finished groups, so it depends on buildStream having run.
 * retranslateUi comes after all widgets and tabs exist, because it writes through their pointers
 * and addresses tabs by index. Combo boxes are left empty here, and the widgets end up under the
 * dialog, which deletes them with itself.
 */
#include "devencodecfg_form.h"

#include "framework/widget_title.h"
#include "videowidget.h"
#include "widgets/dialogs/wall_cfgbaseinfo.h"
#include "widgets/inputs/colorcombox.h"
#include "widgets/inputs/customedit.h"
#include "widgets/labels/customlabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Qt's default maximum size, so a maximum using it leaves that direction unlimited.
constexpr int kMax = QWIDGETSIZE_MAX;

// The label may grow wider than 120 pixels, but its height is held at 25 by an equal minimum and
// maximum, to match the 25 pixel controls beside it.
QLabel* rowLabel(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setMinimumSize(120, 25);
    l->setMaximumSize(kMax, 25);
    return l;
}

// Returns the same pointer with its own type, so a widget can be created, named, sized and
// assigned to a typed member in one expression. The size is final for layouts: they can move the
// widget but not stretch it.
template <class W>
W* fixed(W* w, const char* name, int width, int height)
{
    w->setObjectName(QLatin1String(name));
    w->setFixedSize(width, height);
    return w;
}

// The widgets passed in should already be children of the widget that box manages; Qt would
// otherwise move them there when addLayout takes the row. The third widget is optional and serves
// the range hints behind the edits.
QHBoxLayout* row(QVBoxLayout* box, QWidget* a, QWidget* b, QWidget* c = nullptr)
{
    auto* h = new QHBoxLayout;
    h->setSpacing(6);
    h->addWidget(a);
    h->addWidget(b);
    if (c)
        h->addWidget(c);
    box->addLayout(h);
    return h;
}

// Members of one stream group.
struct StreamRefs
{
    // These are references to pointers, because the members they stand for point to nothing yet
    // and buildStream has to assign them. The struct is filled by position: most entries are
    // QLabel pointers, so two swapped labels in a caller's list still compile and merely show up
    // with each other's text and place.
    QGroupBox*& group;
    QComboBox*& format;
    QComboBox*& resolution;
    QComboBox*& frameRate;
    CustomEdit*& bitRate;
    QComboBox*& mode;
    QSlider*& quality;
    CustomEdit*& iFrame;
    QComboBox*& gop;
    QSlider*& smoothing;
    // buildStream leaves this reference and the next one alone. The Q-Pack label and combo are
    // created by the loop in setupUi that runs after the three groups are built.
    QLabel*& qpackLabel;
    QComboBox*& qpack;
    QLabel*& lFormat;
    QLabel*& lResolution;
    QLabel*& lFrameRate;
    QLabel*& lBitRate;
    QLabel*& lBitRateHint;
    QLabel*& lMode;
    QLabel*& lQuality;
    QLabel*& lQualityLeft;
    QLabel*& lQualityRight;
    QLabel*& lIFrame;
    QLabel*& lIFrameHint;
    QLabel*& lGop;
    QLabel*& lSmoothing;
    QLabel*& lSmoothLeft;
    QLabel*& lSmoothRight;
    // Object names in the order buildStream indexes them, which is not the order of the references
    // above. For example 12 is the quality label, 13 and 14 are its two legends and 15 is its
    // slider. The smoothing slider has no entry and gets its name in setupUi.
    const char* names[24];
};

QSlider* streamSlider(QWidget* parent, const char* name)
{
    auto* s = fixed(new QSlider(Qt::Horizontal, parent), name, 160, 25);
    // The range 1 to 9 maps onto itself under the dialog's ConvertQuality (10 - value): 1 becomes
    // 9, 5 stays 5, 9 becomes 1. Another range would need another formula there.
    s->setRange(1, 9);
    // Qt's default page step is 10, which would jump across the whole range at once.
    s->setPageStep(1);
    return s;
}

// Fills one stream column: a container at a fixed place on the page, the group box inside it, then
// one row per setting from top to bottom. Pointers are returned through container and the
// references in r, so r can be passed by value. smoothSpacer is the preferred width of the gap
// between the two smoothing legends, which may still grow.
void buildStream(QWidget* page, QWidget*& container, const char* containerName, int x, StreamRefs r, bool checkable,
                 int smoothSpacer)
{
    container = new QWidget(page);
    container->setObjectName(QLatin1String(containerName));
    // The page has no layout of its own, so the column keeps this place and size when the dialog
    // is resized.
    container->setGeometry(x, 11, 310, 436);
    auto* outer = new QVBoxLayout(container);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(6);
    r.group = new QGroupBox(container);
    r.group->setObjectName(QLatin1String(r.names[0]));
    // The sub and third stream pass true, the main stream false. Unchecking a checkable group box
    // disables the controls inside it, so the check mark in the title acts as the switch for the
    // whole group.
    r.group->setCheckable(checkable);
    if (checkable)
        r.group->setChecked(true);
    outer->addWidget(r.group);
    outer->addItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* box = new QVBoxLayout(r.group);
    // The margins leave 310 - 11 - 11 = 288 pixels before the group's own frame is taken off. A
    // row needs 120 for the label, 6 for spacing and 160 for the control, 286 in all, so there is
    // no room for wider controls without widening the column.
    box->setContentsMargins(11, 11, 11, 11);
    box->setSpacing(6);
    QWidget* g = r.group;

    r.lFormat = rowLabel(g, r.names[1]);
    r.format = fixed(new QComboBox(g), r.names[2], 160, 25);
    row(box, r.lFormat, r.format);
    r.lResolution = rowLabel(g, r.names[3]);
    r.resolution = fixed(new QComboBox(g), r.names[4], 160, 25);
    row(box, r.lResolution, r.resolution);
    r.lFrameRate = rowLabel(g, r.names[5]);
    r.frameRate = fixed(new QComboBox(g), r.names[6], 160, 25);
    row(box, r.lFrameRate, r.frameRate);
    r.lBitRate = rowLabel(g, r.names[7]);
    r.bitRate = fixed(new CustomEdit(g), r.names[8], 60, 25);
    // The edit, the spacing and the hint take 60 + 6 + 90 = 156 pixels and so fit the 160 of a
    // combo. The hint is plain text: it puts no limit on the edit, and retranslateUi does not
    // touch it, so a changed range has to be edited here too.
    r.lBitRateHint = fixed(new QLabel(QStringLiteral("[128 ~ 16384]"), g), r.names[9], 90, 25);
    row(box, r.lBitRate, r.bitRate, r.lBitRateHint);
    r.lMode = rowLabel(g, r.names[10]);
    r.mode = fixed(new QComboBox(g), r.names[11], 160, 25);
    row(box, r.lMode, r.mode);

    auto* qGrid = new QGridLayout;
    qGrid->setSpacing(6);
    auto* qLegend = new QHBoxLayout;
    r.lQualityLeft = new QLabel(g);
    r.lQualityLeft->setObjectName(QLatin1String(r.names[13]));
    r.lQualityLeft->setMaximumHeight(25);
    r.lQualityRight = new QLabel(g);
    r.lQualityRight->setObjectName(QLatin1String(r.names[14]));
    r.lQualityRight->setMaximumHeight(25);
    qLegend->addWidget(r.lQualityLeft);
    qLegend->addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    qLegend->addWidget(r.lQualityRight);
    // The legends go in row 0 of column 1 and the slider in row 1 of the same column, so the two
    // words stand above the ends of the slider and not above the label.
    qGrid->addLayout(qLegend, 0, 1);
    r.lQuality = rowLabel(g, r.names[12]);
    r.quality = streamSlider(g, r.names[15]);
    qGrid->addWidget(r.lQuality, 1, 0);
    qGrid->addWidget(r.quality, 1, 1);
    box->addLayout(qGrid);

    r.lIFrame = rowLabel(g, r.names[16]);
    r.iFrame = fixed(new CustomEdit(g), r.names[17], 60, 25);
    r.lIFrameHint = fixed(new QLabel(QStringLiteral("[10 ~ 250]"), g), r.names[18], 90, 25);
    row(box, r.lIFrame, r.iFrame, r.lIFrameHint);
    r.lGop = rowLabel(g, r.names[19]);
    r.gop = fixed(new QComboBox(g), r.names[20], 160, 25);
    row(box, r.lGop, r.gop);

    auto* sGrid = new QGridLayout;
    sGrid->setSpacing(6);
    auto* sLegend = new QHBoxLayout;
    r.lSmoothLeft = new QLabel(g);
    r.lSmoothLeft->setObjectName(QLatin1String(r.names[22] == nullptr ? "" : r.names[22]));
    r.lSmoothRight = new QLabel(g);
    r.lSmoothRight->setObjectName(QLatin1String(r.names[23]));
    sLegend->addWidget(r.lSmoothLeft);
    sLegend->addItem(new QSpacerItem(smoothSpacer, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    sLegend->addWidget(r.lSmoothRight);
    sGrid->addLayout(sLegend, 0, 1);
    r.lSmoothing = rowLabel(g, r.names[21]);
    // Set up by hand with the same size, range and page step as streamSlider, because there is no
    // object name to pass at this point. A change to the stream sliders' range has to be made in
    // both places if they are to stay alike.
    r.smoothing = new QSlider(Qt::Horizontal, g);
    r.smoothing->setFixedSize(160, 25);
    r.smoothing->setRange(1, 9);
    r.smoothing->setPageStep(1);
    sGrid->addWidget(r.lSmoothing, 1, 0);
    sGrid->addWidget(r.smoothing, 1, 1);
    box->addLayout(sGrid);
    // This spacer has to stay the last item of the group: the Q-Pack loop in setupUi inserts its
    // row just before the last item.
    box->addItem(new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QSlider* imageSlider(QWidget* parent, const char* name)
{
    auto* s = fixed(new QSlider(Qt::Horizontal, parent), name, 200, 25);
    s->setRange(0, 255);
    // With a single step of 0 the arrow keys do not change the value. Page Up and Page Down move
    // it by 1.
    s->setSingleStep(0);
    s->setPageStep(1);
    return s;
}

} // namespace

// Call it once, on a dialog that has no layout yet. The order inside matters: pages first, then
// texts, then the choice of tab, and the connection by name last.
void Ui_CDevEncodeCfg::setupUi(QDialog* pDialog)
{
    if (pDialog->objectName().isEmpty())
        pDialog->setObjectName(QStringLiteral("CDevEncodeCfg"));
    pDialog->resize(965, 655);
    // The minimum width equals the starting width because the pages place their parts at fixed
    // coordinates: the third stream's column ends at 644 + 310 = 954. Only the height may shrink,
    // from 655 to 580.
    pDialog->setMinimumSize(965, 580);
    pDialog->setSizeGripEnabled(false);
    QFont font;
    font.setFamily(QStringLiteral("微软雅黑"));
    pDialog->setFont(font);

    verticalLayout = new QVBoxLayout(pDialog);
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(1, 1, 1, 1);
    widget = new WidgetTitle(pDialog);
    widget->setObjectName(QStringLiteral("widget"));
    verticalLayout->addWidget(widget);
    oNvrChanlistcombo = new QComboBox(pDialog);
    oNvrChanlistcombo->setObjectName(QStringLiteral("oNvrChanlistcombo"));
    // Equal minimum and maximum fix the width at 260, while the height stays free.
    oNvrChanlistcombo->setMinimumSize(260, 0);
    oNvrChanlistcombo->setMaximumSize(260, kMax);
    verticalLayout->addWidget(oNvrChanlistcombo);

    tabWidget = new QTabWidget(pDialog);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));

    // Image page
    oImageTab = new QWidget();
    oImageTab->setObjectName(QStringLiteral("oImageTab"));
    layoutWidget1 = new QWidget(oImageTab);
    layoutWidget1->setObjectName(QStringLiteral("layoutWidget1"));
    layoutWidget1->setGeometry(9, 9, 368, 500);
    auto* imageBox = new QVBoxLayout(layoutWidget1);
    imageBox->setContentsMargins(0, 0, 0, 0);
    // The same size as oLivePlayWidget on the OSD page, 366 by 206.
    frame_image = fixed(new QFrame(layoutWidget1), "frame_image", 366, 206);
    imageBox->addWidget(frame_image);
    groupBox = new QGroupBox(layoutWidget1);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    imageBox->addWidget(groupBox);
    imageBox->addItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* enh = new QVBoxLayout(groupBox);
    enh->setContentsMargins(11, 11, 11, 11);
    // One row per slider, top to bottom.
    struct ImageRow
    {
        QLabel*& l;
        QSlider*& s;
        const char* ln;
        const char* sn;
    };
    // Each entry holds references to the members, so copying it into r still assigns the real
    // pointers. A further slider takes one more entry here plus its text in retranslateUi.
    for (ImageRow r : {ImageRow{oBrightnesslabel, oBrightnessSlider, "oBrightnesslabel", "oBrightnessSlider"},
                       ImageRow{oSaturationlabel, oSaturationSlider, "oSaturationlabel", "oSaturationSlider"},
                       ImageRow{oContrastlabel, oContrastSlider, "oContrastlabel", "oContrastSlider"},
                       ImageRow{oSharpnesslabel, oSharpnessSlider, "oSharpnesslabel", "oSharpnessSlider"},
                       ImageRow{oReduction2Dlabel, oReduction2DSlider, "oReduction2Dlabel", "oReduction2DSlider"},
                       ImageRow{oReduction3Dlabel, oReduction3DSlider, "oReduction3Dlabel", "oReduction3DSlider"}}) {
        r.l = rowLabel(groupBox, r.ln);
        r.s = imageSlider(groupBox, r.sn);
        row(enh, r.l, r.s);
    }
    oImageRotationlabel = rowLabel(groupBox, "oImageRotationlabel");
    oMirrorCombox = fixed(new QComboBox(groupBox), "oMirrorCombox", 200, 25);
    oMirrorCombox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row(enh, oImageRotationlabel, oMirrorCombox);
    // The page was created without a parent and belongs to the tab widget from here on. The calls
    // to addTab fix the indexes 0 image, 1 encoding, 2 customer and 3 OSD, which retranslateUi
    // uses to set the titles left empty here.
    tabWidget->addTab(oImageTab, QString());

    // Encoding page: sub, third, main, then the Save row.
    oEncodeTab = new QWidget();
    oEncodeTab->setObjectName(QStringLiteral("oEncodeTab"));
    // The x values decide what is seen, not the order of the calls: main spans 11 to 321, sub 328
    // to 638, third 644 to 954. The order of creation does set Qt's default Tab key order, so the
    // focus visits sub, third and main, then the three Q-Pack combos, then the Save button.
    buildStream(oEncodeTab, layoutWidget2, "layoutWidget2", 328,
                StreamRefs{oSubGroup, oEncodeFormCombo_2, oResolutionCombo_2, oFrameRateCombo_2, oBitRatioEdit_2,
                           oEncodeModeCombo_2, oPicQualitySlider_2, oIFrameGapEdit_2, oGopCombo_2, oSmoothingSlider_2,
                           labelQpack2, oQpackCombo2, label_111, label_114, label_113, label_115, label_116,
                           label_112, label_119, label_117, label_118, label_120, label_121, label, label_3, label_10,
                           label_11,
                           {"oSubGroup", "label_111", "oEncodeFormCombo_2", "label_114", "oResolutionCombo_2",
                            "label_113", "oFrameRateCombo_2", "label_115", "oBitRatioEdit_2", "label_116",
                            "label_112", "oEncodeModeCombo_2", "label_119", "label_117", "label_118",
                            "oPicQualitySlider_2", "label_120", "oIFrameGapEdit_2", "label_121", "label",
                            "oGopCombo_2", "label_3", "label_10", "label_11"}},
                true, 40);
    buildStream(oEncodeTab, layoutWidget3, "layoutWidget3", 644,
                StreamRefs{oThirdGroup, oEncodeFormCombo_3, oResolutionCombo_3, oFrameRateCombo_3, oBitRatioEdit_3,
                           oEncodeModeCombo_3, oPicQualitySlider_3, oIFrameGapEdit_3, oGopCombo_3, oSmoothingSlider_3,
                           labelQpack3, oQpackCombo3, label_122, label_125, label_124, label_126, label_127,
                           label_123, label_130, label_128, label_129, label_131, label_132, label_4, label_5,
                           label_12, label_13,
                           {"oThirdGroup", "label_122", "oEncodeFormCombo_3", "label_125", "oResolutionCombo_3",
                            "label_124", "oFrameRateCombo_3", "label_126", "oBitRatioEdit_3", "label_127",
                            "label_123", "oEncodeModeCombo_3", "label_130", "label_128", "label_129",
                            "oPicQualitySlider_3", "label_131", "oIFrameGapEdit_3", "label_132", "label_4",
                            "oGopCombo_3", "label_5", "label_12", "label_13"}},
                true, 40);
    oThirdGroup->setMaximumWidth(310);
    // Not checkable, so the main stream has no switch, unlike the other two groups.
    buildStream(oEncodeTab, layoutWidget4, "layoutWidget4", 11,
                StreamRefs{oMainGroup, oEncodeFormCombo_1, oResolutionCombo_1, oFrameRateCombo_1, oBitRatioEdit_1,
                           oEncodeModeCombo_1, oPicQualitySlider_1, oIFrameGapEdit_1, oGopCombo_1, oSmoothingSlider_1,
                           labelQpack, oQpackCombo, label_100, label_103, label_102, label_104, label_105,
                           label_101, label_106, label_107, label_108, label_109, label_110, labelGop,
                           labelSmoothing, label_7, label_9,
                           {"oMainGroup", "label_100", "oEncodeFormCombo_1", "label_103", "oResolutionCombo_1",
                            "label_102", "oFrameRateCombo_1", "label_104", "oBitRatioEdit_1", "label_105",
                            "label_101", "oEncodeModeCombo_1", "label_106", "label_107", "label_108",
                            "oPicQualitySlider_1", "label_109", "oIFrameGapEdit_1", "label_110", "labelGop",
                            "oGopCombo_1", "labelSmoothing", "label_7", "label_9"}},
                false, 18);
    // Q-Pack rows, last in each group (above its closing spacer).
    struct Qp
    {
        // The group is held by value because buildStream has already created it. The label and
        // combo are references because the loop below still has to assign them.
        QGroupBox* g;
        QLabel*& l;
        QComboBox*& c;
        const char* ln;
        const char* cn;
    };
    for (Qp q : {Qp{oMainGroup, labelQpack, oQpackCombo, "labelQpack", "oQpackCombo"},
                 Qp{oSubGroup, labelQpack2, oQpackCombo2, "labelQpack2", "oQpackCombo2"},
                 Qp{oThirdGroup, labelQpack3, oQpackCombo3, "labelQpack3", "oQpackCombo3"}}) {
        // The cast relies on buildStream having given each group a QVBoxLayout. It is not checked
        // at run time, so changing the layout type there means changing it here.
        auto* box = static_cast<QVBoxLayout*>(q.g->layout());
        q.l = rowLabel(q.g, q.ln);
        q.c = fixed(new QComboBox(q.g), q.cn, 160, 25);
        auto* h = new QHBoxLayout;
        h->addWidget(q.l);
        h->addWidget(q.c);
        // The group's layout holds 10 items at this point: nine rows and the closing spacer. Index
        // 10 - 1 = 9 puts the Q-Pack row after smoothing and pushes the spacer to 10.
        box->insertLayout(box->count() - 1, h);
    }
    // buildStream creates these sliders without an object name, so they get it here, chosen by
    // comparing the pointer.
    for (QSlider* s : {oSmoothingSlider_1, oSmoothingSlider_2, oSmoothingSlider_3})
        s->setObjectName(s == oSmoothingSlider_1 ? QStringLiteral("oSmoothingSlider_1")
                                                 : s == oSmoothingSlider_2 ? QStringLiteral("oSmoothingSlider_2")
                                                                           : QStringLiteral("oSmoothingSlider_3"));
    layoutWidget = new QWidget(oEncodeTab);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    // Tall enough for a button of the application style (26 pixels).
    layoutWidget->setGeometry(790, 448, 123, 30);
    auto* saveRow = new QHBoxLayout(layoutWidget);
    saveRow->setContentsMargins(0, 0, 0, 0);
    // Takes the spare width, so the button sits at the right end of the row.
    saveRow->addItem(new QSpacerItem(0, 20, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    oEncodeCfgBtn = new QPushButton(layoutWidget);
    // This name is part of the wiring: connectSlotsByName matches it with the slot
    // on_oEncodeCfgBtn_clicked. If either is renamed alone, the button does nothing and the
    // compiler does not notice.
    oEncodeCfgBtn->setObjectName(QStringLiteral("oEncodeCfgBtn"));
    oEncodeCfgBtn->setMinimumSize(75, 23);
    oEncodeCfgBtn->setMaximumSize(kMax, 30);
    saveRow->addWidget(oEncodeCfgBtn);
    tabWidget->addTab(oEncodeTab, QString());

    // Customer page
    oCustomerTab = new QWidget();
    oCustomerTab->setObjectName(QStringLiteral("oCustomerTab"));
    auto* custGrid = new QGridLayout(oCustomerTab);
    custGrid->setSpacing(0);
    custGrid->setContentsMargins(0, 0, 0, 0);
    widget_2 = new WallCfgBaseInfo(oCustomerTab);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    custGrid->addWidget(widget_2, 0, 0);
    tabWidget->addTab(oCustomerTab, QString());

    // OSD page
    oOsdTab = new QWidget();
    oOsdTab->setObjectName(QStringLiteral("oOsdTab"));
    verticalLayoutWidget = new QWidget(oOsdTab);
    verticalLayoutWidget->setObjectName(QStringLiteral("verticalLayoutWidget"));
    verticalLayoutWidget->setGeometry(0, 0, 376, 216);
    auto* liveBox = new QVBoxLayout(verticalLayoutWidget);
    // Margins only at the left and top: the live picture ends at 9 + 366 = 375, which is the x
    // where frame_2 begins.
    liveBox->setContentsMargins(9, 9, 0, 0);
    oLivePlayWidget = fixed(new CVideoWidget(verticalLayoutWidget), "oLivePlayWidget", 366, 206);
    liveBox->addWidget(oLivePlayWidget);
    // A child of the live widget that covers it exactly. No layout manages it, so its geometry has
    // to be changed by hand together with the size of oLivePlayWidget.
    frame = new QFrame(oLivePlayWidget);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(0, 0, 366, 206);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Raised);
    // Mouse events pass through the frame and its children to the live widget below. Without this
    // the frame would take them, as it covers the whole picture.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);

    frame_2 = new QFrame(oOsdTab);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    frame_2->setGeometry(375, 0, 571, 561);
    frame_2->setFrameShape(QFrame::NoFrame);
    frame_2->setFrameShadow(QFrame::Raised);
    layoutWidget5 = new QWidget(frame_2);
    layoutWidget5->setObjectName(QStringLiteral("layoutWidget5"));
    layoutWidget5->setGeometry(15, 9, 551, 556);
    auto* osdBox = new QVBoxLayout(layoutWidget5);
    osdBox->setContentsMargins(0, 0, 0, 0);
    tableWidget = new QTableWidget(layoutWidget5);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setMinimumSize(0, 206);
    // The height is fixed at 206, the same as the live picture to the left.
    tableWidget->setMaximumSize(kMax, 206);
    tableWidget->setFocusPolicy(Qt::StrongFocus);
    tableWidget->setLineWidth(1);
    // A click on any cell selects its whole row.
    tableWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableWidget->setShowGrid(false);
    tableWidget->setCornerButtonEnabled(false);
    tableWidget->horizontalHeader()->setHighlightSections(false);
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    tableWidget->verticalHeader()->setVisible(false);
    osdBox->addWidget(tableWidget);

    auto* areaRow = new QHBoxLayout;
    areaGroup = new QGroupBox(layoutWidget5);
    areaGroup->setObjectName(QStringLiteral("areaGroup"));
    areaGroup->setMinimumSize(259, 0);
    areaGroup->setMaximumSize(259, kMax);
    // A click on an empty spot of the group takes the focus out of the field being edited. The
    // same holds for styleGroup below. A QLineEdit such as oNvrCamnameEdit emits editingFinished
    // when it loses the focus, so such a click also ends the input.
    areaGroup->setFocusPolicy(Qt::ClickFocus);
    auto* areaForm = new QFormLayout(areaGroup);
    areaForm->setHorizontalSpacing(12);
    areaForm->setVerticalSpacing(12);
    XLabel = new QLabel(areaGroup);
    XLabel->setObjectName(QStringLiteral("XLabel"));
    XAxisEdit = fixed(new CustomEdit(areaGroup), "XAxisEdit", 80, 20);
    // The coordinate edits take the focus by mouse click but are skipped by the Tab key.
    XAxisEdit->setFocusPolicy(Qt::ClickFocus);
    areaForm->addRow(XLabel, XAxisEdit);
    YLabel = new QLabel(areaGroup);
    YLabel->setObjectName(QStringLiteral("YLabel"));
    YAxisEdit = fixed(new CustomEdit(areaGroup), "YAxisEdit", 80, 20);
    YAxisEdit->setFocusPolicy(Qt::ClickFocus);
    areaForm->addRow(YLabel, YAxisEdit);
    label_2 = new QLabel(areaGroup);
    label_2->setObjectName(QStringLiteral("label_2"));
    oAlignCombo = fixed(new QComboBox(areaGroup), "oAlignCombo", 80, 25);
    areaForm->addRow(label_2, oAlignCombo);
    areaRow->addWidget(areaGroup);
    areaRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    osdBox->addLayout(areaRow);

    auto* styleRow = new QHBoxLayout;
    styleGroup = fixed(new QGroupBox(layoutWidget5), "styleGroup", 259, 200);
    styleGroup->setFocusPolicy(Qt::ClickFocus);
    auto* styleForm = new QFormLayout(styleGroup);
    colorLabel = new CustomLabel(styleGroup);
    colorLabel->setObjectName(QStringLiteral("colorLabel"));
    oColorCombo = fixed(new CColorCombox(styleGroup), "oColorCombo", 160, 25);
    styleForm->addRow(colorLabel, oColorCombo);
    label_14 = new CustomLabel(styleGroup);
    label_14->setObjectName(QStringLiteral("label_14"));
    oFontSizecombo = fixed(new QComboBox(styleGroup), "oFontSizecombo", 160, 25);
    styleForm->addRow(label_14, oFontSizecombo);
    label_6 = new QLabel(styleGroup);
    label_6->setObjectName(QStringLiteral("label_6"));
    oDateFmtCombo = fixed(new QComboBox(styleGroup), "oDateFmtCombo", 160, 25);
    styleForm->addRow(label_6, oDateFmtCombo);
    label_8 = new QLabel(styleGroup);
    label_8->setObjectName(QStringLiteral("label_8"));
    oTimeFmtCombo = fixed(new QComboBox(styleGroup), "oTimeFmtCombo", 160, 25);
    styleForm->addRow(label_8, oTimeFmtCombo);
    styleRow->addWidget(styleGroup);

    oNvrChanelgroup = new QGroupBox(layoutWidget5);
    oNvrChanelgroup->setObjectName(QStringLiteral("oNvrChanelgroup"));
    oNvrChanelgroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    oNvrChanelgroup->setMinimumSize(250, 118);
    oNvrChanelgroup->setMaximumSize(259, 110);
    auto* nameForm = new QFormLayout(oNvrChanelgroup);
    nameForm->setVerticalSpacing(6);
    label_15 = new QLabel(oNvrChanelgroup);
    label_15->setObjectName(QStringLiteral("label_15"));
    label_15->setMinimumHeight(25);
    oNvrCamnameEdit = fixed(new QLineEdit(oNvrChanelgroup), "oNvrCamnameEdit", 140, 25);
    nameForm->addRow(label_15, oNvrCamnameEdit);
    oShowNameCbx = new QCheckBox(oNvrChanelgroup);
    oShowNameCbx->setObjectName(QStringLiteral("oShowNameCbx"));
    oShowNameCbx->setFixedHeight(25);
    // A single widget passed to addRow spans both columns of the form.
    nameForm->addRow(oShowNameCbx);
    oTimeCbx = new QCheckBox(oNvrChanelgroup);
    oTimeCbx->setObjectName(QStringLiteral("oTimeCbx"));
    oTimeCbx->setFixedHeight(25);
    // The row number is fixed: the name is row 0, the check box above is row 1, so this is row 2.
    // It fills just the label column, unlike its neighbours. A row added further up would need
    // this number raised, or the cell would already be taken.
    nameForm->setWidget(2, QFormLayout::LabelRole, oTimeCbx);
    oPeocountCbx = new QCheckBox(oNvrChanelgroup);
    oPeocountCbx->setObjectName(QStringLiteral("oPeocountCbx"));
    oPeocountCbx->setFixedHeight(25);
    nameForm->addRow(oPeocountCbx);
    styleRow->addWidget(oNvrChanelgroup);
    styleRow->addItem(new QSpacerItem(13, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    osdBox->addLayout(styleRow);
    osdBox->addItem(new QSpacerItem(20, 17, QSizePolicy::Minimum, QSizePolicy::Expanding));
    tabWidget->addTab(oOsdTab, QString());

    verticalLayout->addWidget(tabWidget);
    retranslateUi(pDialog);
    // Opens on the OSD page. The index is valid only after all four addTab calls.
    tabWidget->setCurrentIndex(3);
    // Finds children by object name, so it has to run after the names are set. Among the slots
    // CDevEncodeCfg declares, on_oEncodeCfgBtn_clicked is the one that fits the pattern.
    // Connecting the same signal and slot again by hand would run it twice per click.
    QMetaObject::connectSlotsByName(pDialog);
}

// Sets texts only and creates nothing, so it can be called again after a change of language. It
// needs every widget and tab from setupUi to exist.
void Ui_CDevEncodeCfg::retranslateUi(QDialog* pDialog)
{
    pDialog->setWindowTitle(tr("Configuration"));
    // Titles go by tab index, so moving or inserting a page in setupUi means renumbering these
    // four lines.
    tabWidget->setTabText(0, tr("Image"));
    tabWidget->setTabText(1, tr("Encoding"));
    tabWidget->setTabText(2, tr("Customer"));
    tabWidget->setTabText(3, tr("OSD"));
    groupBox->setTitle(tr("Image Enhancement"));
    oBrightnesslabel->setText(tr("Brightness"));
    oSaturationlabel->setText(tr("Saturation"));
    oContrastlabel->setText(tr("Contrast"));
    oSharpnesslabel->setText(tr("Sharpness"));
    oReduction2Dlabel->setText(tr("2D Noise Reduction"));
    oReduction3Dlabel->setText(tr("3D Noise Reduction"));
    oImageRotationlabel->setText(tr("Image Rotation"));
    oMainGroup->setTitle(tr("Main Stream"));
    oSubGroup->setTitle(tr("Enable Sub Stream"));
    oThirdGroup->setTitle(tr("Enable Third Stream"));
    // Each of these loops lists its labels in the order main, sub, third.
    for (QLabel* l : {label_100, label_111, label_122})
        l->setText(tr("Compression"));
    for (QLabel* l : {label_103, label_114, label_125})
        l->setText(tr("Resolution"));
    for (QLabel* l : {label_102, label_113, label_124})
        l->setText(tr("Frame Rate(fps)"));
    for (QLabel* l : {label_104, label_115, label_126})
        l->setText(tr("Bit Rate(Kbps)"));
    for (QLabel* l : {label_101, label_112, label_123})
        l->setText(tr("Bitrate Type"));
    // The label numbers of sub and third differ by 11 throughout, but main breaks the pattern in
    // the quality block: 106 goes with 119 and 130, 107 with 117 and 128. Take the pairs from the
    // StreamRefs lists in setupUi, not from the numbers.
    for (QLabel* l : {label_106, label_119, label_130})
        l->setText(tr("Image Quality"));
    // Legend of the low end of the quality slider, value 1. The next loop labels the high end,
    // value 9.
    for (QLabel* l : {label_107, label_117, label_128})
        l->setText(tr("Quality"));
    for (QLabel* l : {label_108, label_118, label_129})
        l->setText(tr("Bit Rate"));
    for (QLabel* l : {label_109, label_120, label_131})
        l->setText(tr("I Frame Interval"));
    for (QLabel* l : {labelGop, label, label_4})
        l->setText(tr("GOP"));
    for (QLabel* l : {labelSmoothing, label_3, label_5})
        l->setText(tr("Smoothing"));
    // Low smoothing values stand on the left for a clear picture, high ones on the right for a
    // smooth one.
    for (QLabel* l : {label_7, label_10, label_12})
        l->setText(tr("Clear"));
    for (QLabel* l : {label_9, label_11, label_13})
        l->setText(tr("Smooth"));
    for (QLabel* l : {labelQpack, labelQpack2, labelQpack3})
        l->setText(tr("Q-Pack"));
    oEncodeCfgBtn->setText(tr("Save"));
    areaGroup->setTitle(tr("Overlay Area"));
    XLabel->setText(tr("X"));
    YLabel->setText(tr("Y"));
    label_2->setText(tr("Align"));
    styleGroup->setTitle(tr("Display Style"));
    colorLabel->setText(tr("Color"));
    label_14->setText(tr("Font Size"));
    label_6->setText(tr("Date Format"));
    label_8->setText(tr("Time Format"));
    // The group box is left without a caption and serves as a plain frame around the name and the
    // check boxes.
    oNvrChanelgroup->setTitle(QString());
    label_15->setText(tr("Camera Name"));
    oShowNameCbx->setText(tr("Show Name"));
    oTimeCbx->setText(tr("Show Time"));
    oPeocountCbx->setText(tr("Count People"));
}
