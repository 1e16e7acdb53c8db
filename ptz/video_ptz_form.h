/*
 * Defines the nested struct that holds the panel's widget pointers, so that the sources working on
 * the controls, such as the preset and patrol code, share one definition that video_ptz.h only has
 * to declare.
 */
#pragma once
// The widgets of the PTZ panel's form, by their designer names.

#include "video_ptz.h"

class QLabel;
class QPushButton;
class QSlider;
class QWidget;

// A nested struct can be defined only once VideoPtz itself is complete, hence the include above.
// Pointers need no more than forward declarations; a source that calls into a widget includes its
// Qt header itself.
struct VideoPtz::Form
{
    QWidget* widgetHead = nullptr;
    QLabel* Name = nullptr;
    QPushButton* btnClose = nullptr;
    QWidget* ptzwidget = nullptr;
    QLabel* label_3 = nullptr;
    QWidget* widget_show = nullptr;
    QPushButton* btnShowPtz = nullptr;
    QWidget* ptzwidget_2 = nullptr;
    QWidget* widget_hide = nullptr;
    QPushButton* btnHidePtz = nullptr;
    QPushButton *btnNW, *btnN, *btnNE, *btnW, *btnE, *btnSW, *btnS, *btnSE, *btnStop;
    QPushButton *btnFocusPlus, *btnFocus, *btnFocusSub, *btnZoomPlus, *btnZoom, *btnZoomSub;
    QPushButton *btn3D, *btn3DOff;
    QLabel* label = nullptr;
    QPushButton *btnSpeedDe, *btnSpeedIn;
    QSlider* sldSpeed = nullptr;
    QLabel *label_2, *label_4;
    QPushButton *btnLightOff_2, *btnLightOn_2, *btnWiperOff_2, *btnWiperOn_2, *btnIROff_2, *btnIROn_2;
    QPushButton *btnHeatOff_2, *btnHeatOn_2, *btnSnowOff_2, *btnSnowOn_2;
    QPushButton *btnPreset, *btnPresetOff, *btnPatrol, *btnPatrolOff, *btnWatch;
    PresetComboBoxInPtz* cbxPreset = nullptr;
    PatrolComboBoxInPtz* cbxPatrol = nullptr;
    QPushButton *btnPatrolEdit, *btnAddPreset, *btnGotoPreset, *btnDelPreset;
    QPushButton *btnStartPatrol, *stopBtn, *btnRec, *stopRecordBtn, *btnAddPatrol, *btnDelPatrol;
};
