#include "quickrangebuttons.h"

#include <QBoxLayout>
#include <QPushButton>

QuickRangeButtons::QuickRangeButtons(QWidget* pParent, QBoxLayout* pLayout) : QObject(pParent)
{
    const QList<QPair<int, QString>> ranges{{1, tr("Today")}, {7, tr("Last 7 days")}, {30, tr("Last 30 days")}};
    for (const auto& range : ranges) {
        auto* pBtn = new QPushButton(range.second, pParent);
        pBtn->setObjectName(QStringLiteral("QuickSearchBtn"));
        pBtn->setCheckable(true);
        pLayout->addWidget(pBtn);
        const int nDays = range.first;
        connect(pBtn, &QPushButton::clicked, this, [this, nDays] {
            Check(nDays);
            emit chosen(nDays);
        });
        m_lstButton.append({nDays, pBtn});
    }
}

QPushButton* QuickRangeButtons::Button(int nDays) const
{
    for (const auto& entry : m_lstButton) {
        if (entry.first == nDays)
            return entry.second;
    }
    return nullptr;
}

void QuickRangeButtons::Check(int nDays)
{
    for (const auto& entry : m_lstButton)
        entry.second->setChecked(entry.first == nDays);
}
