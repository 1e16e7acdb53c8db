/*
 * Builds a small dialog by hand around one name field and closes it as accepted only when the name
 * passes the checks. The caller fills in the old name and the taken names before showing it, and
 * reads GetName after acceptance. Each refused name leaves the dialog open with the entered text
 * in place, so the user can correct it.
 */
#include "wall_sceneedit.h"

#include "framework/popinfo.h"
#include "framework/popmsg.h"
#include "framework/txt_rc.h"
#include "widgets/inputs/customedit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

WallSceneEdit::WallSceneEdit(QWidget* parent, bool bPlan)
    : DialogEx(parent)
    , m_bPlan(bPlan)
{
    setObjectName(QStringLiteral("WallSceneEdit"));
    resize(353, 182);
    setWindowTitle(tr("Scene Info"));
    auto* pMain = new QVBoxLayout(this);
    pMain->setSpacing(6);
    pMain->setContentsMargins(9, 30, 9, 9);
    pMain->addItem(new QSpacerItem(20, 36, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* pNameRow = new QHBoxLayout;
    pNameRow->setSpacing(6);
    pNameRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* pLabel = new QLabel(tr("Name"), this);
    pLabel->setObjectName(QStringLiteral("label"));
    pNameRow->addWidget(pLabel);
    m_pName = new CustomEdit(this);
    m_pName->setObjectName(QStringLiteral("lineEdit"));
    m_pName->setFixedWidth(160);
    m_pName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pNameRow->addWidget(m_pName);
    pNameRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pMain->addLayout(pNameRow);
    pMain->addItem(new QSpacerItem(20, 36, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* pButtons = new QHBoxLayout;
    pButtons->setContentsMargins(0, 0, 0, 0);
    pButtons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnOk = new QPushButton(tr("OK"), this);
    m_pBtnOk->setObjectName(QStringLiteral("btnOK"));
    auto* pCancel = new QPushButton(tr("Cancel"), this);
    pCancel->setObjectName(QStringLiteral("btnCancel"));
    pButtons->addWidget(m_pBtnOk);
    pButtons->addWidget(pCancel);
    pButtons->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    pMain->addLayout(pButtons);
    // Links on_btnOK_clicked and on_btnCancel_clicked by object name, so the buttons must already
    // exist under exactly these names.
    QMetaObject::connectSlotsByName(this);

    // Must stay after connectSlotsByName: under the name "btnOk" the slot on_btnOK_clicked would
    // not be found. The connection already made survives the renaming.
    m_pBtnOk->setObjectName(QStringLiteral("btnOk"));
    m_pName->SetInputLimit(1, 20, 1);
    TxtRc::SetDefaultButton(m_pBtnOk);
    if (m_bPlan)
        SetTitle(tr("Pre-arranged Planning Info"));
}

WallSceneEdit::~WallSceneEdit() = default;

void WallSceneEdit::SetName(QString strName)
{
    m_pName->setText(strName);
}

QString WallSceneEdit::GetName() const
{
    // OK checks this same trimmed text, so what was compared with the taken names is also what the
    // caller receives.
    return m_pName->text().trimmed();
}

void WallSceneEdit::SetTakenNames(const QStringList& lstNames)
{
    // When renaming, leave the scene's own name out of the list, or pressing OK on the unchanged
    // name is refused.
    m_lstTaken = lstNames;
}

void WallSceneEdit::on_btnOK_clicked()
{
    if (!CustomEdit::CheckEntries(this))
        return;
    const QString strName = GetName();
    // A name of blanks is no name; a name in use stays with its scene.
    if (strName.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, m_bPlan ? tr("The Pre-arranged Planning name cannot be empty.")
                                                           : tr("The scene name cannot be empty.")));
        return;
    }
    // With "Lobby" taken, " Lobby " is refused because the blanks are already gone, while "lobby"
    // passes.
    if (m_lstTaken.contains(strName, Qt::CaseSensitive)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::Kind::Info, m_bPlan ? tr("The Pre-arranged Planning name already exists.")
                                                           : tr("The scene name already exists.")));
        return;
    }
    accept();
}

void WallSceneEdit::on_btnCancel_clicked()
{
    reject();
}
