/*
 * Builds and runs the PTZ panel. BuildForm creates the widgets and links the on_ slots by name;
 * the constructor then renames, masks and hides parts of them. SetChannel binds a camera, a pane
 * and a video window, and until then the channel is -1. A press sends a movement command and the
 * release sends the matching stop, both through SendPtzCommand, which shows failures as notices.
 * The 3D state is read back from the service for the bound window rather than stored here. Closing
 * and resizing reach the owner by signal and by the Notify callbacks.
 */
#include "video_ptz.h"
#include "widgets/pictures/picture_decode.h"
#include "video_ptz_form.h"

#include "live_addpreset.h"
#include "live_patrolroute.h"
#include "live_watchdlg.h"
#include "patrolcombobox_inptz.h"
#include "presetcombobox_inptz.h"
#include "ptz_notice.h"

#include "framework/mymessagbox.h"
#include "framework/user_rights.h"
#include "svc/servicemanager.h"
#include "svc/video/beans_video.h"
#include "framework/ptz_offer.h"

#include <QBitmap>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QStandardItemModel>
#include <QVBoxLayout>


namespace {

// An empty geo is passed for buttons that a layout places later. NoFocus keeps a click from taking
// the keyboard focus. The object name matters beyond styling, because connectSlotsByName matches
// slots against it.
QPushButton* ptzButton(QWidget* parent, const char* name, const QRect& geo, const QString& tip = QString())
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geo);
    b->setFocusPolicy(Qt::NoFocus);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

QLabel* ptzSeparator(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFixedHeight(2);
    return l;
}

} // namespace

// Puts widgets at fixed pixel positions inside the blocks of a vertical layout: title, main block,
// show bar, extra block, hide bar. It has to run before anything else touches ui. The widgets
// belong to their Qt parents; ui only points at them.
void VideoPtz::BuildForm()
{
    ui = new Form;
    Form& f = *ui;
    setObjectName(QStringLiteral("VideoPtz"));
    auto* vbox = new QVBoxLayout(this);
    vbox->setSpacing(0);
    vbox->setContentsMargins(0, 0, 0, 0);

    f.widgetHead = new QWidget(this);
    f.widgetHead->setObjectName(QStringLiteral("widgetHead"));
    f.widgetHead->setFixedHeight(20);
    f.Name = new QLabel(f.widgetHead);
    f.Name->setObjectName(QStringLiteral("Name"));
    f.Name->setGeometry(0, 0, 381, 20);
    f.btnClose = ptzButton(f.widgetHead, "btnClose", QRect(390, 0, 16, 16));
    vbox->addWidget(f.widgetHead);

    f.ptzwidget = new QWidget(this);
    f.ptzwidget->setObjectName(QStringLiteral("ptzwidget"));
    f.ptzwidget->setMaximumSize(411, 121);
    f.ptzwidget->setMinimumHeight(121);
    QWidget* w = f.ptzwidget;
    // The ring's rectangles overlap: btnNW covers x 22..60 and btnN x 49..87, and both cover y
    // 8..35. InitButtonMask later cuts each button to its picture, so the pointer reaches the one
    // it is seen on.
    f.btnNW = ptzButton(w, "btnNW", QRect(22, 8, 39, 39));
    f.btnN = ptzButton(w, "btnN", QRect(49, -3, 39, 39));
    f.btnNE = ptzButton(w, "btnNE", QRect(74, 8, 39, 39));
    f.btnW = ptzButton(w, "btnW", QRect(11, 34, 39, 39));
    f.btnE = ptzButton(w, "btnE", QRect(86, 34, 39, 39));
    f.btnSW = ptzButton(w, "btnSW", QRect(22, 60, 39, 39));
    f.btnS = ptzButton(w, "btnS", QRect(49, 71, 39, 39));
    f.btnSE = ptzButton(w, "btnSE", QRect(74, 60, 39, 39));
    for (QPushButton* b : {f.btnNW, f.btnN, f.btnNE, f.btnW, f.btnE, f.btnSW, f.btnS, f.btnSE})
        b->setCursor(Qt::PointingHandCursor);
    f.btnStop = ptzButton(w, "btnStop", QRect(46, 32, 44, 44));
    // The stop button starts at y 32 while btnN reaches down to y 35, so it has to lie above the
    // ring.
    f.btnStop->raise();
    auto* gridHost = new QWidget(w);
    gridHost->setGeometry(145, 20, 81, 55);
    auto* grid = new QGridLayout(gridHost);
    grid->setContentsMargins(0, 0, 0, 0);
    f.btnFocusPlus = ptzButton(gridHost, "btnFocusPlus", QRect(), tr("Focus +"));
    f.btnFocus = ptzButton(gridHost, "btnFocus", QRect());
    f.btnFocusSub = ptzButton(gridHost, "btnFocusSub", QRect(), tr("Focus -"));
    f.btnZoomPlus = ptzButton(gridHost, "btnZoomPlus", QRect(), tr("Zoom +"));
    f.btnZoom = ptzButton(gridHost, "btnZoom", QRect());
    f.btnZoomSub = ptzButton(gridHost, "btnZoomSub", QRect(), tr("Zoom -"));
    grid->addWidget(f.btnFocusPlus, 0, 0);
    grid->addWidget(f.btnFocus, 0, 1);
    grid->addWidget(f.btnFocusSub, 0, 2);
    grid->addWidget(f.btnZoomPlus, 1, 0);
    grid->addWidget(f.btnZoom, 1, 1);
    grid->addWidget(f.btnZoomSub, 1, 2);
    // Applies the grid at once, so the six buttons have their geometry before the panel is first
    // shown.
    grid->activate();
    // The two faces of a switch share one rectangle, so one of them has to be hidden. Show3DState
    // does that for this pair.
    f.btn3D = ptzButton(w, "btn3D", QRect(145, 80, 78, 23), tr("3D Positioning"));
    f.btn3DOff = ptzButton(w, "btn3DOff", QRect(145, 80, 78, 23), tr("3D Positioning"));
    f.btnPreset = ptzButton(w, "btnPreset", QRect(251, 20, 48, 23), tr("Preset"));
    f.btnPresetOff = ptzButton(w, "btnPresetOff", QRect(251, 20, 48, 23), tr("Preset"));
    f.btnPatrol = ptzButton(w, "btnPatrol", QRect(303, 20, 48, 23), tr("Patrol"));
    f.btnPatrolOff = ptzButton(w, "btnPatrolOff", QRect(303, 20, 48, 23), tr("Patrol"));
    f.btnWatch = ptzButton(w, "btnWatch", QRect(355, 20, 48, 23), tr("Auto Guard"));
    // Both combo boxes start at (250, 50). Preset and patrol controls use the same area, so only
    // one group can be on view at a time.
    f.cbxPreset = new PresetComboBoxInPtz(w);
    f.cbxPreset->setObjectName(QStringLiteral("cbxPreset"));
    f.cbxPreset->setGeometry(250, 50, 155, 20);
    f.cbxPatrol = new PatrolComboBoxInPtz(w);
    f.cbxPatrol->setObjectName(QStringLiteral("cbxPatrol"));
    f.cbxPatrol->setGeometry(250, 50, 128, 20);
    f.btnPatrolEdit = ptzButton(w, "btnPatrolEdit", QRect(380, 50, 23, 20), tr("Edit Preset Patrol"));
    f.btnAddPreset = ptzButton(w, "btnAddPreset", QRect(250, 81, 24, 24), tr("Add Preset"));
    f.btnGotoPreset = ptzButton(w, "btnGotoPreset", QRect(294, 81, 24, 24), tr("Go to Preset"));
    f.btnDelPreset = ptzButton(w, "btnDelPreset", QRect(338, 81, 24, 24), tr("Delete Preset"));
    // Start and stop share the place at x 250, record and finish the one at x 294. Whichever is
    // visible takes the click.
    f.btnStartPatrol = ptzButton(w, "btnStartPatrol", QRect(250, 81, 24, 24), tr("Start Patrol"));
    f.stopBtn = ptzButton(w, "stopBtn", QRect(250, 81, 24, 24), tr("Stop Patrol"));
    f.btnRec = ptzButton(w, "btnRec", QRect(294, 81, 24, 24), tr("Record Patrol"));
    f.stopRecordBtn = ptzButton(w, "stopRecordBtn", QRect(294, 81, 24, 24), tr("Finish Recording"));
    f.btnAddPatrol = ptzButton(w, "btnAddPatrol", QRect(338, 81, 24, 24), tr("Add Patrol"));
    f.btnDelPatrol = ptzButton(w, "btnDelPatrol", QRect(382, 81, 24, 24), tr("Delete Patrol Route"));
    vbox->addWidget(f.ptzwidget);

    f.label_3 = ptzSeparator(this, "label_3");
    vbox->addWidget(f.label_3);

    f.widget_show = new QWidget(this);
    f.widget_show->setObjectName(QStringLiteral("widget_show"));
    f.widget_show->setFixedHeight(12);
    f.btnShowPtz = ptzButton(f.widget_show, "btnShowPtz", QRect(160, 0, 68, 12));
    vbox->addWidget(f.widget_show);

    f.ptzwidget_2 = new QWidget(this);
    f.ptzwidget_2->setObjectName(QStringLiteral("ptzwidget_2"));
    f.ptzwidget_2->setMaximumHeight(90);
    auto* v2 = new QVBoxLayout(f.ptzwidget_2);
    v2->setContentsMargins(0, 4, 0, 0);
    auto* rowSpeed = new QHBoxLayout;
    rowSpeed->addStretch();
    f.label = new QLabel(tr("Speed:"), f.ptzwidget_2);
    f.label->setObjectName(QStringLiteral("label"));
    f.btnSpeedDe = ptzButton(f.ptzwidget_2, "btnSpeedDe", QRect());
    f.btnSpeedDe->setFixedSize(18, 18);
    f.sldSpeed = new QSlider(Qt::Horizontal, f.ptzwidget_2);
    f.sldSpeed->setObjectName(QStringLiteral("sldSpeed"));
    f.sldSpeed->setMinimumSize(200, 12);
    f.btnSpeedIn = ptzButton(f.ptzwidget_2, "btnSpeedIn", QRect());
    f.btnSpeedIn->setFixedSize(18, 18);
    for (QWidget* x : std::initializer_list<QWidget*>{f.label, f.btnSpeedDe, f.sldSpeed, f.btnSpeedIn})
        rowSpeed->addWidget(x);
    rowSpeed->addStretch();
    v2->addLayout(rowSpeed);
    f.label_2 = ptzSeparator(f.ptzwidget_2, "label_2");
    v2->addWidget(f.label_2);
    auto* rowAux = new QHBoxLayout;
    rowAux->addStretch();
    struct Aux { QPushButton** pp; const char* name; const char* tip; bool off; };
    // Each entry points at the form field to fill, so one loop can create all the switches.
    // QT_TR_NOOP only marks the tips for translation; tr() in the loop looks them up.
    const Aux aux[] = {
        {&f.btnLightOff_2, "btnLightOff_2", QT_TR_NOOP("Light Off"), true},
        {&f.btnLightOn_2, "btnLightOn_2", QT_TR_NOOP("Light On"), false},
        {&f.btnWiperOff_2, "btnWiperOff_2", QT_TR_NOOP("Wiper Off"), true},
        {&f.btnWiperOn_2, "btnWiperOn_2", QT_TR_NOOP("Wiper On"), false},
        {&f.btnIROff_2, "btnIROff_2", QT_TR_NOOP("IR Off"), true},
        {&f.btnIROn_2, "btnIROn_2", QT_TR_NOOP("IR On"), false},
        {&f.btnHeatOff_2, "btnHeatOff_2", QT_TR_NOOP("Heater Off"), true},
        {&f.btnHeatOn_2, "btnHeatOn_2", QT_TR_NOOP("Heater On"), false},
        {&f.btnSnowOff_2, "btnSnowOff_2", QT_TR_NOOP("Snow Removal Off"), true},
        {&f.btnSnowOn_2, "btnSnowOn_2", QT_TR_NOOP("Snow Removal On"), false},
    };
    for (const Aux& a : aux) {
        *a.pp = ptzButton(f.ptzwidget_2, a.name, QRect(), tr(a.tip));
        (*a.pp)->setFixedSize(48, 32);
        rowAux->addWidget(*a.pp);
    }
    rowAux->addStretch();
    v2->addLayout(rowAux);
    f.label_4 = ptzSeparator(f.ptzwidget_2, "label_4");
    v2->addWidget(f.label_4);
    vbox->addWidget(f.ptzwidget_2);

    f.widget_hide = new QWidget(this);
    f.widget_hide->setObjectName(QStringLiteral("widget_hide"));
    f.widget_hide->setFixedHeight(12);
    f.btnHidePtz = ptzButton(f.widget_hide, "btnHidePtz", QRect(160, 0, 68, 12));
    vbox->addWidget(f.widget_hide);
    vbox->addStretch();

    // Links slots named on_<object name>_<signal> to the children found now. Every button must
    // therefore exist under its designer name before this line, and the constructor may rename
    // them only afterwards.
    QMetaObject::connectSlotsByName(this);
}

// BuildForm comes ahead of every step that uses ui. Service events are attached only near the end,
// when the widgets they concern exist.
VideoPtz::VideoPtz(QWidget* parent)
    : QWidget(parent)
{
    m_oTrackCruise.nRouteNo = PTZ_TRACK_CRUISE_NO;
    m_oTrackCruise.strName = "Recorded Patrol";
    BuildForm();
    Form& f = *ui;
    setAttribute(Qt::WA_NativeWindow);
    setFixedWidth(411);

    // Names the style sheet selects on.
    setObjectName(QStringLiteral("PopWindBackgroud"));
    for (QWidget* x : {f.ptzwidget, f.ptzwidget_2, f.widget_show, f.widget_hide})
        x->setObjectName(QStringLiteral("PopWindBackgroud"));
    f.widgetHead->setObjectName(QStringLiteral("PopWindTitle"));
    f.btnClose->setObjectName(QStringLiteral("CloseBtn4"));
    // A switch's On button is visible while the function is off, so it takes the style name of the
    // off state: btnIROn_2 becomes "IROff". Several widgets share a name, so a lookup by object
    // name no longer finds one particular widget.
    const std::pair<QWidget*, const char*> names[] = {
        {f.btnN, "North"}, {f.btnNE, "NorthEast"}, {f.btnE, "East"}, {f.btnSE, "SouthEast"},
        {f.btnS, "South"}, {f.btnSW, "SouthWest"}, {f.btnW, "West"}, {f.btnNW, "NorthWest"},
        {f.btnStop, "PtzStop"}, {f.btnFocus, "PtzFocus"}, {f.btnFocusPlus, "PtzIncrease"},
        {f.btnFocusSub, "PtzDecrease"}, {f.btnZoom, "PtzZoom"}, {f.btnZoomPlus, "PtzIncrease"},
        {f.btnZoomSub, "PtzDecrease"}, {f.btn3D, "3DPosition"}, {f.btn3DOff, "3DPositionOff"},
        {f.btnIROn_2, "IROff"}, {f.btnIROff_2, "IROn"}, {f.btnWiperOn_2, "WiperOff"}, {f.btnWiperOff_2, "WiperOn"},
        {f.btnHeatOn_2, "HeatOff"}, {f.btnHeatOff_2, "HeatOn"}, {f.btnLightOn_2, "LightOff"},
        {f.btnLightOff_2, "LightOn"}, {f.btnSnowOn_2, "WipeSnowOff"}, {f.btnSnowOff_2, "WipeSnowOn"},
        {f.btnAddPreset, "PtzAdd"}, {f.btnAddPatrol, "PtzAdd"}, {f.btnDelPreset, "PtzDel"},
        {f.btnDelPatrol, "PtzDel"}, {f.btnPatrolEdit, "PtzEdit"}, {f.btnGotoPreset, "GotoPreset"},
        {f.btnStartPatrol, "PatrolStart"}, {f.btnRec, "PatrolRecord"}, {f.stopBtn, "PatrolRecordStop"},
        {f.stopRecordBtn, "PatrolRecordStop"}, {f.cbxPreset, "PatrolComboBoxInPtz"},
        {f.cbxPatrol, "PatrolComboBoxInPtz"}, {f.label_2, "SpilitLabel"}, {f.label_3, "SpilitLabel"},
        {f.label_4, "SpilitLabel"},
    };
    // Renaming is harmless to the slots, because connectSlotsByName has already made its
    // connections. Done earlier, "North" would not match on_btnN_pressed and the button would do
    // nothing.
    for (const auto& n : names)
        n.first->setObjectName(QLatin1String(n.second));

    // A new slider stands at 0, so this range moves it to 1. That change sends no speed, since
    // OnSetSpeed is connected further down.
    f.sldSpeed->setRange(1, 9);
    f.sldSpeed->setPageStep(1);
    // The panel starts collapsed. m_bShow is still false, so resizeEvent does not report this
    // change of height.
    on_btnHidePtz_clicked();
    // With no frame and no window manager there is no title bar to drag, which is why the mouse
    // handlers below move the panel themselves.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::BypassWindowManagerHint);

    // All twelve buttons share one release slot, which works out the right stop from the held
    // flags. Their press slots were linked by name in BuildForm.
    for (QPushButton* b : {f.btnE, f.btnW, f.btnN, f.btnS, f.btnNE, f.btnNW, f.btnSE, f.btnSW, f.btnZoomPlus,
                           f.btnZoomSub, f.btnFocusPlus, f.btnFocusSub})
        connect(b, &QPushButton::released, this, &VideoPtz::OnBtnReleased);
    // activated fires only on the operator's own choice, so refilling the list or setting its
    // index from code does not call getCurrentInfo.
    connect(f.cbxPatrol, QOverload<int>::of(&QComboBox::activated), this, &VideoPtz::getCurrentInfo);
    // Sender and receiver live in the same thread, so these two slots run inside the emit and
    // finish before the popup opens.
    connect(f.cbxPatrol, &PatrolComboBoxInPtz::showPatrolList, this, &VideoPtz::OnGetPatrolList);
    connect(f.cbxPreset, &PresetComboBoxInPtz::showPresetList, this, &VideoPtz::OnGetPresetList);
    connect(f.sldSpeed, &QSlider::valueChanged, this, &VideoPtz::OnSetSpeed);

    InitButtonMask();
    // Both groups are hidden first because they occupy the same places; on_btnPreset_clicked below
    // then starts on the preset side.
    ShowPresetControls(false);
    ShowPatrolControls(false);
    for (QWidget* x : {f.btn3DOff, f.btnPresetOff, f.btnPatrolOff})
        x->hide();
    // Edits of the camera's presets and patrols, as the service allows them.
    const std::pair<QWidget*, const char*> arrGuards[] = {
        {f.btnAddPreset, "PtzSetPreset"},     {f.btnDelPreset, "PtzDelPreset"},
        {f.btnGotoPreset, "PtzGotoPreset"},   {f.btnAddPatrol, "PtzAddCruise"},
        {f.btnPatrolEdit, "PtzModifyCruise"}, {f.btnDelPatrol, "PtzDelCruise"},
        {f.btnStartPatrol, "PtzStartCruise"}, {f.btnRec, "PtzRecordCruiseTrackRec"},
    };
    for (const auto& guard : arrGuards)
        UserRights::Guard(guard.first, guard.second);
    on_btnPreset_clicked();
    ShowAuxOff();

    // The popup is a separate list view, so it and its scroll bar need style names of their own.
    // The combo box takes ownership of the view.
    for (QComboBox* cbx : {static_cast<QComboBox*>(f.cbxPreset), static_cast<QComboBox*>(f.cbxPatrol)}) {
        auto* view = new QListView(cbx);
        view->setObjectName(QStringLiteral("PatrolComboBoxInPtz"));
        cbx->setView(view);
        view->verticalScrollBar()->setObjectName(QStringLiteral("TimelineScrollbarVertical"));
    }
    f.cbxPatrol->setModel(new QStandardItemModel(f.cbxPatrol));

    CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_PTZ_PATROL);
    // Queued, so updateCruiseStatus runs from the event loop of the panel's thread, whichever
    // thread emits report_event. Widgets may only be touched there.
    connect(this, &VideoPtz::report_event, this, &VideoPtz::updateCruiseStatus, Qt::QueuedConnection);
}

// Detaching comes first, so the service no longer holds the panel as an observer while its parts
// go away. Deleting ui frees only the struct; the widgets are children and go with the QWidget
// base.
VideoPtz::~VideoPtz()
{
    CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_PTZ_PATROL);
    if (m_pRouteDlg)
        delete m_pRouteDlg;
    delete ui;
}

void VideoPtz::SetNotify(const Notify& oNotify)
{
    m_oNotify = oNotify;
}

// Takes each mask from the picture's transparency. Outside the mask a button neither draws nor
// receives clicks, so these go to whatever lies below, which the overlapping ring depends on.
void VideoPtz::InitButtonMask()
{
    const std::pair<QPushButton*, const char*> masks[] = {
        {ui->btnW, ":/pic/ptz/ptz-left.png"}, {ui->btnNW, ":/pic/ptz/ptz-left-up.png"},
        {ui->btnN, ":/pic/ptz/ptz-up.png"}, {ui->btnNE, ":/pic/ptz/ptz-right-up.png"},
        {ui->btnE, ":/pic/ptz/ptz-right.png"}, {ui->btnSE, ":/pic/ptz/ptz-right-down.png"},
        {ui->btnS, ":/pic/ptz/ptz-down.png"}, {ui->btnSW, ":/pic/ptz/ptz-left-down.png"},
        {ui->btnStop, ":/pic/ptz/ptz-stop.png"},
    };
    for (const auto& m : masks) {
        const QPixmap pix = FilePixmap(QLatin1String(m.second));
        // A missing picture leaves the whole button reacting.
        if (!pix.isNull() && !pix.mask().isNull())
            m.first->setMask(pix.mask());
    }
}

// ---- binding ---------------------------------------------------------------------------

bool VideoPtz::SetChannel(const QString& strName, CHN_ID lChnId, int nPaneIndex, N_HWND hWnd)
{
    if (lChnId < 0) {
        PtzLog("video_ptz", 3, __LINE__, QStringLiteral("Invalid Chn [%1]").arg(lChnId));
        return false;
    }
    CChannelBean oChn;
    CServiceManager::GetInstance()->GetChnInfo(lChnId, oChn);
    if (OffersPtzControl(oChn)) {
        // The same camera in the same pane again (a layout change, a pane
        // refresh): the operator's preset and patrol choice stays.
        const bool bSame = isVisible() && lChnId == m_lChnId && nPaneIndex == m_nPaneIndex;
        // bSame compares with the old binding, so it has to be worked out before these members are
        // overwritten.
        ui->Name->setText(strName);
        m_lChnId = lChnId;
        m_nPaneIndex = nPaneIndex;
        m_hWnd = hWnd;
        m_bTrackRecord = oChn.bTrackCruise;
        // Channel 7 again in pane 2 of a visible panel only refreshes the name and the 3D state.
        // The same channel in pane 3, or a hidden panel, goes through the full reset below.
        if (bSame) {
            ui->Name->setText(QString::fromStdString(oChn.strName));
            Refresh3DState();
            return true;
        }
        OnSetInfoTimeOut();
        return true;
    }
    // Never left bound to the previous camera: the grid could show it again.
    Exit3D();
    hide();
    // With -1 in place, OnSetSpeed, Refresh3DState and OnSetInfoTimeOut return early instead of
    // addressing a camera.
    m_lChnId = -1;
    m_nPaneIndex = -1;
    ui->Name->clear();
    return false;
}

// Loads name and speed of the bound channel and resets the rest. If the lookup fails, name and
// speed stay as they were, while the 3D state, the preset and patrol choice and the switches are
// still renewed.
void VideoPtz::OnSetInfoTimeOut()
{
    if (m_lChnId == -1) {
        ui->Name->clear();
        return;
    }
    CChannelBean oChn;
    if (CServiceManager::GetInstance()->GetChnInfo(m_lChnId, oChn) == 0) {
        ui->Name->setText(QString::fromStdString(oChn.strName));
        // The slider clamps to 1..9, so a speed of 12 becomes 9, and the tip reads the clamped
        // value back. A changed value also fires OnSetSpeed, so moving from 1 to 5 sends 5 to the
        // service.
        ui->sldSpeed->setValue(oChn.nPtzSpeed);
        ui->sldSpeed->setToolTip(QString::number(ui->sldSpeed->value()));
    }
    Refresh3DState();
    ResetPresetPatrol();
    ShowAuxOff();
}

// All five auxiliary functions shown as off, whatever the camera's state.
void VideoPtz::ShowAuxOff()
{
    // A visible On button means the function counts as off: its click sends the on command and
    // brings up the Off button.
    for (QWidget* x : {ui->btnIROn_2, ui->btnWiperOn_2, ui->btnHeatOn_2, ui->btnLightOn_2, ui->btnSnowOn_2})
        x->show();
    for (QWidget* x : {ui->btnIROff_2, ui->btnWiperOff_2, ui->btnHeatOff_2, ui->btnLightOff_2, ui->btnSnowOff_2})
        x->hide();
}

// ---- commands --------------------------------------------------------------------------

void VideoPtz::SendPtzCommand(int nCmd)
{
    // A failure ends here as a notice. Callers get no result, so they carry on in the same way
    // whether or not the command was accepted.
    PtzCheck(CServiceManager::GetInstance()->PtzSetCommand(m_lChnId, nCmd));
}

// Direction moves begin on the press and set no flag; OnBtnReleased takes the absence of both
// flags to mean PTZ_STOP.
void VideoPtz::on_btnN_pressed() { SendPtzCommand(PTZ_UP); }
void VideoPtz::on_btnNE_pressed() { SendPtzCommand(PTZ_UP_RIGHT); }
void VideoPtz::on_btnE_pressed() { SendPtzCommand(PTZ_RIGHT); }
void VideoPtz::on_btnSE_pressed() { SendPtzCommand(PTZ_DOWN_RIGHT); }
void VideoPtz::on_btnS_pressed() { SendPtzCommand(PTZ_DOWN); }
void VideoPtz::on_btnSW_pressed() { SendPtzCommand(PTZ_DOWN_LEFT); }
void VideoPtz::on_btnW_pressed() { SendPtzCommand(PTZ_LEFT); }
void VideoPtz::on_btnNW_pressed() { SendPtzCommand(PTZ_UP_LEFT); }

// bHeld is m_bZooming or m_bFocusing. It is set even if the command fails, so the release still
// sends the stop of the same kind.
void VideoPtz::StartHeld(N_BOOL& bHeld, int nCmd)
{
    bHeld = 1;
    SendPtzCommand(nCmd);
}

void VideoPtz::on_btnZoomPlus_pressed() { StartHeld(m_bZooming, PTZ_ZOOM_IN); }
void VideoPtz::on_btnZoomSub_pressed() { StartHeld(m_bZooming, PTZ_ZOOM_OUT); }
void VideoPtz::on_btnFocusPlus_pressed() { StartHeld(m_bFocusing, PTZ_FOCUS_FAR); }
void VideoPtz::on_btnFocusSub_pressed() { StartHeld(m_bFocusing, PTZ_FOCUS_NEAR); }

// The slot does not ask which button was released; the flags tell. Zoom + sets m_bZooming, so its
// release sends PTZ_ZOOM_STOP and clears the flag. After btnN neither flag is set and PTZ_STOP
// goes out.
void VideoPtz::OnBtnReleased()
{
    if (m_bFocusing) {
        SendPtzCommand(PTZ_FOCUS_STOP);
        // Must be cleared, or the next release of a direction button would send the focus stop and
        // the camera would keep turning.
        m_bFocusing = 0;
    } else if (m_bZooming) {
        SendPtzCommand(PTZ_ZOOM_STOP);
        m_bZooming = 0;
    } else {
        SendPtzCommand(PTZ_STOP);
    }
}

void VideoPtz::on_btnStop_clicked()
{
    SendPtzCommand(PTZ_STOP);
}

// Swaps the two faces of a switch after sending. The faces follow the click, since the panel does
// not read the device's state.
void VideoPtz::AuxToggle(int nCmd, QPushButton* pHide, QPushButton* pShow)
{
    SendPtzCommand(nCmd);
    pHide->hide();
    pShow->show();
}

void VideoPtz::on_btnIROn_2_clicked() { AuxToggle(PTZ_IR_ON, ui->btnIROn_2, ui->btnIROff_2); }
void VideoPtz::on_btnIROff_2_clicked() { AuxToggle(PTZ_IR_OFF, ui->btnIROff_2, ui->btnIROn_2); }
void VideoPtz::on_btnWiperOn_2_clicked() { AuxToggle(PTZ_WIPER_ON, ui->btnWiperOn_2, ui->btnWiperOff_2); }
void VideoPtz::on_btnWiperOff_2_clicked() { AuxToggle(PTZ_WIPER_OFF, ui->btnWiperOff_2, ui->btnWiperOn_2); }
void VideoPtz::on_btnHeatOn_2_clicked() { AuxToggle(PTZ_HEATER_ON, ui->btnHeatOn_2, ui->btnHeatOff_2); }
void VideoPtz::on_btnHeatOff_2_clicked() { AuxToggle(PTZ_HEATER_OFF, ui->btnHeatOff_2, ui->btnHeatOn_2); }
void VideoPtz::on_btnLightOn_2_clicked() { AuxToggle(PTZ_LIGHT_ON, ui->btnLightOn_2, ui->btnLightOff_2); }
void VideoPtz::on_btnLightOff_2_clicked() { AuxToggle(PTZ_LIGHT_OFF, ui->btnLightOff_2, ui->btnLightOn_2); }
void VideoPtz::on_btnSnowOn_2_clicked() { AuxToggle(PTZ_SNOW_ON, ui->btnSnowOn_2, ui->btnSnowOff_2); }
void VideoPtz::on_btnSnowOff_2_clicked() { AuxToggle(PTZ_SNOW_OFF, ui->btnSnowOff_2, ui->btnSnowOn_2); }

// Runs for the operator's drag and for setValue from code. The tip changes only once the service
// has accepted the speed, so it shows the last accepted value.
void VideoPtz::OnSetSpeed(int value)
{
    if (m_lChnId == -1)
        return;
    if (PtzCheck(CServiceManager::GetInstance()->PtzSetSpeed(m_lChnId, value)))
        ui->sldSpeed->setToolTip(QString::number(value));
}

// ---- 3D positioning --------------------------------------------------------------------

void VideoPtz::Set3D(bool bOn)
{
    // The buttons are not switched directly. After a successful call the state is read back, so
    // they show what the service reports for the window.
    if (PtzCheck(CServiceManager::GetInstance()->AvSetVideoAreaStatus(
            m_hWnd, bOn ? VIDEOAREA_3D_POSITION : VIDEOAREA_NORMAL)))
        Refresh3DState();
}

void VideoPtz::on_btn3D_clicked() { Set3D(true); }
void VideoPtz::on_btn3DOff_clicked() { Set3D(false); }

// Asks the service for the state of the bound window, not of the camera. If the call fails, a
// notice appears and the buttons keep their last state.
void VideoPtz::Refresh3DState()
{
    if (m_lChnId == -1)
        return;
    tagVideoAreaStatus eStatus = VIDEOAREA_NORMAL;
    if (PtzCheck(CServiceManager::GetInstance()->AvGetVideoAreaStatus(m_hWnd, eStatus)))
        Show3DState(eStatus == VIDEOAREA_3D_POSITION);
}

// Both calls are needed, because the two buttons lie on the same rectangle and exactly one may be
// visible.
void VideoPtz::Show3DState(bool bOn)
{
    ui->btn3D->setVisible(!bOn);
    ui->btn3DOff->setVisible(bOn);
}

// Ends 3D positioning only if the window is really in it, so a window in another state is left
// alone. Without a window there is nothing to ask. It does not depend on m_lChnId.
void VideoPtz::Exit3D()
{
    if (!m_hWnd)
        return;
    tagVideoAreaStatus eStatus = VIDEOAREA_NORMAL;
    if (!PtzCheck(CServiceManager::GetInstance()->AvGetVideoAreaStatus(m_hWnd, eStatus)))
        return;
    if (eStatus == VIDEOAREA_3D_POSITION) {
        CServiceManager::GetInstance()->AvSetVideoAreaStatus(m_hWnd, VIDEOAREA_NORMAL);
        Show3DState(false);
    }
}

// ---- expanding, moving, closing --------------------------------------------------------

void VideoPtz::on_btnShowPtz_clicked()
{
    ui->ptzwidget_2->show();
    ui->widget_hide->show();
    ui->widget_show->hide();
    resize(411, 243);
    // The height is fixed at 243 when expanded and 153 when collapsed. While the panel is open,
    // resizeEvent passes the change on to the owner.
    setFixedHeight(243);
}

// The show bar takes the place of the extra block and the hide bar. The constructor also calls
// this to set the starting state.
void VideoPtz::on_btnHidePtz_clicked()
{
    ui->widget_show->show();
    ui->ptzwidget_2->hide();
    ui->widget_hide->hide();
    setFixedHeight(153);
    resize(411, 153);
}

void VideoPtz::mousePressEvent(QMouseEvent* event)
{
    // Kept in panel coordinates as the anchor of a drag; mouseMoveEvent decides whether the point
    // lies in the title.
    m_ptPress = event->pos();
    QWidget::mousePressEvent(event);
}

void VideoPtz::mouseMoveEvent(QMouseEvent* event)
{
    const int nTitleW = ui->widgetHead->width();
    const int nTitleH = ui->widgetHead->height();
    // The tests use > 0, so the (0, 0) set on release can never start a drag. With a title 411
    // wide and a close button 16 wide, presses from x 395 on do not drag either.
    if ((event->buttons() & Qt::LeftButton) && m_ptPress.x() > 0 && m_ptPress.x() < nTitleW - ui->btnClose->width()
        && m_ptPress.y() > 0 && m_ptPress.y() < nTitleH) {
        QWidget* pParent = parentWidget();
        // Moves the panel by the pointer's distance from the press point. Panel at (500, 300),
        // press at (100, 10), pointer at (620, 330): 500 + 620 - 600 = 520 and 300 + 330 - 310 =
        // 320, so it shifts by (20, 20).
        const QPoint ptGlobal = mapToGlobal(QPoint(0, 0)) + event->globalPos() - mapToGlobal(m_ptPress);
        // move() takes screen coordinates for a window but parent coordinates for an embedded
        // child, hence the mapping.
        move(pParent && !isWindow() ? pParent->mapFromGlobal(ptGlobal) : ptGlobal);
    }
    QWidget::mouseMoveEvent(event);
}

void VideoPtz::mouseReleaseEvent(QMouseEvent* event)
{
    m_ptPress = QPoint(0, 0);
    QWidget::mouseReleaseEvent(event);
}

void VideoPtz::resizeEvent(QResizeEvent* event)
{
    // Only an open panel reports its size, so the layout changes during construction stay silent.
    // The callback is optional and is tested before use.
    if (m_bShow) {
        emit sizeChanged();
        if (m_oNotify.fnSizeChanged)
            m_oNotify.fnSizeChanged();
    }
    QWidget::resizeEvent(event);
}

// Closes the panel but keeps channel, pane and window bound, so a later SetChannel for them finds
// the panel hidden and does the full reset.
void VideoPtz::on_btnClose_clicked()
{
    // Cleared first, so an owner that asks IsOpen from its close handler already gets false.
    m_bShow = false;
    hide();
    // Otherwise the video window would stay in positioning mode with no visible button to end it.
    Exit3D();
    emit ptzClosed();
    if (m_oNotify.fnClosed)
        m_oNotify.fnClosed();
}
