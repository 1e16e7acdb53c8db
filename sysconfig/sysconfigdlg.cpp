/*
 * Assembles a modal dialog from a title tree on the left, a stack of pages on the right and three
 * buttons below. A click on a tree item is resolved by its text: the text is matched to an entry
 * id through m_mapTitles, and kEntries turns that id into a stack position. The order in which the
 * constructor adds the pages must therefore agree with the Page enum. Apply and OK both go through
 * Save, which validates, stores page by page and reports; OK additionally closes the dialog on
 * success.
 */
#include "sysconfigdlg.h"

#include "framework/txt_rc.h"
#include "pages/page_record.h"
#include "pages/sysconfig_alarm.h"
#include "pages/sysconfig_audio.h"
#include "pages/sysconfig_log.h"
#include "pages/sysconfig_mail.h"
#include "pages/sysconfig_maintenance.h"
#include "pages/sysconfig_pic.h"
#include "pages/sysconfig_rec.h"
#include "pages/sysconfig_security.h"
#include "pages/sysconfig_service.h"
#include "pages/sysconfig_start.h"
#include "pages/sysconfig_video.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Entry ids: 0-8 as the wall client's settings name them, then the pages
// added beside them.
enum EntryId
{
    IdAudioVideo = 0,
    IdVideo = 1,
    IdSnapshot = 2,
    IdRecording = 3,
    IdSystem = 4,
    IdStartup = 5,
    // The value 6 is not used here; gaps do no harm because ids are looked up by value and not
    // used as array indexes.
    IdAlarm = 7,
    IdOperation = 8,
    IdAudio = 9,
    IdSecurity = 10,
    IdService = 11,
    IdLog = 12,
    IdMaintenance = 13,
    IdMail = 14
};

// Links a tree entry to a page. Two entries may name the same page, as IdAudioVideo and IdVideo
// both do with PageVideo.
struct Entry
{
    int nId;
    int nPage;
};

// Every entry and the stack position it shows (a top-level entry shows its
// first child's page).
const Entry kEntries[] = {
    {IdAudioVideo, SysConfigDlg::PageVideo},   {IdVideo, SysConfigDlg::PageVideo},
    {IdAudio, SysConfigDlg::PageAudio},        {IdSnapshot, SysConfigDlg::PageSnapshot},
    {IdRecording, SysConfigDlg::PageRecording}, {IdSystem, SysConfigDlg::PageStartup},
    {IdStartup, SysConfigDlg::PageStartup},    {IdSecurity, SysConfigDlg::PageSecurity},
    {IdService, SysConfigDlg::PageService},    {IdLog, SysConfigDlg::PageLog},
    {IdMaintenance, SysConfigDlg::PageMaintenance}, {IdOperation, SysConfigDlg::PageAlarm},
    {IdAlarm, SysConfigDlg::PageAlarm},        {IdMail, SysConfigDlg::PageMail},
};

} // namespace

SysConfigTreeDelegate::SysConfigTreeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

// Draws the whole row itself: background, fold mark and text. Selection wins over hover, because
// State_Selected is tested first.
void SysConfigTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    painter->save();
    QRect rcBack = option.rect;
    // Widens the fill by 72 pixels to the left so that the indentation takes the row colour too.
    // The fold mark lies in that strip and has to be drawn after the fill.
    rcBack.setLeft(rcBack.left() - 72);
    QColor oColor(34, 39, 48);
    if (option.state & QStyle::State_Selected)
        oColor = QColor(90, 112, 145);
    else if (option.state & QStyle::State_MouseOver)
        oColor = QColor(54, 58, 64);
    painter->fillRect(rcBack, oColor);
    const QAbstractItemModel* pModel = index.model();
    if (pModel && pModel->hasChildren(index)) {
        const auto* pView = qobject_cast<const QTreeView*>(option.widget);
        // Without a tree view behind the option the row counts as folded.
        const bool bExpanded = pView && pView->isExpanded(index);
        const QPixmap oMark(bExpanded ? QStringLiteral(":/pic/tree/tree_unfold_normal.png")
                                      : QStringLiteral(":/pic/tree/tree_fold_normal.png"));
        // Centres a mark 24 pixels high: a row of 24 gives an offset of 0, a row of 30 an offset
        // of 3.
        painter->drawPixmap(option.rect.left() - 25, option.rect.top() + (option.rect.height() - 24) / 2, oMark);
    }
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize SysConfigTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return QSize(option.rect.width(), 24);
}

// nPage is a stack position from the Page enum, not an entry id: 5 opens the security page,
// although IdStartup is also 5.
SysConfigDlg::SysConfigDlg(int nPage, QWidget* parent)
    : DialogEx(parent)
{
    // Named as the menu entry that opens it, apart from "Client Config".
    setWindowTitle(tr("All Settings"));
    SetTitle(tr("All Settings"));
    resize(900, 600);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* pOuter = new QVBoxLayout(this);
    pOuter->setContentsMargins(0, 0, 0, 0);
    pOuter->setSpacing(0);
    // The layout has no margins, so this spacing alone keeps the body clear of the top strip.
    pOuter->addSpacing(kTitleHeight);
    auto* pBody = new QHBoxLayout;
    pBody->setSpacing(0);
    auto* pTreeFrame = new QFrame(this);
    pTreeFrame->setObjectName(QStringLiteral("frame"));
    auto* pTreeLayout = new QVBoxLayout(pTreeFrame);
    pTreeLayout->setContentsMargins(0, 0, 0, 0);
    m_pTree = new QTreeWidget(pTreeFrame);
    m_pTree->setObjectName(QStringLiteral("oTreeWidget"));
    m_pTree->setFixedWidth(160);
    m_pTree->setHeaderHidden(true);
    m_pTree->setFocusPolicy(Qt::NoFocus);
    m_pTree->setFrameShape(QFrame::NoFrame);
    m_pTree->setRootIsDecorated(true);
    m_pTree->setMouseTracking(true);
    pTreeLayout->addWidget(m_pTree);
    pBody->addWidget(pTreeFrame);
    auto* pPageFrame = new QFrame(this);
    pPageFrame->setObjectName(QStringLiteral("frame_2"));
    auto* pPageLayout = new QVBoxLayout(pPageFrame);
    pPageLayout->setContentsMargins(0, 0, 0, 0);
    m_pStack = new QStackedWidget(pPageFrame);
    m_pStack->setObjectName(QStringLiteral("oStackedWidget"));
    m_pStack->setFrameShape(QFrame::Box);
    m_pStack->setLineWidth(0);
    m_pStack->setFocusPolicy(Qt::NoFocus);
    pPageLayout->addWidget(m_pStack, 1);
    auto* pButtons = new QHBoxLayout;
    pButtons->setSpacing(10);
    pButtons->setContentsMargins(0, 0, 6, 6);
    pButtons->addStretch(1);
    m_pApply = new QPushButton(tr("Apply"), pPageFrame);
    m_pOk = new QPushButton(tr("OK"), pPageFrame);
    m_pCancel = new QPushButton(tr("Cancel"), pPageFrame);
    for (QPushButton* pBtn : {m_pApply, m_pOk, m_pCancel}) {
        pBtn->setMinimumSize(80, 28);
        pButtons->addWidget(pBtn);
    }
    pPageLayout->addLayout(pButtons);
    pBody->addWidget(pPageFrame, 1);
    pOuter->addLayout(pBody, 1);
    TxtRc::SetDefaultButton(m_pOk);
    connect(m_pApply, &QPushButton::clicked, this, &SysConfigDlg::on_btnApply_clicked);
    connect(m_pOk, &QPushButton::clicked, this, &SysConfigDlg::on_btnOK_clicked);
    connect(m_pCancel, &QPushButton::clicked, this, &SysConfigDlg::on_btnCancel_clicked);
    connect(m_pTree, &QTreeWidget::itemClicked, this, &SysConfigDlg::showSelectedView);

    // Filled before the tree is built, since the item texts come from here. Clicks are matched by
    // these texts, so the titles have to stay distinct in each translation.
    m_mapTitles = {{IdAudioVideo, tr("Audio & Video")}, {IdVideo, tr("Video")},
                   {IdSnapshot, tr("Snapshot")},        {IdRecording, tr("Recording")},
                   {IdSystem, tr("System")},            {IdStartup, tr("Startup")},
                   {IdOperation, tr("Operation")},      {IdAlarm, tr("Alarm")},
                   {IdAudio, tr("Audio")},              {IdSecurity, tr("Security")},
                   {IdService, tr("Service")},          {IdLog, tr("Log")},
                   {IdMaintenance, tr("Maintenance")},  {IdMail, tr("E-mail")}};
    // setItemDelegate does not take ownership; the tree as parent deletes the delegate.
    m_pTree->setItemDelegate(new SysConfigTreeDelegate(m_pTree));
    const std::pair<int, std::vector<int>> arrTree[] = {
        {IdAudioVideo, {IdVideo, IdAudio, IdSnapshot, IdRecording}},
        {IdSystem, {IdStartup, IdSecurity, IdService, IdLog, IdMaintenance}},
        {IdOperation, {IdAlarm, IdMail}},
    };
    for (const auto& top : arrTree) {
        QTreeWidgetItem* pTop = NewTreeItem(PageTitle(top.first));
        for (int nChild : top.second)
            pTop->addChild(NewTreeItem(PageTitle(nChild)));
        m_pTree->addTopLevelItem(pTop);
    }
    // Affects existing items only, so it follows the loop that adds them.
    m_pTree->expandAll();

    // The pages are created without a parent; addWidget below hands them to the stack, which then
    // owns them.
    m_pVideo = new SysConfigVideo;
    m_pPic = new SysConfigPic;
    m_pRec = new SysConfigRec;
    m_pStart = new SysConfigStart;
    m_pAlarm = new SysConfigAlarm;
    m_pSecurity = new SysConfigSecurity;
    m_pAudio = new SysConfigAudio;
    m_pLog = new SysConfigLog;
    m_pService = new SysConfigService;
    m_pMail = new SysConfigMail;
    m_pMaintenance = new sysConfig_Maintenance;
    // The position in this list becomes the stack index and must equal the Page value: m_pAudio is
    // seventh and PageAudio is 6. A new page belongs at the same place in both.
    for (QWidget* pPage : std::initializer_list<QWidget*>{m_pVideo, m_pPic, m_pRec, m_pStart, m_pAlarm, m_pSecurity,
                                                          m_pAudio, m_pLog, m_pService, m_pMail, m_pMaintenance})
        m_pStack->addWidget(pPage);

    m_pOk->setObjectName(QStringLiteral("btnOk"));
    m_pCancel->setObjectName(QStringLiteral("btnCancel"));
    m_pApply->setObjectName(QStringLiteral("btnOk"));
    m_pStack->setCurrentIndex(nPage);
    setModal(true);
}

// An unknown id yields an empty string, QMap's default value.
QString SysConfigDlg::PageTitle(int nId) const
{
    return m_mapTitles.value(nId);
}

QTreeWidgetItem* SysConfigDlg::NewTreeItem(const QString& strTitle)
{
    auto* pItem = new QTreeWidgetItem;
    pItem->setText(0, strTitle);
    return pItem;
}

// The recursive flag is needed to reach child entries. With several hits the first one is
// returned.
QTreeWidgetItem* SysConfigDlg::ItemOf(const QString& strTitle) const
{
    const QList<QTreeWidgetItem*> lst = m_pTree->findItems(strTitle, Qt::MatchExactly | Qt::MatchRecursive);
    return lst.value(0);
}

// The items carry no id, so the click is resolved by comparing titles in table order. A text
// without an entry leaves the current page showing.
void SysConfigDlg::showSelectedView(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    const QString strText = item->text(0);
    for (const Entry& e : kEntries) {
        if (PageTitle(e.nId) == strText) {
            m_pStack->setCurrentIndex(e.nPage);
            return;
        }
    }
}

// The second check is skipped when the first fails, so the user deals with one page at a time.
bool SysConfigDlg::CheckPages()
{
    return m_pStart->CheckInput() && m_pMail->CheckInput();
}

// Stores in the order of the array and stops at the first non-zero answer, without undoing earlier
// pages. If the third save fails, the first two stay stored and the remaining seven are not tried.
// The maintenance page is not in the list.
int SysConfigDlg::SaveAllPages()
{
    // A page that could not read its record answers 0 without saving.
    const std::function<int()> arrSaves[] = {
        [this] { return m_pVideo->SaveConfig(); },    [this] { return m_pPic->SaveConfig(); },
        [this] { return m_pRec->SaveConfig(); },      [this] { return m_pStart->SaveConfig(); },
        [this] { return m_pAlarm->SaveConfig(); },    [this] { return m_pSecurity->SaveConfig(); },
        [this] { return m_pAudio->SaveConfig(); },    [this] { return m_pLog->SaveConfig(); },
        [this] { return m_pService->SaveConfig(); }, [this] { return m_pMail->SaveConfig(); },
    };
    for (const auto& fnSave : arrSaves) {
        if (fnSave() != 0)
            return 1;
    }
    return 0;
}

// A failed check returns without a notice from here; a failed or completed save gives one.
bool SysConfigDlg::Save()
{
    if (!CheckPages())
        return false;
    if (SaveAllPages() != 0) {
        PageUi::Notice(PopMsg::Kind::Info, PageUi::FailedText(PageUi::ClientTexts));
        return false;
    }
    PageUi::Notice(PopMsg::Kind::Info, PageUi::SavedText(PageUi::ClientTexts));
    return true;
}

// The dialog stays open when the check or a save fails, which leaves the input in place for
// another try.
void SysConfigDlg::on_btnOK_clicked()
{
    if (Save())
        accept();
}

void SysConfigDlg::on_btnApply_clicked()
{
    Save();
}

void SysConfigDlg::on_btnCancel_clicked()
{
    reject();
}
