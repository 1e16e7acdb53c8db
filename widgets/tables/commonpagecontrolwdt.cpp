#include "commonpagecontrolwdt.h"

#include "ui_commonpagecontrolwdt.h"

#include <QIntValidator>

namespace {
uint ReadUInt(const QString& text)
{
    bool bOk = false;
    const uint value = text.toUInt(&bOk, 10);
    return bOk ? value : 0;
}
} // namespace

CommonPageControlWdt::CommonPageControlWdt(QWidget* parent)
    : QWidget(parent)
    , m_pUi(new Ui::CommonPageControlWdt)
{
    m_pUi->setupUi(this);
    m_pUi->pageEdit->setValidator(new QIntValidator(m_pUi->pageEdit));
    m_pUi->pageEdit->setMinimumWidth(40);
    Reset();

    connect(m_pUi->homeBtn, &QPushButton::clicked, this, &CommonPageControlWdt::OnHomeBtnClicked);
    connect(m_pUi->lastBtn, &QPushButton::clicked, this, &CommonPageControlWdt::OnLastBtnClicked);
    connect(m_pUi->nextBtn, &QPushButton::clicked, this, &CommonPageControlWdt::OnNextBtnClicked);
    connect(m_pUi->prevBtn, &QPushButton::clicked, this, &CommonPageControlWdt::OnPerBtnClicked);
    connect(m_pUi->pageEdit, &QLineEdit::editingFinished, this, &CommonPageControlWdt::OnCurrentPageEdit);
    connect(m_pUi->perPageNumberCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CommonPageControlWdt::OnPerPageNumChanged);

    // Names the application style sheet draws by.
    m_pUi->frame->setObjectName(QStringLiteral("PanelBackgroud5"));
    m_pUi->homeBtn->setObjectName(QStringLiteral("FirstPage"));
    m_pUi->prevBtn->setObjectName(QStringLiteral("PrevPage"));
    m_pUi->nextBtn->setObjectName(QStringLiteral("NextPage"));
    m_pUi->lastBtn->setObjectName(QStringLiteral("LastPage"));
}

CommonPageControlWdt::~CommonPageControlWdt()
{
    delete m_pUi;
}

uint CommonPageControlWdt::PageCount(uint total, uint perPage)
{
    if (perPage == 0)
        return 1;
    const quint64 count = (quint64(total) + perPage - 1) / perPage;
    return count == 0 ? 1 : uint(count);
}

uint CommonPageControlWdt::StartItem(uint page, uint perPage)
{
    return page == 0 ? 0 : (page - 1) * perPage;
}

uint CommonPageControlWdt::PageFromText(const QString& text, uint pageCount)
{
    return qBound(1u, ReadUInt(text), qMax(1u, pageCount));
}

void CommonPageControlWdt::Reset()
{
    m_pUi->labelTotal->setText(tr("Total 0"));
    m_pUi->labelPageNumber->setText(QStringLiteral("/1"));
    m_pUi->pageEdit->setText(QStringLiteral("1"));
    m_ulCurPage = 1;
    m_ulTotal = 0;
    m_pUi->homeBtn->setEnabled(false);
    m_pUi->prevBtn->setEnabled(false);
    m_pUi->nextBtn->setEnabled(false);
    m_pUi->lastBtn->setEnabled(false);
}

void CommonPageControlWdt::SetPageInfo(uint start, uint count, uint total)
{
    if (total != 0)
        m_pUi->labelTotal->setText(tr("%1 - %2 Total %3").arg(start + 1).arg(start + count).arg(total));
    else
        m_pUi->labelTotal->setText(tr("Total 0"));
    m_ulTotal = total;

    const uint ulPageCount = PageCount(total, PageSize());
    // A page beyond the end would leave an empty table under "page 5 of 3":
    // move to the last page and fetch it.
    const bool bBeyondEnd = m_ulCurPage > ulPageCount;
    if (bBeyondEnd)
        m_ulCurPage = ulPageCount;

    m_pUi->pageEdit->setText(QString::number(m_ulCurPage));
    m_pUi->labelPageNumber->setText(QStringLiteral("/%1").arg(ulPageCount));
    UpdateButtons(ulPageCount);

    if (bBeyondEnd)
        GoToPage(m_ulCurPage);
}

void CommonPageControlWdt::UpdateButtons(uint pageCount)
{
    const bool bNotFirst = m_ulCurPage != 1;
    const bool bNotLast = m_ulCurPage != pageCount;
    m_pUi->homeBtn->setEnabled(bNotFirst);
    m_pUi->prevBtn->setEnabled(bNotFirst);
    m_pUi->nextBtn->setEnabled(bNotLast);
    m_pUi->lastBtn->setEnabled(bNotLast);
}

void CommonPageControlWdt::SetPerPageItems(QMap<QString, uint> items)
{
    m_pUi->perPageNumberCombo->clear();
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        m_pUi->perPageNumberCombo->addItem(it.key(), it.value());
}

uint CommonPageControlWdt::GetPerPageNum()
{
    return m_pUi->perPageNumberCombo->currentData().toUInt();
}

uint CommonPageControlWdt::GetTotalNum()
{
    return m_ulTotal;
}

void CommonPageControlWdt::SetPerPageVisible(bool visible)
{
    m_pUi->perPageNumberCombo->setVisible(visible);
    m_pUi->labelPerPage->setVisible(visible);
}

uint CommonPageControlWdt::PageSize() const
{
    return ReadUInt(m_pUi->perPageNumberCombo->currentText());
}

uint CommonPageControlWdt::ShownPage() const
{
    return ReadUInt(m_pUi->pageEdit->text());
}

uint CommonPageControlWdt::ShownPageCount() const
{
    return ReadUInt(m_pUi->labelPageNumber->text().remove(QLatin1Char('/')));
}

// Makes the page current and asks for its slice; with no page size chosen
// there is no slice to ask for.
void CommonPageControlWdt::GoToPage(uint page)
{
    m_ulCurPage = page;
    const uint ulPageSize = PageSize();
    if (ulPageSize == 0)
        return;
    emit page_search(StartItem(m_ulCurPage, ulPageSize), ulPageSize);
}

void CommonPageControlWdt::OnHomeBtnClicked()
{
    if (ShownPage() != 1)
        GoToPage(1);
}

void CommonPageControlWdt::OnPerBtnClicked()
{
    const uint ulShown = ShownPage();
    if (ulShown > 1)
        GoToPage(ulShown - 1);
}

void CommonPageControlWdt::OnNextBtnClicked()
{
    const uint ulShown = ShownPage();
    if (ulShown < ShownPageCount())
        GoToPage(ulShown + 1);
}

void CommonPageControlWdt::OnLastBtnClicked()
{
    const uint ulCount = ShownPageCount();
    if (ShownPage() != ulCount)
        GoToPage(ulCount);
}

void CommonPageControlWdt::OnCurrentPageEdit()
{
    const uint ulPage = PageFromText(m_pUi->pageEdit->text(), ShownPageCount());
    if (ulPage != m_ulCurPage)
        GoToPage(ulPage);
}

void CommonPageControlWdt::OnPerPageNumChanged(int index)
{
    Q_UNUSED(index)
    GoToPage(1);
}
