// The OSD tab of the encoder dialog: the areas' contents, places, alignment
// and style, written at once.
#include "devencodecfg.h"

#include "customcombobox.h"
#include "customlineedit.h"
#include "devencodecfg_form.h"
#include "encode_rules.h"
#include "svc/servicemanager.h"
#include "tablerowdata_osd.h"
#include "videowidget.h"
#include "widgets/inputs/colorcombox.h"
#include "widgets/inputs/customedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int kKindCamera = 2;
constexpr int kKindSingle = 36868;
constexpr int kKindEncoder = 16;
// Upper bound for the table rows and for the areas the tab edits. The initialiser of nWritten in
// onContentChanged spells out eight -1 values; with a larger bound the extra entries would start
// at 0, which reads as slot 0 of area 0.
constexpr int kAreas = 8;
constexpr int kCodeCustom = 1;
constexpr int kCodePeople = 14;
// Counted in UTF-8 bytes, one less than the slot's size. A character of three bytes uses up three
// of them, so texts are cut by bytes and not by QString length.
constexpr int kTextBytes = tagOsdContentItem::SLOT_TEXT_SIZE - 1;

// The count is used as an index bound on arrItem, so it is clamped: a negative count gives 0, one
// above MAX_ITEMS gives MAX_ITEMS.
int areaCount(const tagOsdContent& c)
{
    return std::max(0, std::min<int>(c.nOsdCount, tagOsdContent::MAX_ITEMS));
}

// nItemFlag serves as the number of slots in the area. With 0 the slot loops do not run, so the
// area yields no table row and takes no text.
int slotCount(const tagOsdContentItem& a)
{
    return std::max(0, std::min<int>(a.nItemFlag, tagOsdContentItem::SLOT_COUNT));
}

// Puts t into slot k of the area: the code of the matching item (past the
// first), else a custom text cut on a character boundary.
void putText(tagOsdContentItem& a, int k, const QString& t, const QComboBox* pContent)
{
    // findText returns -1 for no match, and index 0 is sent down the same path, so a text equal to
    // the first item's label is stored as custom text instead of as that item's code.
    const int i = pContent->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i > 0) {
        a.SetSlotType(k, pContent->itemData(i).toInt());
        return;
    }
    a.SetSlotType(k, kCodeCustom);
    a.SetSlotText(k, EncodeRules::CutUtf8(t, kTextBytes));
}

} // namespace

// Both reading and writing the areas depend on this choice. For the three types a row may be
// pointed at the areas on offer; for other types area 0 is tied to the name box, area 1 to the
// time box, and area 2 to the people count box when that is offered.
bool CDevEncodeCfg::IsFreeLayout() const
{
    const int n = m_stDevice.nDevType;
    return n == kKindCamera || n == kKindSingle || n == kKindEncoder;
}

// Bound for walking m_pOsdRows and m_nRowOrigin: a reported 12 rows gives 8, a reported 4 stays 4.
int CDevEncodeCfg::OsdRowCount() const
{
    return int(std::min<unsigned>(m_stOsdCap.nRowNum, kAreas));
}

// Returns 0 when capability, content and style have all been read and 1 otherwise. Live play is
// requested before the reads, so it does not wait for their success; a failed read hides the form
// and leaves before m_bOsdLoaded is set.
int CDevEncodeCfg::LoadOsdInfo()
{
    ui->oLivePlayWidget->PlayLive(m_nOsdChnId, CVideoWidget::HwndOf(ui->oLivePlayWidget));
    ui->areaGroup->hide();
    ui->oPeocountCbx->hide();
    m_stOsdCap = tagOsdCapabilities();
    m_stOsdContent = tagOsdContent();
    m_stOsdStyle = tagOsdContentStyle();
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->DecGetOsdCapability(m_nOsdChnId, m_stOsdCap) != 0
        || pSvc->DevGetOsdContentInfo(m_nOsdChnId, m_stOsdContent) != 0
        || pSvc->DevGetOsdContentStyleInfo(m_nOsdChnId, m_stOsdStyle) != 0) {
        SetOsdFormVisible(0);
        return 1;
    }
    m_bOsdLoaded = 1;
    m_bPeopleCount = 0;
    if (!IsFreeLayout()) {
        // One match is enough. It reserves area 2 for the people count, which FillOsdRows then
        // shows as locked rows and onContentChanged switches by the check box.
        for (int i = 0; i < 8; ++i) {
            if (m_stOsdCap.arrOsdKind[i] == kCodePeople) {
                m_bPeopleCount = 1;
                ui->oPeocountCbx->show();
            }
        }
    }
    // m_ptOsdPos is the position last taken over for an area. Seeding it from the record lets the
    // position slots tell a real move from an edit that ended without a change.
    for (int i = 0; i < int(std::min<unsigned>(m_stOsdCap.nAreaNum, kAreas)) && i < tagOsdContent::MAX_ITEMS; ++i)
        m_ptOsdPos[i] = QPoint(m_stOsdContent.arrItem[i].nPosX, m_stOsdContent.arrItem[i].nPosY);
    InitOsdForm();
    return 0;
}

// Reads into locals and assigns them together, so a failure of either call leaves the held records
// and the table as they are. The capability is not read again; InitOsdForm rebuilds the rows from
// the one already held.
void CDevEncodeCfg::ReloadOsdRecords()
{
    CServiceManager* pSvc = CServiceManager::GetInstance();
    tagOsdContent oContent;
    tagOsdContentStyle oStyle;
    if (pSvc->DevGetOsdContentInfo(m_nOsdChnId, oContent) != 0
        || pSvc->DevGetOsdContentStyleInfo(m_nOsdChnId, oStyle) != 0)
        return;
    m_stOsdContent = oContent;
    m_stOsdStyle = oStyle;
    for (int i = 0; i < kAreas && i < tagOsdContent::MAX_ITEMS; ++i)
        m_ptOsdPos[i] = QPoint(oContent.arrItem[i].nPosX, oContent.arrItem[i].nPosY);
    InitOsdForm();
}

void CDevEncodeCfg::SetOsdFormVisible(int bVisible)
{
    ui->tableWidget->setVisible(bVisible != 0);
    ui->styleGroup->setVisible(bVisible != 0);
    if (!IsFreeLayout())
        ui->oNvrChanelgroup->setVisible(bVisible != 0);
}

// Links or unlinks the form's own controls. InitOsdForm unlinks first, because filling the combo
// boxes emits currentIndexChanged and would write half-filled values to the channel; unlinking
// before linking also keeps a reload from connecting a slot twice.
void CDevEncodeCfg::ConnectOsdForm(bool bConnect)
{
    auto link = [this, bConnect](auto* sender, auto signal, auto slot) {
        if (bConnect)
            connect(sender, signal, this, slot);
        else
            disconnect(sender, signal, this, slot);
    };
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    link(ui->oDateFmtCombo, indexChanged, &CDevEncodeCfg::onStyleChanged);
    link(ui->oTimeFmtCombo, indexChanged, &CDevEncodeCfg::onStyleChanged);
    link(ui->oFontSizecombo, indexChanged, &CDevEncodeCfg::onStyleChanged);
    link(ui->oColorCombo, &CColorCombox::colorChanged, &CDevEncodeCfg::onStyleChanged);
    link(ui->tableWidget, &QTableWidget::itemSelectionChanged, &CDevEncodeCfg::OnSelectionAreaChanged);
    link(ui->XAxisEdit, &QLineEdit::editingFinished, &CDevEncodeCfg::OnCurAreaPosChanged);
    link(ui->YAxisEdit, &QLineEdit::editingFinished, &CDevEncodeCfg::OnCurAreaPosChanged);
    link(ui->oAlignCombo, indexChanged, &CDevEncodeCfg::OnAreaAlignChanged);
    // clicked is emitted for user actions and not for setChecked, so FillOsdRows can set the boxes
    // without causing a write.
    link(ui->oShowNameCbx, &QCheckBox::clicked, &CDevEncodeCfg::onShowNameStateChanged);
    link(ui->oTimeCbx, &QCheckBox::clicked, &CDevEncodeCfg::onTimeStateChanged);
    link(ui->oPeocountCbx, &QCheckBox::clicked, &CDevEncodeCfg::onPeocountStateChanged);
    link(ui->oNvrCamnameEdit, &QLineEdit::editingFinished, &CDevEncodeCfg::onEditingFinished);
}

void CDevEncodeCfg::InitOsdForm()
{
    SetOsdFormVisible(1);
    ConnectOsdForm(false);
    static const QList<QPair<int, const char*>> kDates = {
        {0, "yyyy-MM-dd"},          {1, "MM-dd-yyyy"},           {100, "dd/MM/yyyy"},
        {101, "MM/dd/yyyy"},        {102, "dd MMMM, yyyy"},      {103, "MMMM dd, yyyy"},
        {104, "dddd, dd MMMM, yyyy"}, {105, "dddd, MMMM dd, yyyy"}, {106, "yyyy/MM/dd"},
        {107, "yyyy, MMMM dd"},     {108, "dddd, yy, MM dd"}};
    static const QList<QPair<int, const char*>> kTimes = {{0, "HH:mm:ss"},     {1, "hh:mm:ss t.t."},
                                                          {2, "hh:mm:ss tt"},  {3, "tt hh:mm:ss"},
                                                          {5, "HH:mm:ss.xxx"}, {6, "hh:mm:ss.xxx tt"}};
    // Offers the channel's codes in the order it lists them and drops those without a table entry:
    // time codes 0, 4, 2 give two items, since kTimes has no 4. A current code that is not offered
    // selects nothing, because findData then returns -1.
    auto fill = [](QComboBox* c, const QList<QPair<int, const char*>>& table, const int* codes, unsigned n,
                   unsigned cap, int current) {
        c->clear();
        for (unsigned i = 0; i < std::min(n, cap); ++i) {
            for (const auto& e : table) {
                if (e.first == codes[i])
                    c->addItem(QString::fromLatin1(e.second), e.first);
            }
        }
        c->setCurrentIndex(c->findData(current));
    };
    fill(ui->oDateFmtCombo, kDates, m_stOsdCap.nDateFormatList, m_stOsdCap.nDateFormatNum,
         tagOsdCapabilities::MAX_DATE_FORMATS, m_stOsdStyle.nDateFormat);
    fill(ui->oTimeFmtCombo, kTimes, m_stOsdCap.nTimeFormatList, m_stOsdCap.nTimeFormatNum,
         tagOsdCapabilities::MAX_TIME_FORMATS, m_stOsdStyle.nTimeFormat);
    if (m_stOsdCap.bFontSize) {
        ui->oFontSizecombo->clear();
        ui->oFontSizecombo->addItem(tr("X-large"), 0);
        ui->oFontSizecombo->addItem(tr("Large"), 1);
        ui->oFontSizecombo->addItem(tr("Medium"), 2);
        ui->oFontSizecombo->addItem(tr("Small"), 3);
        ui->oFontSizecombo->setCurrentIndex(ui->oFontSizecombo->findData(m_stOsdStyle.nFontSize));
    } else {
        ui->oFontSizecombo->hide();
    }
    // The style record carries the colour without alpha, so full opacity is put in here: 0x00FF00
    // becomes 0xFF00FF00. onStyleChanged masks the alpha off again.
    ui->oColorCombo->SetCurColor(QColor(QRgb(0xFF000000u | quint32(m_stOsdStyle.nColor))));
    ui->oAlignCombo->clear();
    ui->oAlignCombo->addItem(tr("Left"), 0);
    ui->oAlignCombo->addItem(tr("Right"), 1);

    QTableWidget* t = ui->tableWidget;
    t->clearContents();
    t->setRowCount(0);
    // The table freed the old rows' items and widgets.
    for (TableRowDataOsd*& p : m_pOsdRows) {
        delete p;
        p = nullptr;
    }
    // -1 marks a row that stands for no slot of the record. FillOsdRows sets entries just for rows
    // it fills, so old ones must not linger.
    std::fill(std::begin(m_nRowOrigin), std::end(m_nRowOrigin), -1);
    if (!m_stOsdCap.bContent)
        return;
    t->setColumnCount(3);
    t->setHorizontalHeaderLabels({tr("No."), tr("Position"), tr("Overlay OSD Content")});
    t->setColumnWidth(0, 40);
    t->setColumnWidth(1, 70);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setStretchLastSection(true);
    const int nRows = OsdRowCount();
    // The area choice offers at most the 8 areas the tab can place.
    const unsigned nAreas = std::min<unsigned>(m_stOsdCap.nAreaNum, kAreas);
    for (int r = 0; r < nRows; ++r) {
        t->insertRow(r);
        auto* pRow = new TableRowDataOsd(r);
        m_pOsdRows[r] = pRow;
        pRow->SetAreaItems(nAreas);
        // setItem and setCellWidget pass ownership to the table; the row object's pointers to them
        // are good until the table drops its rows.
        t->setItem(r, 0, pRow->m_pNoItem);
        t->setCellWidget(r, 1, pRow->m_pAreaCombo);
        t->setCellWidget(r, 2, pRow->m_pContentCombo);
        pRow->SetContentItems(m_stOsdCap.arrOsdKind,
                              std::min<unsigned>(m_stOsdCap.nOsdKindCount, tagOsdCapabilities::MAX_KINDS));
        pRow->m_pContentCombo->setCurrentIndex(-1);
        pRow->m_pNoItem->setText(QStringLiteral("%1").arg(r + 1));
        t->setRowCount(r + 1);
    }
    t->selectRow(0);
    FillOsdRows();
    // Connected after the fill, since setting the combo boxes there would otherwise run
    // onAreaChanged and write to the channel.
    for (int r = 0; r < nRows; ++r) {
        TableRowDataOsd* pRow = m_pOsdRows[r];
        connect(pRow, &TableRowDataOsd::signalSelectRow, this, &CDevEncodeCfg::OnCellClicked);
        connect(pRow, &TableRowDataOsd::signalContentChanged, this, &CDevEncodeCfg::onContentChanged);
        connect(pRow->m_pAreaCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CDevEncodeCfg::onAreaChanged);
    }
    RefreshOsdPreview();
    ConnectOsdForm(true);
}

// Spreads the used slots of the areas over the rows from the top. In the free layout, two used
// slots in area 0, area 1 off and one used slot in area 2 give rows 0 and 1 to area 0 and row 2 to
// area 2. Slots beyond the last row are not shown.
void CDevEncodeCfg::FillOsdRows()
{
    const int nRows = OsdRowCount();
    int r = 0;
    auto give = [this, &r](int a, const tagOsdContentItem& area, int k) {
        TableRowDataOsd* pRow = m_pOsdRows[r];
        pRow->m_pAreaCombo->setCurrentIndex(pRow->m_pAreaCombo->findData(a));
        pRow->m_pContentCombo->setCurrentIndex(pRow->m_pContentCombo->findData(area.SlotType(k)));
        if (area.SlotType(k) == kCodeCustom)
            pRow->m_pContentEdit->setText(QString::fromUtf8(area.SlotText(k)));
    };
    const bool bFree = IsFreeLayout();
    const int nAreas = std::min(areaCount(m_stOsdContent), kAreas);
    for (int a = 0; a < nAreas && r < nRows; ++a) {
        const tagOsdContentItem& area = m_stOsdContent.arrItem[a];
        const bool bFixed = !bFree && (a == 0 || a == 1 || (a == 2 && m_bPeopleCount));
        if (!bFixed) {
            // A disabled area gets no row and so no origin; its slots pass unchanged through the
            // next write unless a row is pointed at it.
            if (!area.nOsdEnable)
                continue;
            // Stops at the first empty slot: types 1, 0, 14 show just slot 0, and the slot behind
            // the gap is left as it is by the next write.
            for (int k = 0; k < slotCount(area) && area.SlotType(k) != 0 && r < nRows; ++k) {
                give(a, area, k);
                TableRowDataOsd* pRow = m_pOsdRows[r];
                pRow->m_strContent = pRow->m_pContentCombo->currentText();
                // A code the combo box does not offer leaves the text empty. Such a row gets no
                // origin, so the next write does not clear a slot the table could not show. The
                // origin packs area and slot into one number, taken apart with / and % in
                // onContentChanged.
                if (!pRow->m_strContent.isEmpty())
                    m_nRowOrigin[r] = a * tagOsdContentItem::SLOT_COUNT + k;
                ++r;
            }
            continue;
        }
        for (int k = 0; k < slotCount(area) && r < nRows; ++k) {
            give(a, area, k);
            m_pOsdRows[r]->m_pAreaCombo->setEnabled(false);
            m_pOsdRows[r]->m_pContentCombo->setEnabled(false);
            ++r;
            if (a == 0) {
                ui->oShowNameCbx->setChecked(area.nOsdEnable != 0);
                ui->oNvrCamnameEdit->setText(QString::fromUtf8(area.SlotText(0)));
            } else if (a == 1) {
                ui->oTimeCbx->setChecked(area.nOsdEnable != 0);
            } else if (m_bPeopleCount) {
                ui->oPeocountCbx->setChecked(area.nOsdEnable != 0);
            }
        }
    }
}

// Feeds the preview from the held record and not from the table. Labels count from one, so index 0
// is shown as Area1.
void CDevEncodeCfg::RefreshOsdPreview()
{
    const int n = std::min(areaCount(m_stOsdContent), kAreas);
    for (int i = 0; i < n; ++i) {
        const tagOsdContentItem& a = m_stOsdContent.arrItem[i];
        ui->oLivePlayWidget->SetOsdArea(i, QPoint(a.nPosX, a.nPosY), tr("Area%1").arg(i + 1), a.nOsdEnable);
    }
}

// Compares combo box positions, not area numbers. The row being changed already holds the new
// index and is counted too, hence the test for more than one.
bool CDevEncodeCfg::IsAreaRepeated(int index) const
{
    int nCount = 0;
    for (int r = 0; r < OsdRowCount(); ++r) {
        if (m_pOsdRows[r] && m_pOsdRows[r]->m_pAreaCombo->currentIndex() == index)
            ++nCount;
    }
    return nCount > 1;
}

// Works on the table's current row, not on the sender. Index 0 may be chosen by several rows,
// while another index that is already taken is refused. Rows without a selection are not treated
// as duplicates, because their text is empty.
void CDevEncodeCfg::onAreaChanged(int index)
{
    OnSelectionAreaChanged();
    const int r = ui->tableWidget->currentRow();
    if (r < 0 || r >= OsdRowCount() || !m_pOsdRows[r])
        return;
    TableRowDataOsd* pRow = m_pOsdRows[r];
    if (index != 0 && IsAreaRepeated(index) && !pRow->m_pAreaCombo->currentText().isEmpty()) {
        Notice(PopMsg::Kind::Failure, tr("Each display area can display a maximum of one data,Select a new one."));
        // This emits currentIndexChanged again and re-enters the slot with -1. The inner call
        // clears the row's content, if it had one, and writes the record, so the outer call just
        // returns.
        pRow->m_pAreaCombo->setCurrentIndex(-1);
        return;
    }
    if (!pRow->m_pContentCombo->currentText().isEmpty()) {
        if (pRow->Area() < 0)
            pRow->m_pContentCombo->setCurrentIndex(-1);
        onContentChanged();
    }
}

// Points m_nCurArea and the area group at the area of the current row. A row without an area sets
// m_nCurArea to -1, which makes the position and alignment slots return early.
void CDevEncodeCfg::OnSelectionAreaChanged()
{
    const int r = ui->tableWidget->currentRow();
    if (r < 0 || r >= OsdRowCount() || !m_pOsdRows[r])
        return;
    const int a = m_pOsdRows[r]->Area();
    if (a < 0 || a >= kAreas) {
        m_nCurArea = -1;
        ui->areaGroup->hide();
        return;
    }
    m_nCurArea = a;
    ui->areaGroup->show();
    ui->areaGroup->setTitle(tr("Overlay Area%1").arg(a + 1));
    ui->XAxisEdit->setText(QString::number(m_stOsdContent.arrItem[a].nPosX));
    ui->YAxisEdit->setText(QString::number(m_stOsdContent.arrItem[a].nPosY));
    // Showing the stored alignment is not a user's choice, so the slot is unlinked around
    // setCurrentIndex; otherwise selecting a row could write the style. A stored value other than
    // 0 or 1 shows no selection.
    disconnect(ui->oAlignCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CDevEncodeCfg::OnAreaAlignChanged);
    ui->oAlignCombo->setCurrentIndex(m_stOsdStyle.nAlign[a] == 0 || m_stOsdStyle.nAlign[a] == 1 ? m_stOsdStyle.nAlign[a]
                                                                                                 : -1);
    connect(ui->oAlignCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDevEncodeCfg::OnAreaAlignChanged);
}

// A click on a cell widget goes to that widget and does not move the table's current row. Moving
// it here lets onAreaChanged find the right row through currentRow.
void CDevEncodeCfg::OnCellClicked(int nRow)
{
    ui->tableWidget->setCurrentCell(nRow, 0);
}

// editingFinished also comes when the edit loses focus, so an unchanged position returns without a
// write. Text that is not a number counts as 0.
void CDevEncodeCfg::OnCurAreaPosChanged()
{
    if (m_nCurArea < 0)
        return;
    const QPoint p(ui->XAxisEdit->text().toInt(), ui->YAxisEdit->text().toInt());
    if (p == m_ptOsdPos[m_nCurArea])
        return;
    ui->oLivePlayWidget->MoveOsdArea(m_nCurArea, p);
    m_ptOsdPos[m_nCurArea] = p;
    onContentChanged();
}

void CDevEncodeCfg::OnAreaPosChanged(ulong index, QPoint pos)
{
    if (index >= ulong(kAreas) || pos == m_ptOsdPos[index])
        return;
    if (m_nCurArea >= 0 && index == ulong(m_nCurArea)) {
        ui->XAxisEdit->setText(QString::number(pos.x()));
        ui->YAxisEdit->setText(QString::number(pos.y()));
    }
    // Stored before onContentChanged, which takes positions from m_ptOsdPos and not from the
    // edits.
    m_ptOsdPos[index] = pos;
    onContentChanged();
}

void CDevEncodeCfg::OnAreaAlignChanged()
{
    if (m_nCurArea < 0)
        return;
    // Set in the held record itself, because onStyleChanged starts from a copy of it and does not
    // read the alignment box. No selection counts as 0, the entry for Left.
    m_stOsdStyle.nAlign[m_nCurArea] = ui->oAlignCombo->currentIndex() < 0 ? 0 : ui->oAlignCombo->currentData().toInt();
    onStyleChanged();
}

void CDevEncodeCfg::onShowNameStateChanged()
{
    onContentChanged();
}

void CDevEncodeCfg::onTimeStateChanged()
{
    onContentChanged();
}

void CDevEncodeCfg::onPeocountStateChanged()
{
    onContentChanged();
}

void CDevEncodeCfg::onEditingFinished()
{
    if (ui->oShowNameCbx->isChecked())
        onContentChanged();
}

// Builds the complete record in a copy, sends it, and takes it over as m_stOsdContent after
// success. After a failure the held record stays as it was and a reload is queued.
void CDevEncodeCfg::onContentChanged()
{
    const int nRows = OsdRowCount();
    const int nAreas = areaCount(m_stOsdContent);
    // Starts from the record as last read or written: areas and slots that
    // no row shows pass through.
    tagOsdContent oNew = m_stOsdContent;
    for (int i = 0; i < nAreas && i < kAreas; ++i) {
        oNew.arrItem[i].nPosX = m_ptOsdPos[i].x();
        oNew.arrItem[i].nPosY = m_ptOsdPos[i].y();
    }
    // A row with an area and a text puts that text into the record.
    auto contributes = [nAreas](const TableRowDataOsd* pRow, int& a, QString& t) {
        a = pRow ? pRow->Area() : -1;
        t = pRow ? pRow->m_pContentCombo->currentText() : QString();
        return a >= 0 && a < nAreas && !t.isEmpty();
    };
    const bool bFree = IsFreeLayout();
    int nWritten[kAreas] = {-1, -1, -1, -1, -1, -1, -1, -1};
    // The three passes depend on their order. A row moved from area 0 to area 2 first frees its
    // old slot, then area 0 is switched off if no used slot is left, then the text lands in the
    // first free slot of area 2. Freeing all shown slots first also lets rows trade places.
    if (bFree) {
        // The slots the rows showed are rewritten from the rows.
        for (int r = 0; r < nRows; ++r) {
            const int o = m_nRowOrigin[r];
            if (o < 0)
                continue;
            tagOsdContentItem& a = oNew.arrItem[o / tagOsdContentItem::SLOT_COUNT];
            a.SetSlotType(o % tagOsdContentItem::SLOT_COUNT, 0);
            a.SetSlotText(o % tagOsdContentItem::SLOT_COUNT, QByteArray());
        }
        // Shown areas the table can place keep showing only while a slot is used.
        for (int i = 0; i < nAreas && i < kAreas; ++i) {
            tagOsdContentItem& a = oNew.arrItem[i];
            bool bUsed = false;
            for (int k = 0; k < slotCount(a); ++k)
                bUsed = bUsed || a.SlotType(k) != 0;
            if (!bUsed)
                a.nOsdEnable = 0;
        }
        // Slots keep their places: a row goes into the first free one.
        for (int r = 0; r < nRows; ++r) {
            TableRowDataOsd* pRow = m_pOsdRows[r];
            int a = -1;
            QString t;
            if (!contributes(pRow, a, t))
                continue;
            tagOsdContentItem& area = oNew.arrItem[a];
            area.nOsdEnable = 1;
            for (int k = 0; k < slotCount(area); ++k) {
                if (area.SlotType(k) == 0) {
                    putText(area, k, t, pRow->m_pContentCombo);
                    // Collected apart from m_nRowOrigin, which must go on describing the held
                    // record until the channel has taken the new one.
                    nWritten[r] = a * tagOsdContentItem::SLOT_COUNT + k;
                    break;
                }
            }
        }
    } else {
        // Areas start switched off and come back on through the rows below, so an area whose row
        // has lost its content ends up off.
        for (int i = 0; i < nAreas && i < kAreas; ++i)
            oNew.arrItem[i].nOsdEnable = 0;
        for (int r = 0; r < nRows; ++r) {
            TableRowDataOsd* pRow = m_pOsdRows[r];
            int a = -1;
            QString t;
            if (!contributes(pRow, a, t))
                continue;
            tagOsdContentItem& area = oNew.arrItem[a];
            if (a == 0) {
                area.nOsdEnable = ui->oShowNameCbx->isChecked() ? 1 : 0;
                area.SetSlotText(0, EncodeRules::CutUtf8(ui->oNvrCamnameEdit->text(), kTextBytes));
            } else if (a == 1) {
                area.nOsdEnable = ui->oTimeCbx->isChecked() ? 1 : 0;
            } else if (a == 2 && m_bPeopleCount) {
                area.nOsdEnable = ui->oPeocountCbx->isChecked() ? 1 : 0;
            } else {
                area.nOsdEnable = 1;
                for (int k = 0; k < slotCount(area); ++k) {
                    if (area.SlotType(k) != 0) {
                        putText(area, k, t, pRow->m_pContentCombo);
                        break;
                    }
                }
            }
        }
    }
    CServiceManager* pSvc = CServiceManager::GetInstance();
    if (pSvc->DevSetOsdContentInfo(m_nOsdChnId, oNew) != 0) {
        Notice(PopMsg::Kind::Failure, tr("Configuration Failed."));
        // The table and preview show what the channel holds again, once the
        // row that asked has returned (the fill rebuilds the rows).
        QMetaObject::invokeMethod(this, [this] { ReloadOsdRecords(); }, Qt::QueuedConnection);
        return;
    }
    m_stOsdContent = oNew;
    RefreshOsdPreview();
    // The slots just written are the rows' own now.
    if (bFree)
        std::copy(std::begin(nWritten), std::end(nWritten), std::begin(m_nRowOrigin));
}

// Sends the whole style record, alignments included, and keeps it after success. A combo box
// without a selection is sent as code 0.
void CDevEncodeCfg::onStyleChanged()
{
    auto data = [](QComboBox* c) { return c->currentIndex() < 0 ? 0 : c->currentData().toInt(); };
    tagOsdContentStyle oNew = m_stOsdStyle;
    oNew.nDateFormat = data(ui->oDateFmtCombo);
    oNew.nTimeFormat = data(ui->oTimeFmtCombo);
    oNew.nColor = qint32(ui->oColorCombo->GetColor().rgb() & 0xFFFFFFu);
    if (m_stOsdCap.bFontSize)
        oNew.nFontSize = data(ui->oFontSizecombo);
    if (CServiceManager::GetInstance()->DevSetOsdContentStyleInfo(m_nOsdChnId, oNew) != 0) {
        Notice(PopMsg::Kind::Failure, tr("Configuration Failed."));
        // Queued, because the reload clears the very combo box whose signal may still be running.
        // With this dialog as context the call is dropped if the dialog is destroyed first.
        QMetaObject::invokeMethod(this, [this] { ReloadOsdRecords(); }, Qt::QueuedConnection);
        return;
    }
    m_stOsdStyle = oNew;
}
