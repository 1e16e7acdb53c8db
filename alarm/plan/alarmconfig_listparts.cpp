/*
 * Builds the tool row and table of a list page from an array of button specs. The widgets get
 * their object names here, which is how the page later finds the buttons and connects their slots.
 * The search box and table are returned as plain pointers, while their Qt parents own them.
 */
#include "alarmconfig_listparts.h"

#include "framework/tableviewex.h"
#include "framework/user_rights.h"
#include "trees/searchedit.h"
#include "widgets/buttons/customiconbtn.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace AlarmConfigList {

Parts Build(QWidget* owner, const char* context, const ButtonSpec* buttons, std::size_t count)
{
    Parts parts;
    // Installs itself as owner's layout, so owner must not have one yet.
    auto* pLayout = new QVBoxLayout(owner);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(10, 10, 10, 10);
    auto* pTool = new QFrame(owner);
    pTool->setObjectName(QStringLiteral("frame_bkg_white"));
    auto* pRow = new QHBoxLayout(pTool);
    pRow->setSpacing(6);
    pRow->setContentsMargins(0, 0, 0, 10);
    for (std::size_t i = 0; i < count; ++i) {
        const ButtonSpec& b = buttons[i];
        auto* pBtn = new CustomIconBtn(pTool);
        pBtn->setObjectName(QLatin1String(b.name));
        // The spec holds the source text, and the lookup happens here at run time, so context must
        // be the one the text was marked with.
        pBtn->setText(QCoreApplication::translate(context, b.text));
        pBtn->setFixedHeight(30);
        pBtn->setIconSize(QSize(24, 24));
        pBtn->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        pBtn->SetIconFiles(QStringLiteral(":/pic/button/%1_normal.png").arg(QLatin1String(b.icon)),
                           QStringLiteral(":/pic/button/%1_active.png").arg(QLatin1String(b.icon)), QString());
        pRow->addWidget(pBtn);
        UserRights::Guard(pBtn, b.op);
    }
    // Takes the spare width, which keeps the buttons left and the keyword box at the right edge.
    pRow->addStretch(1);
    parts.pSearch = new SearchEdit(pTool);
    parts.pSearch->setObjectName(QStringLiteral("oSearchEdit"));
    parts.pSearch->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    parts.pSearch->setFixedSize(180, 30);
    pRow->addWidget(parts.pSearch);
    pLayout->addWidget(pTool);
    parts.pTable = new TableViewEx(owner);
    parts.pTable->setObjectName(QStringLiteral("oTableView"));
    parts.pTable->setFrameShape(QFrame::NoFrame);
    pLayout->addWidget(parts.pTable, 1);
    return parts;
}

} // namespace AlarmConfigList
