/*
 * Makes the widgets a live tab is put together from and routes their events to the parts handed
 * over through SetLiveParts, SetAlarmParts and SetRecordParts. The slots use those parts without a
 * null check, so the hand-over has to be complete before they run. A picked tab, a changed filter
 * or Refresh Automatically leads to SelectFirstRow when there are rows; the selection change comes
 * back through OnSelRowChanged to the kind's ShowRow, which shows the record. What differs by kind
 * goes through the virtuals ApplyFilter, TabPicked, ShowRow and StepDetail.
 */
#include "recognition/live/recognition_liveform.h"

#include "framework/modelex.h"
#include "recognition/live/recognition_livetableview.h"
#include "video/live_video_manager.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/panels/tab_full_screen.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

RecognitionLiveForm::RecognitionLiveForm(QWidget* parent) : QWidget(parent)
{
}

QPushButton* RecognitionLiveForm::IconButton(const char* pszName, const QString& strTip, QWidget* parent)
{
    auto* pBtn = new QPushButton(parent);
    pBtn->setObjectName(QString::fromLatin1(pszName));
    pBtn->setToolTip(strTip);
    return pBtn;
}

QFrame* RecognitionLiveForm::ChannelFrame(QWidget* parent, const QString& strTitle,
                                          const std::function<QWidget*(QWidget*)>& fnPanel, QPushButton** ppTitle)
{
    auto* pFrame = new QFrame(parent);
    pFrame->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    auto* pLeft = new QVBoxLayout(pFrame);
    pLeft->setSpacing(0);
    pLeft->setContentsMargins(0, 0, 0, 0);
    auto* pTitle = new QPushButton(strTitle, pFrame);
    pTitle->setObjectName(QStringLiteral("PanelCtrl"));
    // fnPanel must return a widget, since the result is used at once; an object name it gave the
    // panel is replaced here.
    QWidget* pPanel = fnPanel(pFrame);
    pPanel->setObjectName(QStringLiteral("oGroup"));
    pLeft->addWidget(pTitle);
    pLeft->addWidget(pPanel, 1);
    if (ppTitle)
        *ppTitle = pTitle;
    return pFrame;
}

LiveVideoManager* RecognitionLiveForm::AddVideoColumn(QWidget* parent, QBoxLayout* pRow, const QStringList& lstTips,
                                                      const char* pszExtra, QPushButton** ppExtra)
{
    auto* pVideoColumn = new QVBoxLayout;
    pVideoColumn->setSpacing(0);
    auto* pVideo = new LiveVideoManager(parent);
    pVideo->setObjectName(QStringLiteral("oVideoPlay"));
    pVideo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* pButtonFrame = new QFrame(parent);
    pButtonFrame->setObjectName(QStringLiteral("PlayCtrlPanel"));
    pButtonFrame->setFrameShape(QFrame::NoFrame);
    auto* pButtons = new QHBoxLayout(pButtonFrame);
    pButtons->setSpacing(6);
    pButtons->setContentsMargins(10, 0, 0, 0);
    // value() gives an empty string past the end of the list, so three tips are enough when there
    // is no extra button.
    auto* btnLayout01 = IconButton("Screen1", lstTips.value(0), pButtonFrame);
    auto* btnLayout04 = IconButton("Screen4_1", lstTips.value(1), pButtonFrame);
    auto* btnCloseAll = IconButton("CloseAll", lstTips.value(2), pButtonFrame);
    QPushButton* pExtra = pszExtra ? IconButton(pszExtra, lstTips.value(3), pButtonFrame) : nullptr;
    // Without pszExtra the caller's pointer is set to null rather than left as it was.
    if (ppExtra)
        *ppExtra = pExtra;
    for (QPushButton* pBtn : {btnLayout01, btnLayout04, btnCloseAll, pExtra})
        if (pBtn)
            pButtons->addWidget(pBtn);
    pButtons->addStretch();
    pVideoColumn->addWidget(pVideo, 1);
    pVideoColumn->addWidget(pButtonFrame);
    pRow->addLayout(pVideoColumn, 1);
    // These slots work on m_pVideo, which is still null here: the caller has to pass the returned
    // manager to SetLiveParts.
    connect(btnLayout01, &QPushButton::clicked, this, &RecognitionLiveForm::on_btnLayout01_clicked);
    connect(btnLayout04, &QPushButton::clicked, this, &RecognitionLiveForm::on_btnLayout04_clicked);
    connect(btnCloseAll, &QPushButton::clicked, this, &RecognitionLiveForm::on_btnCloseAll_clicked);
    return pVideo;
}

QListWidget* RecognitionLiveForm::AddStripColumn(QWidget* parent, QBoxLayout* pRow, const QString& strTitle)
{
    auto* pSnapColumn = new QVBoxLayout;
    pSnapColumn->setSpacing(0);
    auto* pSnapTitle = new QLabel(strTitle, parent);
    pSnapTitle->setObjectName(QStringLiteral("Record"));
    pSnapTitle->setMinimumHeight(30);
    pSnapTitle->setMargin(10);
    auto* pStrip = new QListWidget(parent);
    pStrip->setObjectName(QStringLiteral("ListWidget"));
    pStrip->setViewMode(QListView::IconMode);
    pStrip->setSpacing(14);
    // Static keeps the user from dragging tiles about; SnapshotRow finds a new tile's place by
    // relying on the strip's newest-first order.
    pStrip->setMovement(QListView::Static);
    pStrip->setMinimumWidth(250);
    pSnapColumn->addWidget(pSnapTitle);
    pSnapColumn->addWidget(pStrip, 1);
    pRow->addLayout(pSnapColumn);
    return pStrip;
}

QPushButton* RecognitionLiveForm::AddHideButton(QBoxLayout* pRoot)
{
    auto* pHideRow = new QHBoxLayout;
    pHideRow->setContentsMargins(0, 0, 0, 0);
    auto* pHide = new QPushButton(this);
    pHide->setObjectName(QStringLiteral("btnHideHorizontal"));
    pHide->setFixedHeight(10);
    pHide->setCheckable(true);
    // Checked stands for a visible record area, so the button starts checked, and the first click
    // unchecks it and hides the area.
    pHide->setChecked(true);
    pHideRow->addStretch();
    pHideRow->addWidget(pHide);
    pHideRow->addStretch();
    pRoot->addLayout(pHideRow);
    connect(pHide, &QPushButton::clicked, this, &RecognitionLiveForm::on_btnHideDown_clicked);
    return pHide;
}

QFrame* RecognitionLiveForm::RecordTitle(QWidget* parent, const QMargins& margins, const QString& strMatch, const QString& strNoMatch,
                                         QPushButton*& pMatchTab, QPushButton*& pNoMatchTab, QComboBox*& pFilter,
                                         const QString& strFilterCaption)
{
    auto* pFrame = new QFrame(parent);
    pFrame->setFixedHeight(40);
    pFrame->setFrameShape(QFrame::NoFrame);
    auto* pTitle = new QHBoxLayout(pFrame);
    pTitle->setSpacing(10);
    pTitle->setContentsMargins(margins);
    // The buttons are plain ones until SetRecordParts makes them checkable and exclusive.
    pMatchTab = new QPushButton(strMatch, pFrame);
    pNoMatchTab = new QPushButton(strNoMatch, pFrame);
    pMatchTab->setObjectName(QStringLiteral("CustomTabBtn2"));
    pNoMatchTab->setObjectName(QStringLiteral("CustomTabBtn2"));
    pFilter = new QComboBox(pFrame);
    pFilter->setObjectName(QStringLiteral("cbxAlarmFilter"));
    pFilter->setMinimumWidth(160);
    pFilter->setView(new QListView(pFilter));
    pTitle->addWidget(pMatchTab);
    pTitle->addWidget(pNoMatchTab);
    pTitle->addStretch();
    if (!strFilterCaption.isEmpty())
        pTitle->addWidget(new QLabel(strFilterCaption, pFrame));
    pTitle->addWidget(pFilter);
    return pFrame;
}

QHBoxLayout* RecognitionLiveForm::TitleBar(QFrame* pBar, const char* pszName, const QMargins& margins,
                                           const QString& strTitle)
{
    pBar->setObjectName(QString::fromLatin1(pszName));
    auto* pRow = new QHBoxLayout(pBar);
    pRow->setContentsMargins(margins);
    pRow->addWidget(new QLabel(strTitle, pBar));
    pRow->addStretch();
    return pRow;
}

QFrame* RecognitionLiveForm::RefreshRow(QWidget* parent, const QString& strText, CustomCheck*& pCheck)
{
    auto* pFrame = new QFrame(parent);
    auto* pRow = new QHBoxLayout(pFrame);
    pRow->setContentsMargins(10, 0, 0, 10);
    // Left unconnected here; the check reaches OnRefreshChkChanged only after it went through
    // SetAlarmParts and SetRecordParts.
    pCheck = new CustomCheck(pFrame);
    pCheck->setObjectName(QStringLiteral("chkRefresh"));
    pCheck->setText(strText);
    pRow->addWidget(pCheck);
    pRow->addStretch();
    return pFrame;
}

void RecognitionLiveForm::SetLiveParts(LiveVideoManager* pVideo, QWidget* pSide, QPushButton* pHide,
                                       QWidget* pRecords, TAB_PAGE_E ePage)
{
    m_pVideo = pVideo;
    m_pHide = pHide;
    m_pRecords = pRecords;
    // Only pSide is given to the full-screen helper besides the form; the panes are told
    // separately in OnFullScreen.
    m_pFullScreen = new TabFullScreen(this, pSide);
    connect(m_pFullScreen, &TabFullScreen::changed, this,
            [this, ePage](bool bFull) { emit sig_full_screen(ePage, bFull); });
}

void RecognitionLiveForm::SetAlarmParts(QPushButton* pMatchTab, QTableView* pMatch, QTableView* pNoMatch,
                                        CustomCheck* pRefresh)
{
    m_pMatchTab = pMatchTab;
    m_pMatchTable = pMatch;
    m_pNoMatchTable = pNoMatch;
    m_pRefresh = pRefresh;
}

void RecognitionLiveForm::SetRecordParts(QPushButton* pNoMatchTab, QComboBox* pFilter, const QString& strAll,
                                         const QString& strCurrent, QWidget* pDetail)
{
    m_pNoMatchTab = pNoMatchTab;
    m_pFilter = pFilter;
    m_pDetail = pDetail;
    auto* pTabs = new QButtonGroup(this);
    pTabs->setExclusive(true);
    // Both tab buttons and both tables are used from here on, which is why SetAlarmParts has to
    // come first.
    for (QPushButton* pTab : {m_pMatchTab, m_pNoMatchTab}) {
        pTab->setCheckable(true);
        pTabs->addButton(pTab);
        // clicked, unlike toggled, is not emitted by setChecked, so the initial state below reads
        // no table; a click on the tab already shown still reads its table again.
        connect(pTab, &QPushButton::clicked, this, &RecognitionLiveForm::OnSetCurrentAlarmRecord);
    }
    m_pMatchTab->setChecked(true);
    m_pMatchTable->show();
    m_pNoMatchTable->hide();
    for (QTableView* pTable : {m_pMatchTable, m_pNoMatchTable}) {
        connect(pTable, &QAbstractItemView::entered, this, &RecognitionLiveForm::mouseEnterEncView);
        // A table of another class still gets the hover row, but its selection is not reported to
        // the form.
        if (auto* pLive = qobject_cast<RecognitionLiveTableView*>(pTable))
            connect(pLive, &RecognitionLiveTableView::rowSelectChanged, this, &RecognitionLiveForm::OnSelRowChanged);
    }
    connect(m_pRefresh, QOverload<>::of(&CustomCheck::clicked), this, &RecognitionLiveForm::OnRefreshChkChanged);
    // The item data, not the text or the position, is the mode OnAlarmFilter reads: 0 for all
    // cameras, 1 for those of the panes.
    m_pFilter->addItem(strAll, 0);
    m_pFilter->addItem(strCurrent, 1);
    m_pFilter->setCurrentIndex(0);
    // Connected last, so that filling the combo, which moves its index from -1 to 0, does not run
    // the filter during set-up.
    connect(m_pFilter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RecognitionLiveForm::OnAlarmFilter);
}

bool RecognitionLiveForm::MatchTabShown() const
{
    return m_pMatchTab->isChecked();
}

void RecognitionLiveForm::SelectFirstRow(bool bMatch)
{
    (bMatch ? m_pMatchTable : m_pNoMatchTable)->selectRow(0);
}

void RecognitionLiveForm::RefreshShownTable(QWidget* pDetail)
{
    const bool bMatch = MatchTabShown();
    QTableView* pTable = bMatch ? m_pMatchTable : m_pNoMatchTable;
    // Refreshed before the rows are counted, so that the choice below goes by the list as it is
    // now.
    if (auto* pModel = qobject_cast<ModelEx*>(pTable->model()))
        pModel->Refresh();
    if (pTable->model() && pTable->model()->rowCount() > 0)
        SelectFirstRow(bMatch);
    else
        pDetail->hide();
}

void RecognitionLiveForm::FollowNewest(bool bMatch)
{
    // Row 0 is the newest record because new ones are put at the front of the shown list.
    if (m_pRefresh->isChecked())
        SelectFirstRow(bMatch);
}

void RecognitionLiveForm::OnRefreshChkChanged()
{
    FollowNewest(MatchTabShown());
}

void RecognitionLiveForm::OnAlarmFilter()
{
    const int nMode = m_pFilter->currentData().toInt();
    // Only all-to-all is skipped. Mode 1 chosen again still runs, because OnPanelPlayChange calls
    // this slot when the panes' cameras changed: the mode stays 1 while the channels it stands for
    // are others.
    if (m_nAlarmFilter == 0 && nMode == 0)
        return;
    // Stored before ApplyFilter, which reads the mode back through AlarmFilter().
    m_nAlarmFilter = nMode;
    ApplyFilter();
    RefreshShownTable(m_pDetail);
}

void RecognitionLiveForm::OnSetCurrentAlarmRecord()
{
    // The click has switched the buttons already, so MatchTabShown() gives the new tab, while the
    // tables are still those of the old one.
    TabPicked();
    const bool bMatch = MatchTabShown();
    m_pMatchTable->setVisible(bMatch);
    m_pNoMatchTable->setVisible(!bMatch);
    (bMatch ? m_pMatchTab : m_pNoMatchTab)->setChecked(true);
    RefreshShownTable(m_pDetail);
}

void RecognitionLiveForm::OnSelRowChanged(int row)
{
    // The row may lie outside the shown list; ShowRow of RecognitionLiveFormOf checks the range.
    ShowRow(row);
}

void RecognitionLiveForm::mouseEnterEncView(const QModelIndex& index)
{
    if (ModelEx* pModel = Model(MatchTabShown()))
        pModel->SetHoverRow(index.row());
}

void RecognitionLiveForm::OnAlarmPreDetailShow(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip)
{
    // The lists run newest first, so the older record is one row further down. With 5 records, +1
    // from row 4 gives (4 + 5 + 1) % 5 = 0, back to the newest.
    StepDetail(lAlarmId, lEventType, bFromStrip, +1);
}

void RecognitionLiveForm::OnAlarmNextDetailShow(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip)
{
    // From row 0 of 5 records, -1 gives (0 + 5 - 1) % 5 = 4, the oldest; adding the count first
    // keeps the remainder from going negative.
    StepDetail(lAlarmId, lEventType, bFromStrip, -1);
}

void RecognitionLiveForm::on_btnLayout01_clicked()
{
    m_pVideo->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(0));
}

void RecognitionLiveForm::on_btnLayout04_clicked()
{
    // The number is a VIDEO_LAYOUT_E value, not a count of windows: the 4-window grid is 3.
    m_pVideo->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
}

void RecognitionLiveForm::on_btnCloseAll_clicked()
{
    m_pVideo->OnCloseAllInThread();
}

void RecognitionLiveForm::on_btnHideDown_clicked()
{
    // A checkable button changes state before it emits clicked, so isChecked() is already the
    // wanted visibility.
    m_pRecords->setVisible(m_pHide->isChecked());
}

void RecognitionLiveForm::OnFullScreen()
{
    m_pFullScreen->Toggle();
    // Read back after the toggle, so the flag and the panes follow the helper's own state.
    m_bFullScreen = m_pFullScreen->IsFull();
    m_pVideo->SetFullScreen(m_bFullScreen);
}

void RecognitionLiveForm::OnFullScreenTimeout()
{
    m_pFullScreen->FinishEnter();
}

void RecognitionLiveForm::keyReleaseEvent(QKeyEvent* event)
{
    // OnFullScreen toggles, so without the m_bFullScreen test Esc would also enter full screen. In
    // a normal window the key goes on to QWidget.
    if (event->key() == Qt::Key_Escape && m_bFullScreen) {
        OnFullScreen();
        return;
    }
    QWidget::keyReleaseEvent(event);
}
