/*
 * Keeps the arrangement as two lists of module numbers, m_lstCommon and m_lstBasic, and derives
 * the grids from them. InitPage fills the lists from the settings file, LayoutTiles puts the
 * matching tiles into the grids, and a drop changes the lists, lays out again and saves. Each
 * module has one large and one small tile, made once in the constructor and afterwards only
 * hidden, shown and moved. A resize of the scroll area's viewport reaches eventFilter, which lays
 * out again when the columns or the tile width change. The access check is one static function
 * shared by all instances.
 */
#include "customform.h"

#include "dropframe.h"
#include "app/home/module_tile.h"
#include "emap/mapform.h"
#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "svc/commonutil.h"
#include "svc/servicemanager.h"
#include "svc/settings/beans_settings.h"
#include "ui_customform.h"
#include "widgets/buttons/iconbtn.h"

#include <QButtonGroup>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QCoreApplication>
#include <QSettings>
#include <QThread>

namespace {

// The function-local static is created on first use, so the check can be installed before a
// CustomForm exists.
CustomForm::AccessCheck& Check()
{
    static CustomForm::AccessCheck s_fn;
    return s_fn;
}

// The modules that completion puts into the Common group.
bool IsCommonByDefault(int nBtn)
{
    switch (nBtn) {
    case 1:
    case 2:
    case 4:
    case 7:
    case 10:
    case 11:
    case 16:
        return true;
    default:
        return false;
    }
}

// The inverse of SplitBtnText: {4, 24, 16} becomes "4_24_16", and an empty list an empty text.
QString JoinBtns(const QList<int>& lst)
{
    QStringList lstText;
    for (int n : lst)
        lstText.append(QString::number(n));
    return lstText.join(QLatin1Char('_'));
}

} // namespace

CustomForm::CustomForm(QWidget* parent)
    : PageForm(parent)
    , m_pUi(new Ui::CustomForm)
{
    m_pUi->setupUi(this);
    // Both groups are shown, one below the other, in a page that scrolls
    // when the tiles are taller than the window.
    m_pScroll = new QScrollArea(this);
    m_pScroll->setObjectName(QStringLiteral("HomeScroll"));
    m_pScroll->setFrameShape(QFrame::NoFrame);
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->setStyleSheet(QStringLiteral("QScrollArea#HomeScroll, QWidget#HomeContent{background: transparent;}"));
    auto* pContent = new QWidget;
    pContent->setObjectName(QStringLiteral("HomeContent"));
    auto* pContentLayout = new QVBoxLayout(pContent);
    pContentLayout->setSpacing(0);
    pContentLayout->setContentsMargins(0, 0, 0, 0);
    // Both frames leave the form's layout before they join the scrolled page, since a widget
    // belongs to one layout at a time.
    m_pUi->verticalLayout->removeWidget(m_pUi->NormalCentralFrameBg);
    m_pUi->verticalLayout->removeWidget(m_pUi->BaseCentralFrameBg);
    pContentLayout->addWidget(m_pUi->NormalCentralFrameBg);
    // The frames paint the page: the last one takes the spare height.
    pContentLayout->addWidget(m_pUi->BaseCentralFrameBg, 1);
    // setWidget needs the layout of pContent to be in place already. The scroll area then owns
    // pContent, which was created without a parent.
    m_pScroll->setWidget(pContent);
    m_pUi->vlBasic->setContentsMargins(0, 24, 0, 0);
    m_pScroll->viewport()->setAutoFillBackground(false);
    // The grids depend on the viewport's width, which also changes when the vertical scroll bar
    // comes or goes, so its resizes are watched rather than the form's.
    m_pScroll->viewport()->installEventFilter(this);
    m_pUi->verticalLayout->addWidget(m_pScroll);
    m_pUi->gridCommon->setVerticalSpacing(12);
    m_pUi->gridCommon->setHorizontalSpacing(27);
    m_pUi->flagCommon->setObjectName(QStringLiteral("FlagLabel"));
    m_pUi->flagBasic->setObjectName(QStringLiteral("FlagLabel"));

    m_pCommonGroup = new QButtonGroup(this);
    m_pBasicGroup = new QButtonGroup(this);
    // The loop index is the module number, the index into both tile arrays and the id in both
    // button groups, so the lists can hold plain numbers.
    for (int i = 0; i < PAGE_BTN_COUNT; ++i) {
        const auto enBtn = static_cast<PAGE_BTN_E>(i);
        m_arrTile[i] = new ModuleTile(enBtn, this);
        m_arrTile[i]->hide();
        m_arrSmallTile[i] = new IconBtn(enBtn, this);
        m_arrSmallTile[i]->hide();
        // As in the module menu: long names take a second line.
        if (auto* pName = m_arrSmallTile[i]->findChild<QLabel*>(QStringLiteral("lblName"))) {
            pName->setWordWrap(true);
            pName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
        if (enBtn == PAGE_BTN_EMAP) {
            m_arrTile[i]->installEventFilter(this);
            m_arrSmallTile[i]->installEventFilter(this);
        }
        m_pCommonGroup->addButton(m_arrTile[i], i);
        m_pBasicGroup->addButton(m_arrSmallTile[i], i);
    }
    // The same tile size, columns and spacing as the normal case of FitToWidth, so the page can be
    // laid out before FitToWidth is first called.
    m_nTileWidth = 244;
    m_nTileHeight = 186;
    m_nColumns = 4;

    connect(m_pUi->BaseCentralFrameBg, &DropFrame::drop_start, this, &CustomForm::OnAddBtnToBaseFrame);
    connect(m_pUi->NormalCentralFrameBg, &DropFrame::drop_start, this, &CustomForm::OnAddBtnToNormalFrame);
    connect(m_pUi->NormalCentralFrameBg, &DropFrame::drop_start_changepos, this, &CustomForm::changeNormalBtnPos);
    connect(m_pUi->BaseCentralFrameBg, &DropFrame::drop_start_changepos, this, &CustomForm::changeBaseBtnPos);
}

CustomForm::~CustomForm()
{
    delete m_pUi;
}

void CustomForm::SetAccessCheck(AccessCheck fnCheck)
{
    Check() = std::move(fnCheck);
}

int CustomForm::IsModuleOffered(PAGE_BTN_E enBtn)
{
    // Without a check the answer is 0, and ReadOfferedGroups then returns two empty lists.
    return Check() ? Check()(enBtn) : 0;
}

void CustomForm::InitDefaultBtn(QList<int>& lstCommon, QList<int>& lstBasic)
{
    // Eight entries, as many as AddToCommonAt allows: a user who is offered all of them starts
    // with a full Common group. The remaining modules follow in Basic in ascending order.
    lstCommon = {4, 24, 16, 17, 8, 23, 9, 20};
    lstBasic.clear();
    for (int i = 1; i < PAGE_BTN_COUNT; ++i) {
        if (!lstCommon.contains(i))
            lstBasic.append(i);
    }
}

// Appends each module that is in neither list, so stored positions stay as they are. The target
// group comes from IsCommonByDefault, whose set is not the one in InitDefaultBtn: a missing 24
// goes to Basic, though a fresh arrangement has it in Common.
void CustomForm::AddMissingBtn(QList<int>& lstCommon, QList<int>& lstBasic)
{
    for (int i = 1; i < PAGE_BTN_COUNT; ++i) {
        if (lstCommon.contains(i) || lstBasic.contains(i))
            continue;
        if (IsCommonByDefault(i))
            lstCommon.append(i);
        else
            lstBasic.append(i);
    }
}

QList<int> CustomForm::SplitBtnText(const QString& strText)
{
    QList<int> lst;
    // Splitting an empty text would yield one empty part, and with it a 0 in the list.
    if (strText.isEmpty())
        return lst;
    const QStringList lstParts = strText.split(QLatin1Char('_'));
    for (const QString& strPart : lstParts)
        lst.append(strPart.toInt()); // no number: 0
    return lst;
}

QString CustomForm::GroupName(const QString& strAddress, const QString& strUser)
{
    return strAddress + QLatin1Char('_') + strUser;
}

// The logged-in user's record names the group for reading and writing
// alike, so that what is written is what the next login reads; without a
// session, the last stored login.
QString CustomForm::StoredGroupName()
{
    CUserBean oUser;
    if (CServiceManager::GetInstance()->SessionQueryUserInfo(oUser) == 0 && !oUser.strUserName.empty())
        return CustomForm::GroupName(QString::fromStdString(oUser.strServerIp),
                                     QString::fromStdString(oUser.strUserName));
    CStartupParam oParam;
    CServiceManager::GetInstance()->GetSysConfig(SYSCFG_STARTUP, oParam);
    return CustomForm::GroupName(QString::fromStdString(oParam.strServerIp), QString::fromStdString(oParam.strUser));
}

namespace {

QString ConfigPath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

} // namespace

void CustomForm::ReadOfferedGroups(QList<int>& lstOutCommon, QList<int>& lstOutBasic)
{
    QList<int> lstCommon;
    QList<int> lstBasic;
    {
        QSettings oSettings(ConfigPath(), QSettings::IniFormat);
        oSettings.beginGroup(StoredGroupName());
        // Repeats and numbers out of range are dropped: "4_4_x_24" gives 4 and 24, as x reads as
        // 0. Common is read first, so a module named in both texts stays there.
        for (int n : SplitBtnText(oSettings.value(QStringLiteral("Common_btn")).toString())) {
            // Button 0 is the home page itself: never a tile of its own.
            if (n > 0 && n < PAGE_BTN_COUNT && !lstCommon.contains(n))
                lstCommon.append(n);
        }
        for (int n : SplitBtnText(oSettings.value(QStringLiteral("Base_btn")).toString())) {
            if (n > 0 && n < PAGE_BTN_COUNT && !lstBasic.contains(n) && !lstCommon.contains(n))
                lstBasic.append(n);
        }
        oSettings.endGroup();
    }
    // Tested after the filtering, so a text without a single usable number counts as nothing
    // stored and gives the defaults.
    if (lstCommon.isEmpty() && lstBasic.isEmpty())
        InitDefaultBtn(lstCommon, lstBasic);
    else
        AddMissingBtn(lstCommon, lstBasic);

    // The cut to the offered modules comes last and touches only the result. Done before the
    // completion, it would make AddMissingBtn add the removed modules again.
    lstOutCommon.clear();
    lstOutBasic.clear();
    for (int n : qAsConst(lstBasic)) {
        if (IsModuleOffered(static_cast<PAGE_BTN_E>(n)))
            lstOutBasic.append(n);
    }
    for (int n : qAsConst(lstCommon)) {
        if (IsModuleOffered(static_cast<PAGE_BTN_E>(n)))
            lstOutCommon.append(n);
    }
}

void CustomForm::LoadBtnGroups()
{
    ReadOfferedGroups(m_lstCommon, m_lstBasic);
}

// Writes the lists as they stand. After LoadBtnGroups they hold offered modules only, so a module
// that is not offered loses its stored place with the next save; offered again later, it comes
// back through AddMissingBtn at the end of its default group.
bool CustomForm::SaveBtnGroups()
{
    QSettings oSettings(ConfigPath(), QSettings::IniFormat);
    oSettings.beginGroup(StoredGroupName());
    oSettings.setValue(QStringLiteral("Common_btn"), JoinBtns(m_lstCommon));
    oSettings.setValue(QStringLiteral("Base_btn"), JoinBtns(m_lstBasic));
    oSettings.endGroup();
    // sync writes the file now, so that status can report a failure. Left to the destructor, the
    // write would come after the check.
    oSettings.sync();
    if (oSettings.status() != QSettings::NoError) {
        CServiceManager::SysLog(QCoreApplication::applicationPid(), QThread::currentThreadId(), 4, "customform",
                                __LINE__, QStringLiteral("Failed to write [%1]").arg(ConfigPath()));
        return false;
    }
    return true;
}

void CustomForm::InitPage()
{
    LoadBtnGroups();
    LayoutTiles();
}

// Replaces the arrangement on screen without saving it or asking the access check. Numbers out of
// range and repeats are dropped, and a module given in both lists stays in Common.
void CustomForm::SetLists(const QList<int>& lstCommon, const QList<int>& lstBasic)
{
    m_lstCommon.clear();
    m_lstBasic.clear();
    for (int n : lstCommon) {
        if (n >= 0 && n < PAGE_BTN_COUNT && !m_lstCommon.contains(n))
            m_lstCommon.append(n);
    }
    for (int n : lstBasic) {
        if (n >= 0 && n < PAGE_BTN_COUNT && !m_lstBasic.contains(n) && !m_lstCommon.contains(n))
            m_lstBasic.append(n);
    }
    LayoutTiles();
}

QSize CustomForm::GetTileSize() const
{
    return QSize(m_nTileWidth, m_nTileHeight);
}

ModuleTile* CustomForm::GetTile(int nModule) const
{
    return (nModule >= 0 && nModule < PAGE_BTN_COUNT) ? m_arrTile[nModule] : nullptr;
}

IconBtn* CustomForm::GetSmallTile(int nModule) const
{
    return (nModule >= 0 && nModule < PAGE_BTN_COUNT) ? m_arrSmallTile[nModule] : nullptr;
}

DropFrame* CustomForm::GetCommonFrame() const
{
    return m_pUi->NormalCentralFrameBg;
}

DropFrame* CustomForm::GetBasicFrame() const
{
    return m_pUi->BaseCentralFrameBg;
}

// Rebuilds both grids from the lists. Every tile is hidden and taken out first, because one change
// in a list can shift all the cells behind it; a tile in neither list stays hidden.
void CustomForm::LayoutTiles()
{
    for (int i = 0; i < PAGE_BTN_COUNT; ++i) {
        m_arrTile[i]->hide();
        m_arrSmallTile[i]->hide();
        m_pUi->gridCommon->removeWidget(m_arrTile[i]);
        m_pUi->gridBasic->removeWidget(m_arrSmallTile[i]);
    }
    const int nCommonColumns = GetShownColumns();
    const int nTileWidth = GetShownTileWidth();
    const int nBasicColumns = GetBasicColumns();
    // With 4 columns, entry 5 (counted from 0) lands in row 5 / 4 = 1, column 5 % 4 = 1. The
    // column methods return at least 1, which keeps the divisions defined.
    for (int k = 0; k < m_lstCommon.size(); ++k) {
        ModuleTile* pTile = m_arrTile[m_lstCommon.at(k)];
        m_pUi->gridCommon->addWidget(pTile, k / nCommonColumns, k % nCommonColumns);
        // Polished in its frame first: the style sheet's button sizes must
        // not shrink it.
        pTile->ensurePolished();
        pTile->setFixedSize(nTileWidth, m_nTileHeight);
        pTile->show();
    }
    for (int k = 0; k < m_lstBasic.size(); ++k) {
        IconBtn* pTile = m_arrSmallTile[m_lstBasic.at(k)];
        m_pUi->gridBasic->addWidget(pTile, k / nBasicColumns, k % nBasicColumns);
        // As in the module menu: one size, long names wrap.
        pTile->setFixedSize(kSmallTileWidth, kSmallTileHeight);
        pTile->show();
    }
    // What this layout was made for; eventFilter compares against it.
    m_nLaidCommon = nCommonColumns;
    m_nLaidWidth = nTileWidth;
    m_nLaidBasic = nBasicColumns;
    // Places the tiles now rather than when the event loop gets to it. IndexAt reads their
    // geometry, so it should match the lists.
    m_pUi->gridCommon->activate();
    m_pUi->gridBasic->activate();
}

void CustomForm::FitToWidth(bool bFull, int nWidth, int /*nHeight*/)
{
    int nColumns = 4;
    bool bLarge = false;
    if (bFull) {
        // A large column takes 310 pixels, a 270 tile and 40 spacing; the 40 is added because the
        // last column has no spacing behind it. A width of 1510 gives 1550 / 310 = 5 columns. A
        // width of 1100 gives only 3, which falls back to 4 columns of the normal size.
        nColumns = (nWidth + 40) / 310;
        bLarge = nColumns >= 4;
        if (!bLarge)
            nColumns = 4;
    }
    // Only the upper limit: GetShownColumns goes below it when the page is too narrow.
    m_nColumns = nColumns;
    if (bLarge) {
        m_pUi->gridCommon->setVerticalSpacing(40);
        m_pUi->gridCommon->setHorizontalSpacing(40);
        m_nTileWidth = 270;
        m_nTileHeight = 203;
    } else {
        m_pUi->gridCommon->setVerticalSpacing(12);
        m_pUi->gridCommon->setHorizontalSpacing(27);
        m_nTileWidth = 244;
        m_nTileHeight = 186;
    }
    LayoutTiles();
}

int CustomForm::TileRoom() const
{
    // The grids start 50 pixels in from the left; 20 stay free on the right.
    // Before the page shows, its own width (the viewport is not laid out).
    const int nWidth = (m_pScroll && m_pScroll->isVisible()) ? m_pScroll->viewport()->width() : width();
    return nWidth - 50 - 20;
}

int CustomForm::GetShownColumns() const
{
    // Tiles may narrow down to their least width before a column goes.
    const int nSpacing = m_pUi->gridCommon->horizontalSpacing();
    // n tiles need n widths and n - 1 spacings, so one spacing is added to the room before
    // dividing. A page 800 wide has room for 730: with a spacing of 27, (730 + 27) / (220 + 27)
    // gives 3 columns.
    const int nFit = (TileRoom() + nSpacing) / (kLeastTileWidth + nSpacing);
    return qBound(1, nFit, m_nColumns);
}

int CustomForm::GetShownTileWidth() const
{
    const int nColumns = GetShownColumns();
    const int nSpacing = m_pUi->gridCommon->horizontalSpacing();
    // The room left after the spacings, shared evenly: 730 with 3 columns gives (730 - 54) / 3 =
    // 225. The bounds keep a tile from growing beyond its full size, and from shrinking below 220
    // when even one column does not fit.
    const int nFit = (TileRoom() - (nColumns - 1) * nSpacing) / nColumns;
    return qBound(int(kLeastTileWidth), nFit, m_nTileWidth);
}

int CustomForm::GetBasicColumns() const
{
    const int nSpacing = m_pUi->gridBasic->horizontalSpacing();
    return qMax(1, (TileRoom() + nSpacing) / (kSmallTileWidth + nSpacing));
}

bool CustomForm::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The grids wrap to the width of the page.
    if (m_pScroll && pWatched == m_pScroll->viewport() && pEvent->type() == QEvent::Resize) {
        // Most steps of a resize change none of the three values and need no new layout. A layout
        // can itself resize the viewport by bringing up the vertical scroll bar, so this test also
        // skips follow-up rounds that would change nothing.
        if (GetShownColumns() != m_nLaidCommon || GetShownTileWidth() != m_nLaidWidth
            || GetBasicColumns() != m_nLaidBasic)
            LayoutTiles();
    }
    // The pointer on the e-map's tile: the map may be opened next.
    if (pEvent->type() == QEvent::Enter
        && (pWatched == m_arrTile[PAGE_BTN_EMAP] || pWatched == m_arrSmallTile[PAGE_BTN_EMAP]))
        MapForm::PrepareOpening();
    return PageForm::eventFilter(pWatched, pEvent);
}

QPoint CustomForm::CursorInFrame(QWidget* pFrame) const
{
    // The drop signals carry only the module, so the position is the pointer's at the time the
    // slot runs.
    return pFrame->mapFromGlobal(QCursor::pos());
}

// Returns the place in the grid's item order, or -1 for a point in a gap or outside the tiles.
// Callers use it as a position in the list, which works because LayoutTiles takes all tiles out
// and adds them again in list order.
int CustomForm::IndexAt(QGridLayout* pGrid, const QPoint& pt)
{
    for (int i = 0; i < pGrid->count(); ++i) {
        QLayoutItem* pItem = pGrid->itemAt(i);
        if (pItem && pItem->widget() && pItem->widget()->geometry().contains(pt))
            return i;
    }
    return -1;
}

void CustomForm::AddToCommonAt(int nModule, const QPoint& ptFrame)
{
    if (nModule <= 0 || nModule >= PAGE_BTN_COUNT)
        return;
    if (m_lstCommon.size() >= 8) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Failure, tr("The Common area is full."), QString(), -1, QString()));
        return;
    }
    // Kept to see whether the drop changed anything: one that leaves both lists as they were is
    // not written to the settings file.
    const QList<int> lstOldCommon = m_lstCommon;
    const QList<int> lstOldBasic = m_lstBasic;
    // A tile already in the group moves rather than appearing twice.
    m_lstCommon.removeOne(nModule);
    // The grid still shows the order from before the removal above. With {4, 24, 16}, dropping 4
    // on 16 finds index 2, and inserting there into {24, 16} gives {24, 16, 4}. A drop beside the
    // tiles appends.
    const int nIndex = IndexAt(m_pUi->gridCommon, ptFrame);
    if (m_pUi->gridCommon->count() == 0 || nIndex < 0 || nIndex > m_lstCommon.size())
        m_lstCommon.append(nModule);
    else
        m_lstCommon.insert(nIndex, nModule);
    // A module is in one group at a time.
    m_lstBasic.removeOne(nModule);
    LayoutTiles();
    if (m_lstCommon != lstOldCommon || m_lstBasic != lstOldBasic)
        SaveBtnGroups();
}

// Works like AddToCommonAt with the groups exchanged, but without a limit on the number of tiles.
void CustomForm::AddToBasicAt(int nModule, const QPoint& ptFrame)
{
    if (nModule <= 0 || nModule >= PAGE_BTN_COUNT)
        return;
    const QList<int> lstOldCommon = m_lstCommon;
    const QList<int> lstOldBasic = m_lstBasic;
    m_lstBasic.removeOne(nModule);
    const int nIndex = IndexAt(m_pUi->gridBasic, ptFrame);
    if (m_pUi->gridBasic->count() == 0 || nIndex < 0 || nIndex > m_lstBasic.size())
        m_lstBasic.append(nModule);
    else
        m_lstBasic.insert(nIndex, nModule);
    m_lstCommon.removeOne(nModule);
    LayoutTiles();
    if (m_lstCommon != lstOldCommon || m_lstBasic != lstOldBasic)
        SaveBtnGroups();
}

// Swaps two tiles instead of shifting those between them: in {4, 24, 16}, 4 dropped on 16 gives
// {16, 24, 4}. A drop on a gap, on the tile itself or of a module from the other group changes and
// saves nothing.
void CustomForm::MoveInCommonAt(int nModule, const QPoint& ptFrame)
{
    const int nIndex = IndexAt(m_pUi->gridCommon, ptFrame);
    const int nFrom = m_lstCommon.indexOf(nModule);
    if (nIndex < 0 || nFrom < 0 || nIndex >= m_lstCommon.size() || nIndex == nFrom)
        return;
    m_lstCommon.swapItemsAt(nIndex, nFrom);
    LayoutTiles();
    SaveBtnGroups();
}

void CustomForm::MoveInBasicAt(int nModule, const QPoint& ptFrame)
{
    const int nIndex = IndexAt(m_pUi->gridBasic, ptFrame);
    const int nFrom = m_lstBasic.indexOf(nModule);
    if (nIndex < 0 || nFrom < 0 || nIndex >= m_lstBasic.size() || nIndex == nFrom)
        return;
    m_lstBasic.swapItemsAt(nIndex, nFrom);
    LayoutTiles();
    SaveBtnGroups();
}

void CustomForm::OnAddBtnToNormalFrame(PAGE_BTN_E enId)
{
    AddToCommonAt(enId, CursorInFrame(m_pUi->NormalCentralFrameBg));
}

void CustomForm::OnAddBtnToBaseFrame(PAGE_BTN_E enId)
{
    AddToBasicAt(enId, CursorInFrame(m_pUi->BaseCentralFrameBg));
}

void CustomForm::changeNormalBtnPos(PAGE_BTN_E enId)
{
    MoveInCommonAt(enId, CursorInFrame(m_pUi->NormalCentralFrameBg));
}

void CustomForm::changeBaseBtnPos(PAGE_BTN_E enId)
{
    MoveInBasicAt(enId, CursorInFrame(m_pUi->BaseCentralFrameBg));
}
