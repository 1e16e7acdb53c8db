#include "recognition/live/recognition_liveform.h"

#include "framework/modelex.h"
#include "video/live_video_manager.h"
#include "widgets/buttons/customcheck.h"
#include "widgets/panels/tab_full_screen.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>

RecognitionLiveForm::RecognitionLiveForm(QWidget* parent) : QWidget(parent)
{
}

void RecognitionLiveForm::SetLiveParts(LiveVideoManager* pVideo, QWidget* pSide, QPushButton* pHide,
                                       QWidget* pRecords, TAB_PAGE_E ePage)
{
    m_pVideo = pVideo;
    m_pHide = pHide;
    m_pRecords = pRecords;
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
    for (QPushButton* pTab : {m_pMatchTab, m_pNoMatchTab}) {
        pTab->setCheckable(true);
        pTabs->addButton(pTab);
        connect(pTab, &QPushButton::clicked, this, &RecognitionLiveForm::OnSetCurrentAlarmRecord);
    }
    m_pMatchTab->setChecked(true);
    m_pMatchTable->show();
    m_pNoMatchTable->hide();
    for (QTableView* pTable : {m_pMatchTable, m_pNoMatchTable})
        connect(pTable, &QAbstractItemView::entered, this, &RecognitionLiveForm::mouseEnterEncView);
    connect(m_pRefresh, QOverload<>::of(&CustomCheck::clicked), this, &RecognitionLiveForm::OnRefreshChkChanged);
    m_pFilter->addItem(strAll, 0);
    m_pFilter->addItem(strCurrent, 1);
    m_pFilter->setCurrentIndex(0);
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
    if (auto* pModel = qobject_cast<ModelEx*>(pTable->model()))
        pModel->Refresh();
    if (pTable->model() && pTable->model()->rowCount() > 0)
        SelectFirstRow(bMatch);
    else
        pDetail->hide();
}

void RecognitionLiveForm::FollowNewest(bool bMatch)
{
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
    if (m_nAlarmFilter == 0 && nMode == 0)
        return;
    m_nAlarmFilter = nMode;
    ApplyFilter();
    RefreshShownTable(m_pDetail);
}

void RecognitionLiveForm::OnSetCurrentAlarmRecord()
{
    TabPicked();
    const bool bMatch = MatchTabShown();
    m_pMatchTable->setVisible(bMatch);
    m_pNoMatchTable->setVisible(!bMatch);
    (bMatch ? m_pMatchTab : m_pNoMatchTab)->setChecked(true);
    RefreshShownTable(m_pDetail);
}

void RecognitionLiveForm::OnSelRowChanged(int row)
{
    ShowRow(row);
}

void RecognitionLiveForm::mouseEnterEncView(const QModelIndex& index)
{
    if (ModelEx* pModel = Model(MatchTabShown()))
        pModel->SetHoverRow(index.row());
}

void RecognitionLiveForm::OnAlarmPreDetailShow(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip)
{
    StepDetail(lAlarmId, lEventType, bFromStrip, +1);
}

void RecognitionLiveForm::OnAlarmNextDetailShow(COMMON_ID lAlarmId, qint32 lEventType, bool bFromStrip)
{
    StepDetail(lAlarmId, lEventType, bFromStrip, -1);
}

void RecognitionLiveForm::on_btnLayout01_clicked()
{
    m_pVideo->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(0));
}

void RecognitionLiveForm::on_btnLayout04_clicked()
{
    m_pVideo->SetPaneLayout(static_cast<VIDEO_LAYOUT_E>(3));
}

void RecognitionLiveForm::on_btnCloseAll_clicked()
{
    m_pVideo->OnCloseAllInThread();
}

void RecognitionLiveForm::on_btnHideDown_clicked()
{
    m_pRecords->setVisible(m_pHide->isChecked());
}

void RecognitionLiveForm::OnFullScreen()
{
    m_pFullScreen->Toggle();
    m_bFullScreen = m_pFullScreen->IsFull();
    m_pVideo->SetFullScreen(m_bFullScreen);
}

void RecognitionLiveForm::OnFullScreenTimeout()
{
    m_pFullScreen->FinishEnter();
}

void RecognitionLiveForm::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_bFullScreen) {
        OnFullScreen();
        return;
    }
    QWidget::keyReleaseEvent(event);
}
