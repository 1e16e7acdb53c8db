/*
 * Builds a side panel of recordings, tags, locked recordings and pictures, and passes on what the
 * user picks in them as signals. SetPlaybackType shows the one section that fits the playback type
 * and checks its header button. The headers form an exclusive group whose toggled signals show or
 * hide each section's content, so checking one folds the others. Tag actions read the selected tag
 * and the seconds fields, then emit a request; the panel itself plays, changes and deletes
 * nothing.
 */
#include "playback_rightpanel.h"

#include "playback_customtag.h"
#include "playback_fileview.h"
#include "playback_lockfile.h"
#include "playback_tagview.h"

#include "widgets/inputs/customedit.h"
#include "widgets/inputs/searchlineedit.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Free functions have no tr(), so the context is spelled out. It must equal the one in the
// QT_TRANSLATE_NOOP marks below, or the lookup finds no entry and returns the source text.
QString PanelTr(const char* szText)
{
    return QCoreApplication::translate("PlaybackRightPanel", szText);
}

// The layout is installed on pWidget, which must not have one yet. Later code gets it back through
// layout() to append content under a header.
QVBoxLayout* PanelColumn(QWidget* pWidget)
{
    auto* pLayout = new QVBoxLayout(pWidget);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);
    return pLayout;
}

// A section frame with its checkable header.
QFrame* PanelSection(QWidget* pParent, QVBoxLayout* pOuter, const char* szHeader, QPushButton*& pHeader)
{
    // The header goes out through pHeader and the frame is returned; both are owned by their Qt
    // parents. The caller appends the content to the frame's layout.
    auto* pFrame = new QFrame(pParent);
    pFrame->setObjectName(QStringLiteral("frameFileView"));
    pFrame->setFrameShape(QFrame::NoFrame);
    pHeader = new QPushButton(PanelTr(szHeader), pFrame);
    pHeader->setObjectName(QStringLiteral("RecordFile"));
    pHeader->setCheckable(true);
    pHeader->setFixedHeight(36);
    pHeader->setFocusPolicy(Qt::NoFocus);
    PanelColumn(pFrame)->addWidget(pHeader);
    // Equal stretch factors let visible sections share the height; a hidden one takes no space.
    pOuter->addWidget(pFrame, 1);
    return pFrame;
}

CustomEdit* PanelSecondsEdit(QWidget* pParent)
{
    auto* pEdit = new CustomEdit(pParent);
    // An object name is a key that style selectors match, so its spelling has to stay the same on
    // both sides.
    pEdit->setObjectName(QStringLiteral("BlackEidt"));
    return pEdit;
}

QLabel* PanelFieldLabel(QWidget* pParent, const char* szText)
{
    auto* pLabel = new QLabel(PanelTr(szText), pParent);
    pLabel->setObjectName(QStringLiteral("CommonLabelColor1"));
    return pLabel;
}

} // namespace

void PlaybackRightPanelForm::setupUi(QWidget* pPanel)
{
    // Sections stack in the order they are created. Each content widget is added after its header,
    // so it lands below it.
    pPanel->resize(326, 700);
    frameRight = new QFrame(pPanel);
    frameRight->setObjectName(QStringLiteral("RightPanel"));
    PanelColumn(pPanel)->addWidget(frameRight);
    QVBoxLayout* pOuter = PanelColumn(frameRight);

    frameRecFile = PanelSection(frameRight, pOuter, QT_TRANSLATE_NOOP("PlaybackRightPanel", "Recordings"), btnRecFile);
    oPlayback_FileView = new PlaybackFileView(frameRecFile);
    oPlayback_FileView->setObjectName(QStringLiteral("oPlayback_FileView"));
    oPlayback_FileView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    frameRecFile->layout()->addWidget(oPlayback_FileView);

    frameRecTag = PanelSection(frameRight, pOuter, QT_TRANSLATE_NOOP("PlaybackRightPanel", "Tags"), btnRecTag);
    frameTagTool = new QFrame(frameRecTag);
    frameTagTool->setObjectName(QStringLiteral("PanelBackgroud10"));
    frameTagTool->setFixedHeight(36);
    auto* pTool = new QHBoxLayout(frameTagTool);
    // Only the top and bottom margins are cleared, to make the tools fit the 36 pixel bar; left
    // and right keep the values the style gave.
    pTool->setContentsMargins(pTool->contentsMargins().left(), 0, pTool->contentsMargins().right(), 0);
    btnTagModify = new QPushButton(frameTagTool);
    btnTagModify->setObjectName(QStringLiteral("btnEditBlack"));
    pTool->addWidget(btnTagModify);
    btnTagDel = new QPushButton(frameTagTool);
    btnTagDel->setObjectName(QStringLiteral("ScenebtnDel"));
    pTool->addWidget(btnTagDel);
    pTool->addSpacerItem(new QSpacerItem(251, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    frameRecTag->layout()->addWidget(frameTagTool);

    framePlaySet = new QFrame(frameRecTag);
    framePlaySet->setObjectName(QStringLiteral("PanelBackgroud9"));
    auto* pSet = new QVBoxLayout(framePlaySet);
    pSet->setSpacing(6);
    pSet->setContentsMargins(6, 6, 6, 6);
    auto* pForm = new QFormLayout;
    pForm->setHorizontalSpacing(10);
    pForm->setVerticalSpacing(0);
    pForm->setContentsMargins(0, 0, 0, 0);
    pForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    labelStartBefore = PanelFieldLabel(framePlaySet, QT_TRANSLATE_NOOP("PlaybackRightPanel", "Start Before(s)"));
    lineEditStartBefore = PanelSecondsEdit(framePlaySet);
    pForm->addRow(labelStartBefore, lineEditStartBefore);
    labelSpace = new QLabel(framePlaySet);
    labelSpace->setObjectName(QStringLiteral("labelSpace"));
    labelSpace->setFixedHeight(6);
    // The first addRow filled row 0, so this label takes row 1 and the next addRow goes to row 2.
    // Vertical spacing is 0, which makes the label's 6 pixels the whole gap, and it can be hidden
    // together with the Stop After row.
    pForm->setWidget(1, QFormLayout::FieldRole, labelSpace);
    labelStopAfter = PanelFieldLabel(framePlaySet, QT_TRANSLATE_NOOP("PlaybackRightPanel", "Stop After(s)"));
    lineEditStopAfter = PanelSecondsEdit(framePlaySet);
    pForm->addRow(labelStopAfter, lineEditStopAfter);
    pSet->addLayout(pForm);
    lineEditKeyword = new SearchLineEdit(framePlaySet);
    lineEditKeyword->setObjectName(QStringLiteral("BlackEidt"));
    lineEditKeyword->setMinimumWidth(100);
    lineEditKeyword->setMaximumHeight(20);
    lineEditKeyword->setFocusPolicy(Qt::StrongFocus);
    pSet->addWidget(lineEditKeyword);
    frameRecTag->layout()->addWidget(framePlaySet);
    tag_listView = new PlaybackTagView(frameRecTag);
    tag_listView->setObjectName(QStringLiteral("tag_listView"));
    tag_listView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    frameRecTag->layout()->addWidget(tag_listView);

    frameRecLock =
        PanelSection(frameRight, pOuter, QT_TRANSLATE_NOOP("PlaybackRightPanel", "Locked Recordings"), btnRecLock);
    oPlaybackLockFile = new PlaybackLockFile(frameRecLock);
    oPlaybackLockFile->setObjectName(QStringLiteral("oPlaybackLockFile"));
    oPlaybackLockFile->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    frameRecLock->layout()->addWidget(oPlaybackLockFile);

    // The picture list is not part of this panel yet: the section has its
    // header and an empty content.
    frameRecPic = PanelSection(frameRight, pOuter, QT_TRANSLATE_NOOP("PlaybackRightPanel", "Pictures"), btnRecPic);
    pOuter->addStretch();
}

PlaybackRightPanel::PlaybackRightPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new PlaybackRightPanelForm)
{
    ui->setupUi(this);
    m_pFileView = ui->oPlayback_FileView;
    m_pTagView = ui->tag_listView;
    m_pLockView = ui->oPlaybackLockFile;
    ui->frameRecPic->setFrameShape(QFrame::NoFrame);

    m_pHeaderGroup = new QButtonGroup(this);
    // btnRecPic has no slot of its own but belongs to the group, so that checking it unchecks the
    // others and folds their content.
    for (QPushButton* pHeader : {ui->btnRecFile, ui->btnRecTag, ui->btnRecLock, ui->btnRecPic}) {
        pHeader->setCheckable(true);
        m_pHeaderGroup->addButton(pHeader);
    }
    // In an exclusive group Qt ignores an attempt to uncheck the checked button. A header is
    // therefore released only by checking another one.
    m_pHeaderGroup->setExclusive(true);

    for (CustomEdit* pEdit : {ui->lineEditStartBefore, ui->lineEditStopAfter}) {
        pEdit->SetNumRange(600, 5, nullptr);
        pEdit->setText(QStringLiteral("30"));
    }

    // toggled also fires for setChecked and when the group unchecks a button, which clicked does
    // not. SetPlaybackType relies on this to unfold the new section and fold the old one.
    connect(ui->btnRecFile, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecFileClicked);
    connect(ui->btnRecTag, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecTagClicked);
    connect(ui->btnRecLock, &QPushButton::toggled, this, &PlaybackRightPanel::OnBtnRecLockClicked);
    // OnPlayRecordTag is overloaded, so QOverload has to name the version for each signal: one
    // carries only a time, the other the whole tag.
    connect(m_pTagView, &PlaybackTagView::playRecTag, this,
            QOverload<N_TIME_T>::of(&PlaybackRightPanel::OnPlayRecordTag));
    connect(m_pTagView, &PlaybackTagView::play_RecTag, this,
            QOverload<CPlaybackTagInfo*>::of(&PlaybackRightPanel::OnPlayRecordTag));
    connect(m_pTagView, &PlaybackTagView::clear_search, this, &PlaybackRightPanel::OnClearSearch);
    connect(ui->btnTagModify, &QPushButton::clicked, this, &PlaybackRightPanel::OnBtnTagModify);
    connect(ui->btnTagDel, &QPushButton::clicked, this, &PlaybackRightPanel::OnBtnTagDel);
    connect(ui->lineEditKeyword, &SearchLineEdit::input_changed, m_pTagView, &PlaybackTagView::OnFilter);
    connect(m_pLockView, &PlaybackLockFile::show_lock, this, &PlaybackRightPanel::show_lock);
    connect(m_pLockView, &PlaybackLockFile::unlock_record, this, &PlaybackRightPanel::unlock_record);
    connect(m_pLockView, &PlaybackLockFile::sigPlayRecordByTime, this, &PlaybackRightPanel::sigPlayRecordByTime);
    connect(m_pFileView, &PlaybackFileView::sigPlayRecordByFile, this, &PlaybackRightPanel::sigPlayRecordByFile);

    ui->lineEditKeyword->setText(PanelTr(QT_TRANSLATE_NOOP("PlaybackRightPanel", "Enter Keywords")));
    // After the hint is in: enabled on an empty box, the first text starts
    // the clear button's fade-in, an animation without owner that outlives a
    // panel closed at once (it goes only at the next animation tick).
    ui->lineEditKeyword->setClearButtonEnabled(true);
    // Needs the view pointers, the header group and the connections above, because it checks a
    // header and counts on the toggled slot to run.
    SetPlaybackType(0);
    ui->frameRecFile->setFrameShape(QFrame::NoFrame);
}

PlaybackRightPanel::~PlaybackRightPanel()
{
    // The widgets made in setupUi have Qt parents under this panel and are destroyed with it.
    delete ui;
}

void PlaybackRightPanel::SetPlaybackType(int nType)
{
    // The tag view gets every type, including those the switch below does not know. For an unknown
    // type the visible section stays, but the keyword and both seconds fields are still reset.
    m_pTagView->SetPlaybackType(nType);
    QFrame* pShown = nullptr;
    QPushButton* pHeader = nullptr;
    switch (nType) {
    case 0:
    case 1000:
    case 2000:
    case 3000:
        pShown = ui->frameRecFile;
        pHeader = ui->btnRecFile;
        break;
    case 100:
        pShown = ui->frameRecTag;
        pHeader = ui->btnRecTag;
        break;
    case 200:
        pShown = ui->frameRecLock;
        pHeader = ui->btnRecLock;
        break;
    case 2001:
        pShown = ui->frameRecPic;
        pHeader = ui->btnRecPic;
        break;
    default:
        break;
    }
    if (pShown) {
        for (QFrame* pSection : {ui->frameRecFile, ui->frameRecTag, ui->frameRecLock, ui->frameRecPic})
            pSection->setVisible(pSection == pShown);
        // Emits toggled only if the header was not checked before. Going from type 0 to 1000 keeps
        // btnRecFile checked, so the file view's visibility is left as it is.
        pHeader->setChecked(true);
        if (nType == 0) {
            ui->labelStopAfter->hide();
            ui->lineEditStopAfter->hide();
            ui->labelSpace->hide();
            // On the first call the tag and lock headers have never been checked, so no
            // toggled(false) comes to fold their contents. These direct calls do it.
            OnBtnRecTagClicked(false);
            OnBtnRecLockClicked(false);
        } else if (nType == 100) {
            ui->labelStopAfter->show();
            ui->lineEditStopAfter->show();
            ui->labelSpace->show();
        }
    }
    // Runs on every call, so a typed keyword or changed seconds do not survive a switch of type.
    ui->lineEditKeyword->ResetHint();
    ui->lineEditStartBefore->setText(QStringLiteral("30"));
    ui->lineEditStopAfter->setText(QStringLiteral("30"));
}

void PlaybackRightPanel::SetTagBtnChecked(bool bChecked)
{
    ui->btnRecTag->setChecked(bChecked);
}

void PlaybackRightPanel::SetLockBtnChecked(bool bChecked)
{
    // Passing false has no effect while this header is the checked one of the exclusive group.
    ui->btnRecLock->setChecked(bChecked);
}

void PlaybackRightPanel::SetPlaySrc(int nSrc)
{
    m_pFileView->SetPlaySrc(nSrc);
}

void PlaybackRightPanel::OnBtnRecFileClicked(bool bChecked)
{
    m_pFileView->setVisible(bChecked);
}

void PlaybackRightPanel::OnBtnRecTagClicked(bool bChecked)
{
    // Tools, settings and list fold together, leaving just the header of the section.
    ui->frameTagTool->setVisible(bChecked);
    ui->framePlaySet->setVisible(bChecked);
    m_pTagView->setVisible(bChecked);
}

void PlaybackRightPanel::OnBtnRecLockClicked(bool bChecked)
{
    m_pLockView->setVisible(bChecked);
}

void PlaybackRightPanel::OnBtnTagModify()
{
    CPlaybackTagInfo oTag;
    // Without a selected tag there is nothing to edit and no dialog opens.
    if (!m_pTagView->GetSelectedTag(oTag))
        return;
    PlaybackCustomTag oDialog(nullptr);
    oDialog.SetTagInfo(QString::fromStdString(oTag.strTagName), oTag.lTagTime);
    // exec blocks until the dialog closes; any result but 1 drops the edit.
    if (oDialog.exec() != 1)
        return;
    QString strName;
    oDialog.GetTagName(strName);
    // Only the name changes; the other fields keep the selected tag's values. The flag in the
    // signal is false for a change and true for a deletion.
    oTag.strTagName = strName.toStdString();
    emit modify_del_tag(oTag, false);
}

void PlaybackRightPanel::OnBtnTagDel()
{
    CPlaybackTagInfo oTag;
    if (m_pTagView->GetSelectedTag(oTag))
        emit modify_del_tag(oTag, true);
}

void PlaybackRightPanel::OnPlayRecordTag(N_TIME_T tTagTime)
{
    // Sends the tag time and the seconds separately, without subtracting them. toInt gives 0 for
    // an empty or non-numeric field.
    emit play_tagtime(tTagTime, ui->lineEditStartBefore->text().toInt());
}

void PlaybackRightPanel::OnPlayRecordTag(CPlaybackTagInfo* pTag)
{
    if (!pTag)
        return;
    const int nBefore = ui->lineEditStartBefore->text().toInt();
    const int nAfter = ui->lineEditStopAfter->text().toInt();
    CRecordBean oRecord;
    oRecord.lChnId = pTag->lChnId;
    oRecord.nRecordSrc = RECSRC_CENTER;
    // The window lies around the tag: a tag time of 1000 with 30 in both fields plays from 970 to
    // 1030.
    oRecord.nStartTime = pTag->lTagTime - nBefore;
    oRecord.nEndTime = pTag->lTagTime + nAfter;
    // oRecord lives on the stack, so receivers must use it during the call and copy what they
    // keep. A queued connection would deliver a pointer to a destroyed object.
    emit sigPlayRecordByTime(&oRecord);
}

void PlaybackRightPanel::OnClearSearch()
{
    ui->lineEditKeyword->ResetHint();
}
