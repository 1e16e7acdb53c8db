#include "video/playctrl_layout.h"

#include "svc/commonutil.h"
#include "svc/servicemanager.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace {
const char* const kPlayCtrlLayoutProp = "videoLayout";
const int kPlayCtrlRowsByCols = 21;
const int kPlayCtrlNoItem = 5;          // 5 shares 3's arrangement: no entry of its own
const int kPlayCtrlCustomRow = 3;       // below M*N and the two rows of built-ins
const int kPlayCtrlCustomColumns = 9;

PlayCtrlLayout::CustomEditor& customEditor()
{
    static PlayCtrlLayout::CustomEditor s_fnEditor;
    return s_fnEditor;
}
}

PlayCtrlLayout::PlayCtrlLayout(QWidget* parent, bool bCustom)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_bCustom(bCustom)
{
    setObjectName("PlayCtrlLayout");
    // The style sheet's colours, not the platform's light grey.
    setAttribute(Qt::WA_StyledBackground);
    m_pGrid = new QGridLayout(this);
    m_pGrid->setContentsMargins(6, 6, 6, 6);
    m_pGrid->setSpacing(4);

    // Built-in layouts by pane count, rows by columns last; the custom ones
    // live in their own row.
    for (int n = 0; n < kPlayCtrlRowsByCols; ++n)
        m_lstOrder << n;
    m_lstOrder << kPlayCtrlRowsByCols;
    // Until told otherwise the default set: 0, 2, 3, 4 and 7 to 20.
    QList<int> lstDefault{0, 2, 3, 4};
    for (int n = 7; n <= 20; ++n)
        lstDefault << n;
    SetShownLayouts(lstDefault);
}

PlayCtrlLayout::~PlayCtrlLayout() = default;

void PlayCtrlLayout::Build()
{
    if (m_bBuilt)
        return;
    m_bBuilt = true;
    QList<int> lstButtons = m_lstOrder;
    if (m_bCustom) {
        m_pCustomArea = new QWidget(this);
        m_pCustomArea->setObjectName(QStringLiteral("widget"));
        auto* pColumn = new QVBoxLayout(m_pCustomArea);
        pColumn->setSpacing(0);
        pColumn->setContentsMargins(0, 0, 0, 0);
        auto* pCaption = new QLabel(tr("Custom"), m_pCustomArea);
        pCaption->setObjectName(QStringLiteral("PopLabel"));
        pColumn->addWidget(pCaption);
        m_pCustomGrid = new QGridLayout;
        m_pCustomGrid->setContentsMargins(10, 10, 10, 10);
        m_pCustomGrid->setSpacing(0);
        pColumn->addLayout(m_pCustomGrid);
        m_pGrid->addWidget(m_pCustomArea, kPlayCtrlCustomRow, 0, 1, -1);
        m_pCustomArea->hide();
        for (int n = VLAYOUT_CUSTOM_FIRST; n <= VLAYOUT_CUSTOM_LAST; ++n)
            lstButtons << n;
    }
    for (int nLayout : lstButtons) {
        QPushButton* pBtn = new QPushButton(this);
        pBtn->setObjectName(QString("PlayLayout%1").arg(nLayout));
        pBtn->setProperty(kPlayCtrlLayoutProp, nLayout);
        pBtn->setFocusPolicy(Qt::NoFocus);
        if (nLayout == kPlayCtrlRowsByCols) {
            pBtn->setText(QStringLiteral("M x N"));
        } else if (nLayout >= VLAYOUT_CUSTOM_FIRST) {
            pBtn->setObjectName(QStringLiteral("BtnCustomBtn"));
            pBtn->setIconSize(QSize(24, 24));
        } else {
            pBtn->setText(QString::number(CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(nLayout))));
            pBtn->setFixedSize(36, 28);
        }
        pBtn->hide();
        connect(pBtn, &QPushButton::clicked, this, &PlayCtrlLayout::OnLayoutButton);
        m_mapBtn.insert(nLayout, pBtn);
    }
    Arrange();
    adjustSize();
}

void PlayCtrlLayout::EnsureBuilt() const
{
    if (!m_bBuilt)
        const_cast<PlayCtrlLayout*>(this)->Build();
}

QPushButton* PlayCtrlLayout::GetLayoutButton(int nLayout) const
{
    EnsureBuilt();
    return m_mapBtn.value(nLayout, nullptr);
}

QWidget* PlayCtrlLayout::GetCustomArea() const
{
    EnsureBuilt();
    return m_pCustomArea;
}

QSize PlayCtrlLayout::sizeHint() const
{
    EnsureBuilt();
    return QWidget::sizeHint();
}

void PlayCtrlLayout::setVisible(bool bVisible)
{
    if (bVisible && !m_bBuilt) {
        // Placed above its button before it had its size: the bottom edge
        // stays where the owner put it.
        const bool bPlaced = testAttribute(Qt::WA_Moved);
        const QRect rcPlaced = geometry();
        Build();
        if (bPlaced)
            move(rcPlaced.x(), rcPlaced.bottom() + 1 - height());
    }
    QWidget::setVisible(bVisible);
}

void PlayCtrlLayout::SetShownLayouts(QList<int> lstLayout)
{
    lstLayout.removeAll(-1);
    m_lstShown.clear();
    for (int nLayout : m_lstOrder) {
        if (nLayout != kPlayCtrlNoItem && lstLayout.contains(nLayout))
            m_lstShown << nLayout;
    }
    // Entries without a button (5, custom numbers, repeats) still widen the rows.
    m_nAsked = lstLayout.size() - lstLayout.count(kPlayCtrlRowsByCols);
    if (!m_bBuilt)
        return;
    Arrange();
    adjustSize();
}

void PlayCtrlLayout::Arrange()
{
    for (int nLayout : m_lstOrder) {
        QPushButton* pBtn = m_mapBtn.value(nLayout);
        m_pGrid->removeWidget(pBtn);
        pBtn->hide();
    }
    int nRow = 0;
    if (m_lstShown.contains(kPlayCtrlRowsByCols)) {
        QPushButton* pBtn = m_mapBtn.value(kPlayCtrlRowsByCols);
        m_pGrid->addWidget(pBtn, nRow++, 0, 1, -1);
        pBtn->show();
    }
    QList<int> lstGrid;
    for (int nLayout : m_lstShown) {
        if (nLayout != kPlayCtrlRowsByCols)
            lstGrid << nLayout;
    }
    // Two rows: the first takes the larger half.
    const int nCols = (qMax(m_nAsked, lstGrid.size()) + 1) / 2;
    for (int i = 0; i < lstGrid.size(); ++i) {
        QPushButton* pBtn = m_mapBtn.value(lstGrid.at(i));
        m_pGrid->addWidget(pBtn, nRow + i / qMax(1, nCols), i % qMax(1, nCols));
        pBtn->show();
    }
}

void PlayCtrlLayout::OnLayoutButton()
{
    QObject* pBtn = sender();
    if (!pBtn)
        return;
    const int nLayout = pBtn->property(kPlayCtrlLayoutProp).toInt();
    if (nLayout >= VLAYOUT_CUSTOM_FIRST) {
        ChooseCustom(nLayout);
        return;
    }
    hide();
    emit OnClickLayout(static_cast<VIDEO_LAYOUT_E>(nLayout));
}

void PlayCtrlLayout::ChooseCustom(int nLayout)
{
    hide();
    // A layout deleted since the row was built is not handed out.
    const int nChosen = ExistingCustomLayout(nLayout);
    if (nChosen >= 0)
        emit OnClickLayout(static_cast<VIDEO_LAYOUT_E>(nChosen));
}

void PlayCtrlLayout::SetCustomEditor(CustomEditor fnEditor)
{
    customEditor() = std::move(fnEditor);
}

int PlayCtrlLayout::ExistingCustomLayout(int nLayout)
{
    if (nLayout < VLAYOUT_CUSTOM_FIRST || nLayout > VLAYOUT_CUSTOM_LAST)
        return -1;
    QList<CCustomLayout> lstLayout;
    CServiceManager::GetInstance()->CustomLayoutGetElement(lstLayout);
    for (const CCustomLayout& oLayout : lstLayout) {
        if (static_cast<int>(oLayout.nId) == nLayout && oLayout.nWndNum != 0)
            return nLayout;
    }
    return -1;
}

void PlayCtrlLayout::OnBtnCustomEditClicked()
{
    hide();
    if (!customEditor())
        return;
    int nCurrent = -1;
    if (customEditor()(parentWidget(), nCurrent) != 1)
        return;
    const int nChosen = ExistingCustomLayout(nCurrent);
    if (nChosen >= 0)
        emit OnClickLayout(static_cast<VIDEO_LAYOUT_E>(nChosen));
}

void PlayCtrlLayout::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_bCustom)
        RefreshCustomLayouts();
    adjustSize();
}

void PlayCtrlLayout::RefreshCustomLayouts()
{
    EnsureBuilt();
    if (!m_pCustomGrid)
        return;
    for (int n = VLAYOUT_CUSTOM_FIRST; n <= VLAYOUT_CUSTOM_LAST; ++n) {
        QPushButton* pBtn = m_mapBtn.value(n);
        m_pCustomGrid->removeWidget(pBtn);
        pBtn->hide();
    }
    m_lstCustomShown.clear();
    if (!m_pEditBtn && customEditor()) {
        m_pEditBtn = new QPushButton(tr("Edit"), m_pCustomArea);
        m_pEditBtn->setObjectName(QStringLiteral("BtnCustomEdit"));
        m_pEditBtn->setFocusPolicy(Qt::NoFocus);
        connect(m_pEditBtn, &QPushButton::clicked, this, &PlayCtrlLayout::OnBtnCustomEditClicked);
    }
    QList<CCustomLayout> lstLayout;
    CServiceManager::GetInstance()->CustomLayoutGetElement(lstLayout);
    for (int c = 0; c < kPlayCtrlCustomColumns; ++c)
        m_pCustomGrid->setColumnStretch(c, 1);
    int nCol = 0;
    if (m_pEditBtn) {
        m_pCustomGrid->addWidget(m_pEditBtn, 0, nCol++);
        m_pEditBtn->show();
    }
    for (CCustomLayout& oLayout : lstLayout) {
        const int nId = static_cast<int>(oLayout.nId);
        QPushButton* pBtn = m_mapBtn.value(nId);
        // Free slots (no windows) and records out of range are not offered.
        if (!pBtn || oLayout.nWndNum == 0)
            continue;
        DrawLayoutIcon(oLayout);
        pBtn->setIcon(QIcon(QPixmap::fromImage(oLayout.oIcon)));
        pBtn->setText(QString::number(oLayout.nWndNum));
        m_pCustomGrid->addWidget(pBtn, 0, nCol++);
        pBtn->show();
        m_lstCustomShown << nId;
    }
    m_pCustomArea->setVisible(!m_lstCustomShown.isEmpty());
    adjustSize();
}

QPair<int, int> PlayCtrlLayout::CustomCell(QPushButton* pBtn) const
{
    EnsureBuilt();
    const int nIndex = (m_pCustomGrid && pBtn) ? m_pCustomGrid->indexOf(pBtn) : -1;
    if (nIndex < 0 || pBtn->isHidden())
        return qMakePair(-1, -1);
    int nRow = 0, nCol = 0, nRowSpan = 0, nColSpan = 0;
    m_pCustomGrid->getItemPosition(nIndex, &nRow, &nCol, &nRowSpan, &nColSpan);
    return qMakePair(nRow, nCol);
}

void PlayCtrlLayout::DrawLayoutIcon(CCustomLayout& oLayout)
{
    QImage oIcon(24, 20, QImage::Format_ARGB32);
    oIcon.fill(QColor(255, 255, 255, 0));
    const int nRows = oLayout.nRows;
    const int nCols = oLayout.nCols;
    if (nRows > 0 && nCols > 0 && oLayout.lstElems.size() >= nRows * nCols) {
        QPainter oPainter(&oIcon);
        oPainter.setPen(QPen(QColor(255, 255, 255, 255)));
        const double dW = 23.0 / nCols;
        const double dH = 19.0 / nRows;
        // A joined group draws its bounding rectangle once.
        QMap<int, QRect> mapGroups;
        for (int r = 0; r < nRows; ++r) {
            for (int c = 0; c < nCols; ++c) {
                const int nElem = oLayout.lstElems.at(r * nCols + c);
                const QRect rcCell(c, r, 1, 1);
                if (nElem < 0)
                    oPainter.drawRect(QRectF(c * dW, r * dH, dW, dH));
                else
                    mapGroups[nElem] = mapGroups.value(nElem, rcCell).united(rcCell);
            }
        }
        for (const QRect& rc : mapGroups)
            oPainter.drawRect(QRectF(rc.x() * dW, rc.y() * dH, rc.width() * dW, rc.height() * dH));
    }
    oLayout.oIcon = oIcon;
}
