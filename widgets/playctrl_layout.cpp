#include "widgets/playctrl_layout.h"

#include "svc/commonutil.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVariant>

namespace {
const char* const kPlayCtrlLayoutProp = "videoLayout";
const int kPlayCtrlRowsByCols = 21;
}

PlayCtrlLayout::PlayCtrlLayout(QWidget* parent, bool bCustom)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
    , m_bCustom(bCustom)
{
    setObjectName("PlayCtrlLayout");
    m_pGrid = new QGridLayout(this);
    m_pGrid->setContentsMargins(6, 6, 6, 6);
    m_pGrid->setSpacing(4);

    // Built-in layouts by pane count, rows by columns last; then the custom ones.
    for (int n = 0; n < kPlayCtrlRowsByCols; ++n)
        m_lstOrder << n;
    m_lstOrder << kPlayCtrlRowsByCols;
    if (m_bCustom) {
        for (int n = VLAYOUT_CUSTOM_FIRST; n <= VLAYOUT_CUSTOM_LAST; ++n)
            m_lstOrder << n;
    }
    for (int nLayout : m_lstOrder) {
        QPushButton* pBtn = new QPushButton(this);
        pBtn->setObjectName(QString("PlayLayout%1").arg(nLayout));
        pBtn->setProperty(kPlayCtrlLayoutProp, nLayout);
        pBtn->setFocusPolicy(Qt::NoFocus);
        if (nLayout == kPlayCtrlRowsByCols) {
            pBtn->setText(QStringLiteral("M x N"));
        } else if (nLayout >= VLAYOUT_CUSTOM_FIRST) {
            pBtn->setText(QString("C%1").arg(nLayout - VLAYOUT_CUSTOM_FIRST + 1));
        } else {
            pBtn->setText(QString::number(CCommonUtil::GetWndCountByViewLayout(static_cast<tagVideoLayout>(nLayout))));
            pBtn->setFixedSize(36, 28);
        }
        pBtn->hide();
        connect(pBtn, &QPushButton::clicked, this, &PlayCtrlLayout::OnLayoutButton);
        m_mapBtn.insert(nLayout, pBtn);
    }
    // Until told otherwise every layout is offered.
    SetShownLayouts(m_lstOrder);
}

PlayCtrlLayout::~PlayCtrlLayout() = default;

void PlayCtrlLayout::SetShownLayouts(QList<int> lstLayout)
{
    m_lstShown.clear();
    for (int nLayout : m_lstOrder) {
        if (lstLayout.contains(nLayout))
            m_lstShown << nLayout;
    }
    Arrange();
    adjustSize();
}

void PlayCtrlLayout::Arrange()
{
    for (QPushButton* pBtn : m_mapBtn) {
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
    const int nCols = (lstGrid.size() + 1) / 2;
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
    hide();
    emit OnClickLayout(static_cast<VIDEO_LAYOUT_E>(nLayout));
}
