/*
 * Edits one patrol route: a table of presets with pauses, plus a number and a name, which can be
 * tried out on the camera before saving. The opener sets channel, edit mode and route text, then
 * LoadRoute fills the editor. OK and Preview both pass through CheckStatus, CollectPoints and
 * StoreRoute, so a preview really writes the route to the service. That is why m_oOldCruise keeps
 * the route as loaded, and why ending a preview writes it back when editing or deletes the trial
 * route when adding. m_lstRows, m_nRowCount and the table rows must stay in step.
 */
#include "live_patrolroute.h"
#include "framework/window_front.h"

#include "presetcmb_intabwgt.h"
#include "ptz_notice.h"
#include "tablerowdata.h"

#include "framework/txt_rc.h"
#include "framework/widget_title.h"
#include "svc/resultcode.h"
#include "svc/servicemanager.h"
#include "video/screen_ids.h"
#include "video/video_play.h"
#include "widgets/inputs/customedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The name passed in must be the one in the matching on_..._clicked slot, because the constructor
// connects these buttons by name.
CustomIconBtn* routeButton(QWidget* parent, const char* name, const QString& text, const QString& icon,
                           const QString& active = QString())
{
    auto* b = new CustomIconBtn(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->SetIconFiles(icon, active, QString());
    b->setIconSize(QSize(24, 24));
    b->setMinimumHeight(30);
    return b;
}

} // namespace

LivePatrolRoute::LivePatrolRoute(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LivePatrolRoute"));
    // Without a system frame, widgetTitle supplies the title and the close and maximize actions.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    resize(1057, 580);
    setWindowTitle(tr("Add Patrol"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    widgetTitle = new WidgetTitle(this);
    widgetTitle->setObjectName(QStringLiteral("widgetTitle"));
    widgetTitle->setFixedHeight(30);
    widgetTitle->SetTitle(tr("Add Patrol"));
    outer->addWidget(widgetTitle);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 10, 10, 10);
    auto* left = new QVBoxLayout;
    auto* fields = new QHBoxLayout;
    fields->addWidget(new QLabel(tr("Route Number"), this));
    oNumber = new CustomEdit(this);
    oNumber->setObjectName(QStringLiteral("oNumber"));
    oNumber->setFixedWidth(160);
    oNumber->SetNumRange(15, 1, nullptr);
    // This validator accepts any integer, so OK and Preview test the range 1 to 15 themselves.
    oNumber->setValidator(new QIntValidator(oNumber));
    fields->addWidget(oNumber);
    fields->addWidget(new QLabel(tr("Route Name"), this));
    oName = new CustomEdit(this);
    oName->setObjectName(QStringLiteral("oName"));
    oName->setFixedWidth(160);
    oName->SetInputLimit(2, 20, 1);
    fields->addWidget(oName);
    fields->addStretch();
    left->addLayout(fields);
    auto* tools = new QHBoxLayout;
    btnAddRoute = routeButton(this, "btnAddRoute", tr("Add"), QStringLiteral(":/pic/button/add_normal.png"),
                              QStringLiteral(":/pic/button/add_active.png"));
    btnDelRoute = routeButton(this, "btnDelRoute", tr("Delete"), QStringLiteral(":/pic/button/del_normal.png"),
                              QStringLiteral(":/pic/button/del_active.png"));
    btnDelRoute->setMinimumWidth(85);
    btnTop = routeButton(this, "btnTop", tr("Top"), QStringLiteral(":/pic/button/top.png"));
    btnUp = routeButton(this, "btnUp", tr("Up"), QStringLiteral(":/pic/button/up.png"));
    btnDown = routeButton(this, "btnDown", tr("Down"), QStringLiteral(":/pic/button/down.png"));
    btnBottom = routeButton(this, "btnBottom", tr("Bottom"), QStringLiteral(":/pic/button/bottom.png"));
    for (QWidget* w : std::initializer_list<QWidget*>{btnAddRoute, btnDelRoute, btnTop, btnUp, btnDown, btnBottom})
        tools->addWidget(w);
    tools->addStretch();
    left->addLayout(tools);
    tableWidget = new QTableWidget(0, 4, this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setHorizontalHeaderLabels({QStringLiteral("√"), tr("Go to Preset"), tr("Pause(s)"), tr("Operation")});
    const int widths[] = {55, 200, 122, 115};
    for (int c = 0; c < 4; ++c)
        tableWidget->setColumnWidth(c, widths[c]);
    tableWidget->horizontalHeader()->setStretchLastSection(true);
    tableWidget->verticalHeader()->hide();
    tableWidget->setMinimumSize(514, 326);
    connect(tableWidget->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &LivePatrolRoute::OnWidgetHeaderClicked);
    left->addWidget(tableWidget, 1);
    body->addLayout(left);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("VerLine"));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    body->addWidget(line);
    auto* right = new QVBoxLayout;
    btnNewPreset = routeButton(this, "btnNewPreset", tr("New Preset"), QStringLiteral(":/pic/button/add_normal.png"),
                               QStringLiteral(":/pic/button/add_active.png"));
    auto* newRow = new QHBoxLayout;
    newRow->addWidget(btnNewPreset);
    newRow->addStretch();
    right->addLayout(newRow);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setMinimumSize(480, 320);
    m_pPreviewPane = new VideoPlay(true, 0, ScreenId::kPatrolRoute, this, 4);
    splitter->addWidget(m_pPreviewPane);
    right->addWidget(splitter, 1);
    label_tip = new QLabel(
        tr("Tip: When the mouse pointer has changed the shape, you may click or hold down the button to rotate the camera."),
        this);
    label_tip->setObjectName(QStringLiteral("label_tip"));
    label_tip->setFixedSize(480, 30);
    label_tip->setWordWrap(true);
    label_tip->setAlignment(Qt::AlignTop);
    right->addWidget(label_tip);
    label_layout = new QLabel(this);
    label_layout->setObjectName(QStringLiteral("label_layout"));
    label_layout->setFixedHeight(50);
    label_layout->hide();
    right->addWidget(label_layout);
    body->addLayout(right);
    outer->addLayout(body, 1);
    auto* line2 = new QFrame(this);
    line2->setObjectName(QStringLiteral("HorLine"));
    line2->setFrameShape(QFrame::HLine);
    line2->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line2);
    auto* frame_2 = new QFrame(this);
    frame_2->setObjectName(QStringLiteral("PanelBackgroud8"));
    auto* bottom = new QHBoxLayout(frame_2);
    bottom->addStretch();
    btnPreview = new QPushButton(tr("Preview"), frame_2);
    btnPreview->setObjectName(QStringLiteral("btnPreview"));
    btnOk = new QPushButton(tr("OK"), frame_2);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(tr("Cancel"), frame_2);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    for (QPushButton* b : {btnPreview, btnOk, btnCancel})
        bottom->addWidget(b);
    outer->addWidget(frame_2);

    // Needs the names set so far to find the on_..._clicked slots. The new names below come
    // afterwards and leave the connections in place.
    QMetaObject::connectSlotsByName(this);
    setObjectName(QStringLiteral("DialogBK"));
    btnPreview->setObjectName(QStringLiteral("btnCruisePreview"));
    btnOk->setObjectName(QStringLiteral("btnCruiseOk"));
    btnCancel->setObjectName(QStringLiteral("btnCruiseCancel"));
    // Checked stands for idle and unchecked for a running preview; the handlers below keep to
    // this.
    btnPreview->setCheckable(true);
    btnPreview->setChecked(true);
    btnOk->setDefault(true);
    // Closing from the title bar takes the same path as Cancel, so a preview is stopped first. The
    // signal is emitted directly because Cancel is disabled during a preview, and click() does
    // nothing on a disabled button.
    connect(widgetTitle, &WidgetTitle::closeWdtSig, btnCancel, [this]() { emit btnCancel->clicked(false); });
    connect(widgetTitle, &WidgetTitle::maxWdtSig, this, &LivePatrolRoute::OnMaxDialog);
}

LivePatrolRoute::~LivePatrolRoute()
{
    // A preview never outlives the editor: the route runs no more and is
    // restored (edit) or removed (new).
    if (m_bPreviewing) {
        // Calls the service directly instead of emitting the stop and delete signals, so the
        // cleanup does not depend on a listener. The route is stopped before it is replaced or
        // deleted.
        CServiceManager* pSvc = CServiceManager::GetInstance();
        pSvc->PtzStopCruise(m_lChnId, int(m_lPreviewNumber));
        if (m_nEditMode == 1)
            pSvc->PtzModifyCruise(m_lChnId, m_oOldCruise);
        else
            pSvc->PtzDelCruise(m_lChnId, int(m_lPreviewNumber));
        m_bPreviewing = 0;
    }
    if (m_pPreviewPane)
        m_pPreviewPane->StopPlay();
    qDeleteAll(m_lstRows);
}

// Only stores the values; LoadRoute parses them, so call this first. A negative number means that
// the number is taken from the text in front of the "[".
void LivePatrolRoute::SetRouteText(const QString& strRoute, int nRouteNo)
{
    m_strRoute = strRoute;
    m_nRouteNo = nRouteNo;
}

int LivePatrolRoute::NumberField() const
{
    return oNumber->text().toInt();
}

// Expects the channel, the edit mode and the route text to be set. Call it once per editor, since
// FillRows appends to the rows already there.
void LivePatrolRoute::LoadRoute()
{
    // The number identifies the route to the service, so it stays fixed while editing.
    if (m_nEditMode == 1)
        oNumber->setEnabled(false);
    m_lstPreset.clear();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (!PtzCheck(pSvc->PtzGetPresetList(m_lChnId, m_lstPreset)))
        return;
    // With no route text these values remain, and no valid number equals -1, so on_btnOk_clicked
    // finds no old route to compare with.
    m_strOldName.clear();
    m_lOldNumber = -1;
    const int nOpen = m_strRoute.indexOf(QLatin1Char('['));
    if (m_strRoute.isEmpty() || nOpen < 0)
        return;
    // The name is everything between the first "[" and the last "]": a name
    // may hold brackets itself.
    const int nClose = m_strRoute.lastIndexOf(QLatin1Char(']'));
    const int nNo = m_nRouteNo >= 0 ? m_nRouteNo : m_strRoute.left(nOpen).toInt();
    // For "3[Gate [A]]" nOpen is 1 and nClose is 10, so 8 characters from index 2 give "Gate [A]".
    // Without a closing bracket the name runs to the end: "3[Gate" gives 6 - 1 - 1 = 4 characters,
    // "Gate".
    const QString strName = m_strRoute.mid(nOpen + 1, (nClose > nOpen ? nClose : m_strRoute.size()) - nOpen - 1);
    m_strOldName = strName;
    m_lOldNumber = nNo;
    oNumber->setText(QString::number(nNo));
    oName->setText(strName);
    CCruiseBean cruise;
    cruise.nRouteNo = nNo;
    cruise.strName = strName.toStdString();
    if (!PtzCheck(pSvc->PtzGetCruise(m_lChnId, cruise)))
        return;
    FillRows(cruise);
    // Kept only after a successful read. RestoreAfterPreview and the destructor write this copy
    // back over the previewed version.
    m_oOldCruise = cruise;
}

void LivePatrolRoute::FillRows(const CCruiseBean& cruise)
{
    for (const CTrackBean& t : cruise.lstTrack) {
        // Points outside the valid preset numbers get no row, so they are also missing when the
        // route is saved again.
        if (t.nPresetNo < 1 || t.nPresetNo > 255)
            continue;
        auto* pRow = new TableRowData;
        pRow->SetChannel(m_lChnId);
        pRow->FillPresets(m_lstPreset);
        // findData returns -1 for a preset that is no longer in the list, which leaves the box
        // without a selection.
        pRow->m_pPresetCmb->setCurrentIndex(pRow->m_pPresetCmb->findData(t.nPresetNo));
        pRow->m_pPauseEdit->setText(QString::number(t.nPauseTime));
        AppendRow(pRow);
    }
}

void LivePatrolRoute::PlayPreviewVideo()
{
    m_pPreviewPane->StopAndPlayLive(m_lChnId, VIDEO_STREAM_MAIN);
}

void LivePatrolRoute::showEvent(QShowEvent* event)
{
    setAttribute(Qt::WA_Mapped);
    QDialog::showEvent(event);
    WindowFront::Activate(this);
    TxtRc::SetDefaultButton(btnOk);
}

void LivePatrolRoute::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own key handling is bypassed, so Escape does not reject the dialog past the
    // preview cleanup and Enter does not press the default button.
    event->ignore();
}

// ---- rows ------------------------------------------------------------------------------

void LivePatrolRoute::AppendRow(TableRowData* pRow)
{
    // Index i in m_lstRows must be table row i. The list, the table and m_nRowCount therefore grow
    // together here and shrink together in on_btnDelRoute_clicked.
    m_lstRows.append(pRow);
    InsertRow(m_nRowCount, pRow);
    ++m_nRowCount;
}

void LivePatrolRoute::InsertRow(int nRow, TableRowData* pRow)
{
    tableWidget->scrollToTop();
    tableWidget->insertRow(nRow);
    // setCellWidget hands the widget over to the table, which disposes of it when the row is
    // removed.
    tableWidget->setCellWidget(nRow, 0, pRow->m_pCheck);
    tableWidget->setCellWidget(nRow, 1, pRow->m_pPresetCmb);
    tableWidget->setCellWidget(nRow, 2, pRow->m_pPauseEdit);
    auto* pBtn = new QPushButton;
    pBtn->setObjectName(QStringLiteral("btnOperator_pre"));
    // The layout makes m_pOperateWgt the button's parent, and OnBtnOpreation uses that parent to
    // find the row.
    auto* lay = new QHBoxLayout(pRow->m_pOperateWgt);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(pBtn, 0, Qt::AlignCenter);
    tableWidget->setCellWidget(nRow, 3, pRow->m_pOperateWgt);
    tableWidget->verticalScrollBar()->setValue(nRow);
    connect(pBtn, &QPushButton::clicked, this, &LivePatrolRoute::OnBtnOpreation);
}

void LivePatrolRoute::on_btnAddRoute_clicked()
{
    // The same limit as in CollectPoints, which reads no further than 32 rows.
    if (m_nRowCount >= 32) {
        PtzWarnNotice(tr("Up to 32 presets are allowed."));
        return;
    }
    auto* pRow = new TableRowData;
    pRow->SetChannel(m_lChnId);
    pRow->FillPresets(m_lstPreset);
    AppendRow(pRow);
}

void LivePatrolRoute::on_btnDelRoute_clicked()
{
    bool bAny = false;
    for (TableRowData* p : m_lstRows)
        bAny = bAny || p->m_pCheck->isChecked();
    if (!bAny) {
        PtzWarnNotice(tr("Please select at least one item."));
        return;
    }
    // Goes backwards so that removals do not shift rows still to be visited. With rows 1 and 2
    // checked, removing 1 first would move 2 into its place and a forward loop would step over it.
    for (int i = m_nRowCount - 1; i >= 0; --i) {
        if (!m_lstRows[i]->m_pCheck->isChecked())
            continue;
        // The check box has been read by now; the table drops the cell widgets together with the
        // row, so the record's widgets must not be used afterwards.
        tableWidget->removeRow(i);
        delete m_lstRows.takeAt(i);
        --m_nRowCount;
    }
}

void LivePatrolRoute::OnWidgetHeaderClicked(int col)
{
    if (col != 0)
        return;
    // A press on the first column checks every row unless all are checked already, in which case
    // it clears them. An empty table passes through both loops untouched.
    bool bAll = true;
    for (TableRowData* p : m_lstRows)
        bAll = bAll && p->m_pCheck->isChecked();
    for (TableRowData* p : m_lstRows)
        p->m_pCheck->setChecked(!bAll);
}

// Returns the row only when exactly one is checked. Otherwise it shows the notice itself and
// returns -1, so callers need only skip their work.
int LivePatrolRoute::CheckedRow()
{
    int nFound = -1;
    int nCount = 0;
    for (int i = 0; i < m_nRowCount; ++i) {
        if (m_lstRows[i]->m_pCheck->isChecked()) {
            nFound = i;
            ++nCount;
        }
    }
    if (nCount != 1) {
        PtzWarnNotice(tr("Please select one item."));
        return -1;
    }
    return nFound;
}

// Exchanges the contents and leaves the widgets in their cells. The check mark moves along, so
// pressing Up or Down again continues with the same entry.
void LivePatrolRoute::SwapRows(int a, int b)
{
    TableRowData* ra = m_lstRows[a];
    TableRowData* rb = m_lstRows[b];
    const bool ca = ra->m_pCheck->isChecked();
    ra->m_pCheck->setChecked(rb->m_pCheck->isChecked());
    rb->m_pCheck->setChecked(ca);
    // Both selections are read before either box changes. The preset number is carried over, not
    // the index, because boxes filled before and after a new preset may list their entries
    // differently.
    const QVariant pa = ra->m_pPresetCmb->currentData();
    const QVariant pb = rb->m_pPresetCmb->currentData();
    ra->m_pPresetCmb->setCurrentIndex(pb.isValid() ? ra->m_pPresetCmb->findData(pb) : -1);
    rb->m_pPresetCmb->setCurrentIndex(pa.isValid() ? rb->m_pPresetCmb->findData(pa) : -1);
    const QString ta = ra->m_pPauseEdit->text();
    ra->m_pPauseEdit->setText(rb->m_pPauseEdit->text());
    rb->m_pPauseEdit->setText(ta);
}

void LivePatrolRoute::on_btnUp_clicked()
{
    const int i = CheckedRow();
    // Excludes both -1 and the first row, which has nothing above it.
    if (i >= 1)
        SwapRows(i, i - 1);
}

void LivePatrolRoute::on_btnDown_clicked()
{
    const int i = CheckedRow();
    if (i >= 0 && i <= m_nRowCount - 2)
        SwapRows(i, i + 1);
}

void LivePatrolRoute::on_btnTop_clicked()
{
    const int i = CheckedRow();
    // Moves the entry up step by step so that the others keep their order: with A B C D and D
    // checked, the swaps 3-2, 2-1 and 1-0 give D A B C. For -1 and 0 the loop does not run.
    for (int r = i; r >= 1; --r)
        SwapRows(r, r - 1);
}

void LivePatrolRoute::on_btnBottom_clicked()
{
    const int i = CheckedRow();
    // Unlike in on_btnTop_clicked this test is needed: starting from -1, the loop would run and
    // index the list with -1.
    if (i < 0)
        return;
    for (int r = i; r <= m_nRowCount - 2; ++r)
        SwapRows(r, r + 1);
}

void LivePatrolRoute::OnBtnOpreation()
{
    auto* pBtn = qobject_cast<QWidget*>(sender());
    if (!pBtn || !pBtn->parentWidget())
        return;
    // The row is worked out from the button's position at the time of the click, because deleting
    // rows changes their numbers. rowAt expects viewport coordinates, hence the mapping.
    const QPoint pt = pBtn->parentWidget()->mapTo(tableWidget->viewport(), QPoint(0, 0));
    const int nRow = tableWidget->rowAt(pt.y());
    if (nRow < 0 || nRow >= m_lstRows.size())
        return;
    const QVariant data = m_lstRows[nRow]->m_pPresetCmb->currentData();
    // Without a selection the signal carries 0 and false, so the receiver must check the flag
    // before using the number.
    emit prePresetId(data.isValid() ? data.toInt() : 0, data.isValid());
}

void LivePatrolRoute::on_btnNewPreset_clicked()
{
    // The reload below relies on the receiver having stored the preset by the time emit returns,
    // as with a direct connection. Rows added later get the new list; boxes already in the table
    // are not refilled here.
    emit newPreset(this);
    m_lstPreset.clear();
    CServiceManager::GetInstance()->PtzGetPresetList(m_lChnId, m_lstPreset);
}

// ---- saving ----------------------------------------------------------------------------

bool LivePatrolRoute::CollectPoints()
{
    // Rebuilds m_lstTrack from the table in row order. On false the user has been told why, and
    // the list may be partly filled, so callers must not use it.
    m_lstTrack.clear();
    for (int i = 0; i < m_nRowCount && i < 32; ++i) {
        TableRowData* p = m_lstRows[i];
        if (p->m_pPresetCmb->currentText().isEmpty()) {
            PtzWarnNotice(tr("The preset cannot be empty."));
            return false;
        }
        const int nNo = p->m_pPresetCmb->currentData().toInt();
        // A skipped row leaves a gap, because nIndex is the row number: if row 1 is skipped, the
        // points carry 0 and 2.
        if (nNo < 1 || nNo > 255)
            continue;
        CTrackBean t;
        t.nIndex = i;
        t.nPauseTime = p->m_pPauseEdit->text().toInt();
        t.nPresetNo = nNo;
        t.nReserved = 0;
        m_lstTrack.push_back(t);
    }
    return true;
}

// Guards the storing of a route against a patrol or recording in progress. A failed query also
// counts as a refusal, so nothing is written while the state is unknown.
bool LivePatrolRoute::CheckStatus()
{
    CCruiseStatus st;
    if (!PtzCheck(CServiceManager::GetInstance()->GetCruiseStatus(m_lChnId, st)))
        return false;
    if (st.bCruising || st.bRecording) {
        PtzWarnNotice(tr("Cannot preview or save settings during a patrol or when a patrol route is being recorded."));
        return false;
    }
    return true;
}

void LivePatrolRoute::on_btnOk_clicked()
{
    // The checks come before StoreRoute, and each failure returns with the editor still open and
    // its entries intact.
    if (!CustomEdit::CheckEntries(this))
        return;
    if (!CheckStatus())
        return;
    const int nNo = NumberField();
    if (nNo < 1 || nNo > 15) {
        PtzWarnNotice(tr("Please enter the route number."));
        return;
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    // The list is fetched anew for each attempt, so the duplicate checks see routes added since
    // the editor was opened.
    m_lstCruise.clear();
    if (!PtzCheck(pSvc->PtzGetCruiseList(m_lChnId, m_lstCruise)))
        return;
    // When editing, the route's own number is expected in the list, so the test applies to new
    // routes only.
    if (m_nEditMode != 1) {
        for (const CCruiseBean& c : m_lstCruise) {
            if (c.nRouteNo == nNo) {
                PtzWarnNotice(tr("The route number already exists. Please try another one."));
                return;
            }
        }
    }
    const QString strName = oName->text();
    if (strName.isEmpty()) {
        PtzWarnNotice(tr("Please enter the route name."));
        return;
    }
    QString strStored;
    // strStored is the name this number already has. Editing route 3 "North" without renaming it
    // skips the search, which would otherwise find the route itself; renaming it to "South" is
    // refused if route 4 has that name. For a new route strStored stays empty, so the name is
    // compared with all.
    if (nNo == m_lOldNumber) {
        strStored = m_strOldName;
    } else {
        for (const CCruiseBean& c : m_lstCruise) {
            if (c.nRouteNo == nNo)
                strStored = QString::fromStdString(c.strName);
        }
    }
    if (strName != strStored) {
        for (const CCruiseBean& c : m_lstCruise) {
            if (QString::fromStdString(c.strName) == strName) {
                PtzWarnNotice(tr("The route name already exists. Please try another one."));
                return;
            }
        }
    }
    if (m_nRowCount < 2) {
        PtzWarnNotice(tr("A patrol route must include at least two presets."));
        return;
    }
    if (!CollectPoints())
        return;
    CCruiseBean cruise;
    cruise.nRouteNo = nNo;
    cruise.strName = strName.toStdString();
    cruise.lstTrack = m_lstTrack;
    if (!StoreRoute(cruise))
        return;
    // The signals go out after the route is stored, so a listener that reloads the list finds it
    // there. closeDlg comes last, and no member is used after it.
    emit getPatrolList();
    emit sendCruiseInfo(nNo);
    accept();
    emit closeDlg();
}

// Adds the route, or replaces it when editing; a route that is gone while
// it is edited ends the editor.
bool LivePatrolRoute::StoreRoute(CCruiseBean& cruise)
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    const int nRet = m_nEditMode == 1 ? pSvc->PtzModifyCruise(m_lChnId, cruise) : pSvc->PtzAddCruise(m_lChnId, cruise);
    if (PtzCheck(nRet))
        return true;
    // Still returns false, so the caller neither announces a saved route nor starts a preview, and
    // leaves without using the editor further.
    if (m_nEditMode == 1 && nRet == SVC_ERR_ROUTE_NOT_FOUND) {
        emit getPatrolList();
        accept();
        emit closeDlg();
    }
    return false;
}

// ---- preview ---------------------------------------------------------------------------

void LivePatrolRoute::on_btnPreview_clicked()
{
    // The click has toggled the button already; the state decides, not it.
    const bool bIdle = !m_bPreviewing;
    // Sets the look that fits the current state, undoing the toggle of the click. An early return
    // below then leaves the button correct.
    btnPreview->setChecked(bIdle);
    // Asked only when starting: while a preview runs, the channel is on patrol because of it, and
    // the check would refuse to stop it.
    if (bIdle && !CheckStatus())
        return;
    const int nNo = NumberField();
    if (nNo < 1 || nNo > 15) {
        PtzWarnNotice(tr("Please enter the route number."));
        return;
    }
    m_lstCruise.clear();
    if (!PtzCheck(CServiceManager::GetInstance()->PtzGetCruiseList(m_lChnId, m_lstCruise)))
        return;
    // While stopping, the list may hold the very route stored for the preview, so its number must
    // not count as a duplicate.
    if (bIdle && m_nEditMode != 1) {
        for (const CCruiseBean& c : m_lstCruise) {
            if (c.nRouteNo == nNo) {
                PtzWarnNotice(tr("The route number already exists. Please try another one."));
                return;
            }
        }
    }
    if (m_nRowCount < 2) {
        PtzWarnNotice(tr("A patrol route must include at least two presets."));
        return;
    }
    if (bIdle) {
        if (CollectPoints())
            OnPreview(m_lstTrack);
    } else {
        OnStopPreview();
    }
}

// The service runs stored routes by number, so the points are written first and the start signal
// follows. When editing, this overwrites the stored route until RestoreAfterPreview puts the old
// one back.
N_BOOL LivePatrolRoute::OnPreview(std::list<CTrackBean> lstTrack)
{
    // Remembered so that the destructor and OnStopPreview(int) can name the stored route later.
    m_lPreviewNumber = NumberField();
    CCruiseBean cruise;
    cruise.nRouteNo = int(m_lPreviewNumber);
    cruise.strName = oName->text().toStdString();
    cruise.lstTrack = lstTrack;
    if (!StoreRoute(cruise))
        return 0;
    // Set only once the route is stored; from here on the destructor has something to undo.
    m_bPreviewing = 1;
    emit lStartCruiseId(int(m_lPreviewNumber));
    EnableControls(false);
    btnPreview->setChecked(false);
    btnPreview->setText(tr("Stop Preview"));
    return 1;
}

void LivePatrolRoute::EnableControls(bool bOn)
{
    // btnPreview is left out because it is the button that stops the preview. Locking the number
    // and the rows keeps them equal to what was stored. The list type is spelled out because the
    // pointers have different classes.
    for (QWidget* w : std::initializer_list<QWidget*>{btnAddRoute, btnDelRoute, btnTop, btnUp, btnDown, btnBottom,
                                                      btnCancel, btnOk, oName, oNumber, tableWidget, btnNewPreset})
        w->setEnabled(bOn);
}

// Back to idle: the route as opened is written back (edit).
void LivePatrolRoute::RestoreAfterPreview()
{
    // Cleared first, so a later stop report or the destructor does not undo the preview a second
    // time.
    m_bPreviewing = 0;
    EnableControls(true);
    btnPreview->setChecked(true);
    btnPreview->setText(tr("Preview"));
    if (m_nEditMode == 1) {
        // EnableControls has just enabled the number field too, but it must stay locked while
        // editing.
        oNumber->setEnabled(false);
        PtzCheck(CServiceManager::GetInstance()->PtzModifyCruise(m_lChnId, m_oOldCruise));
    }
}

N_BOOL LivePatrolRoute::OnStopPreview()
{
    m_lPreviewNumber = NumberField();
    // The stop goes out before the route is replaced or deleted. For a new route 5 the signals are
    // lStopCruiseId(5, true) and then lDelCruiseId(5); when editing, the flag is false and the old
    // route is written back instead.
    emit lStopCruiseId(int(m_lPreviewNumber), m_nEditMode != 1);
    RestoreAfterPreview();
    if (m_nEditMode != 1)
        emit lDelCruiseId(int(m_lPreviewNumber));
    return 1;
}

// For a patrol that was reported as ended from outside: it restores or deletes the route but emits
// no stop signal. Reports that arrive while no preview runs are ignored.
void LivePatrolRoute::OnStopPreview(int lPreviewId)
{
    Q_UNUSED(lPreviewId);
    if (!m_bPreviewing)
        return;
    // The route this editor stored for the preview goes, whatever number the
    // patrol state carried.
    RestoreAfterPreview();
    if (m_nEditMode != 1)
        emit lDelCruiseId(int(m_lPreviewNumber));
}

void LivePatrolRoute::on_btnCancel_clicked()
{
    // Reached during a preview through the title bar, which emits this button's signal although
    // the button is disabled.
    if (m_bPreviewing)
        OnStopPreview();
    // Does not close the dialog itself; that is left to the receiver of the signal.
    emit closeDlg();
}

void LivePatrolRoute::OnMaxDialog()
{
    // m_bMaximized holds the state before the click, so this branch goes back to the normal size.
    // The tip has a fixed width and has to be resized by hand, 480 in the normal window and 840 in
    // the maximized one.
    if (m_bMaximized) {
        label_layout->hide();
        label_tip->setFixedSize(480, 30);
        showNormal();
    } else {
        label_layout->show();
        label_tip->setFixedSize(840, 30);
        showMaximized();
    }
    m_bMaximized = !m_bMaximized;
}
