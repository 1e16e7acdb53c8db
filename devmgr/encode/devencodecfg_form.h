/*
 * Holds the pointers through which the dialog's code reaches its widgets. They start null and are
 * used in LoadOsdInfo, LoadEncodeInfo and the slots without a null test, so the form has to be
 * built before those run. The Encoding tab repeats one set of controls for three streams, while
 * the OSD tab pairs a table of rows with an area group for the selected row. Ui::CDevEncodeCfg
 * adds nothing but a name in the Ui namespace.
 */
#pragma once
// The form of the encoder channel dialog: every control by its object name,
// the sizes, slider ranges and static texts. No behaviour of its own.

#include <QCoreApplication>

// Forward declarations are enough for pointer members; a source file that calls into one of these
// widgets has to include its header itself, as the two tab files do.
class CColorCombox;
class CustomEdit;
class CustomLabel;
class CVideoWidget;
class QComboBox;
class QDialog;
class QFrame;
class QGroupBox;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;
class QWidget;
class WallCfgBaseInfo;
class WidgetTitle;

class Ui_CDevEncodeCfg
{
public:
    // Gives this class, which is no QObject, a static tr() whose context is CDevEncodeCfg, so its
    // texts are looked up under the same context as the kGops strings of the Encoding tab.
    Q_DECLARE_TR_FUNCTIONS(CDevEncodeCfg)

public:
    QVBoxLayout* verticalLayout = nullptr;
    WidgetTitle* widget = nullptr;
    QComboBox* oNvrChanlistcombo = nullptr;
    QTabWidget* tabWidget = nullptr;
    QWidget* oImageTab = nullptr;
    QWidget* oEncodeTab = nullptr;
    QWidget* oCustomerTab = nullptr;
    QWidget* oOsdTab = nullptr;

    // Image
    QWidget* layoutWidget1 = nullptr;
    QFrame* frame_image = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* oBrightnesslabel = nullptr;
    QLabel* oSaturationlabel = nullptr;
    QLabel* oContrastlabel = nullptr;
    QLabel* oSharpnesslabel = nullptr;
    QLabel* oReduction2Dlabel = nullptr;
    QLabel* oReduction3Dlabel = nullptr;
    QLabel* oImageRotationlabel = nullptr;
    QSlider* oBrightnessSlider = nullptr;
    QSlider* oSaturationSlider = nullptr;
    QSlider* oContrastSlider = nullptr;
    QSlider* oSharpnessSlider = nullptr;
    QSlider* oReduction2DSlider = nullptr;
    QSlider* oReduction3DSlider = nullptr;
    QComboBox* oMirrorCombox = nullptr;

    // Encoding: per stream (0 main, 1 sub, 2 third)
    QWidget* layoutWidget4 = nullptr;
    QWidget* layoutWidget2 = nullptr;
    QWidget* layoutWidget3 = nullptr;
    QWidget* layoutWidget = nullptr;
    // The sub and third groups stay hidden until InitEncodeForm meets a stream item of their type.
    // Folding changes their maximum height and leaves the controls inside with their values.
    QGroupBox* oMainGroup = nullptr;
    QGroupBox* oSubGroup = nullptr;
    QGroupBox* oThirdGroup = nullptr;
    QPushButton* oEncodeCfgBtn = nullptr;
    // The suffix is one above the stream index used in code: the _1 controls go with stream 0, the
    // _3 controls with stream 2. Choices are read from the item data, so the labels can be
    // translated freely.
    QComboBox *oEncodeFormCombo_1 = nullptr, *oEncodeFormCombo_2 = nullptr, *oEncodeFormCombo_3 = nullptr;
    QComboBox *oResolutionCombo_1 = nullptr, *oResolutionCombo_2 = nullptr, *oResolutionCombo_3 = nullptr;
    QComboBox *oFrameRateCombo_1 = nullptr, *oFrameRateCombo_2 = nullptr, *oFrameRateCombo_3 = nullptr;
    CustomEdit *oBitRatioEdit_1 = nullptr, *oBitRatioEdit_2 = nullptr, *oBitRatioEdit_3 = nullptr;
    QComboBox *oEncodeModeCombo_1 = nullptr, *oEncodeModeCombo_2 = nullptr, *oEncodeModeCombo_3 = nullptr;
    QSlider *oPicQualitySlider_1 = nullptr, *oPicQualitySlider_2 = nullptr, *oPicQualitySlider_3 = nullptr;
    CustomEdit *oIFrameGapEdit_1 = nullptr, *oIFrameGapEdit_2 = nullptr, *oIFrameGapEdit_3 = nullptr;
    QComboBox *oGopCombo_1 = nullptr, *oGopCombo_2 = nullptr, *oGopCombo_3 = nullptr;
    QSlider *oSmoothingSlider_1 = nullptr, *oSmoothingSlider_2 = nullptr, *oSmoothingSlider_3 = nullptr;
    QLabel *labelQpack = nullptr, *labelQpack2 = nullptr, *labelQpack3 = nullptr;
    QComboBox *oQpackCombo = nullptr, *oQpackCombo2 = nullptr, *oQpackCombo3 = nullptr;
    // Row labels (main / sub / third)
    QLabel *label_100 = nullptr, *label_111 = nullptr, *label_122 = nullptr;
    QLabel *label_103 = nullptr, *label_114 = nullptr, *label_125 = nullptr;
    QLabel *label_102 = nullptr, *label_113 = nullptr, *label_124 = nullptr;
    QLabel *label_104 = nullptr, *label_115 = nullptr, *label_126 = nullptr;
    QLabel *label_105 = nullptr, *label_116 = nullptr, *label_127 = nullptr;
    QLabel *label_101 = nullptr, *label_112 = nullptr, *label_123 = nullptr;
    QLabel *label_106 = nullptr, *label_119 = nullptr, *label_130 = nullptr;
    QLabel *label_107 = nullptr, *label_117 = nullptr, *label_128 = nullptr;
    QLabel *label_108 = nullptr, *label_118 = nullptr, *label_129 = nullptr;
    QLabel *label_109 = nullptr, *label_120 = nullptr, *label_131 = nullptr;
    QLabel *label_110 = nullptr, *label_121 = nullptr, *label_132 = nullptr;
    QLabel *labelGop = nullptr, *label = nullptr, *label_4 = nullptr;
    QLabel *labelSmoothing = nullptr, *label_3 = nullptr, *label_5 = nullptr;
    QLabel *label_7 = nullptr, *label_10 = nullptr, *label_12 = nullptr;
    QLabel *label_9 = nullptr, *label_11 = nullptr, *label_13 = nullptr;

    // Customer
    WallCfgBaseInfo* widget_2 = nullptr;

    // OSD
    QWidget* verticalLayoutWidget = nullptr;
    CVideoWidget* oLivePlayWidget = nullptr;
    QFrame* frame = nullptr;
    QFrame* frame_2 = nullptr;
    QWidget* layoutWidget5 = nullptr;
    QTableWidget* tableWidget = nullptr;
    // Shown once the selected row has an area and hidden when it has none. The position and
    // alignment in it belong to the area m_nCurArea, not to the row.
    QGroupBox* areaGroup = nullptr;
    QLabel* XLabel = nullptr;
    CustomEdit* XAxisEdit = nullptr;
    QLabel* YLabel = nullptr;
    CustomEdit* YAxisEdit = nullptr;
    QLabel* label_2 = nullptr;
    QComboBox* oAlignCombo = nullptr;
    QGroupBox* styleGroup = nullptr;
    CustomLabel* colorLabel = nullptr;
    CColorCombox* oColorCombo = nullptr;
    CustomLabel* label_14 = nullptr;
    QComboBox* oFontSizecombo = nullptr;
    QLabel* label_6 = nullptr;
    QComboBox* oDateFmtCombo = nullptr;
    QLabel* label_8 = nullptr;
    QComboBox* oTimeFmtCombo = nullptr;
    QGroupBox* oNvrChanelgroup = nullptr;
    QLabel* label_15 = nullptr;
    // A finished edit is sent to the channel only while oShowNameCbx is checked.
    QLineEdit* oNvrCamnameEdit = nullptr;
    QCheckBox* oShowNameCbx = nullptr;
    QCheckBox* oTimeCbx = nullptr;
    QCheckBox* oPeocountCbx = nullptr;

    void setupUi(QDialog* pDialog);
    void retranslateUi(QDialog* pDialog);
};

namespace Ui {
class CDevEncodeCfg : public Ui_CDevEncodeCfg
{
};
} // namespace Ui
