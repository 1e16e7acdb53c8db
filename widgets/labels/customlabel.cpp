#include "customlabel.h"

#include "framework/mymessagbox.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>

namespace {

const int kStripHeight = 40;

CustomLabel::AddDialogRunner& runner()
{
    static CustomLabel::AddDialogRunner fn;
    return fn;
}

CustomLabel::AddAllowedFn& allowed()
{
    static CustomLabel::AddAllowedFn fn;
    return fn;
}

} // namespace

void CustomLabel::SetAddDialogRunner(AddDialogRunner fnRunner)
{
    runner() = std::move(fnRunner);
}

const CustomLabel::AddDialogRunner& CustomLabel::AddDialogRunnerFn()
{
    return runner();
}

void CustomLabel::SetAddAllowed(AddAllowedFn fnAllowed)
{
    allowed() = std::move(fnAllowed);
}

CustomLabel::CustomLabel(QWidget* parent)
    : QLabel(parent)
{
}

CustomLabel::~CustomLabel() = default;

QWidget* CustomLabel::AddFaceStrip()
{
    MakeStrip();
    return m_pStrip;
}

QPushButton* CustomLabel::AddFaceButton()
{
    MakeStrip();
    return m_pBtnAddFace;
}

void CustomLabel::MakeStrip()
{
    if (m_pStrip)
        return;
    m_pBtnAddFace = new QPushButton;
    m_pBtnAddFace->setObjectName(QStringLiteral("PicAddSnapToLibBtn"));
    m_pBtnAddFace->setToolTip(tr("Add To Face Lib"));
    m_pStrip = new QWidget(this);
    m_pStrip->setObjectName(QStringLiteral("AddFaceToLibWdt"));
    auto* pLayout = new QHBoxLayout(m_pStrip);
    pLayout->addWidget(m_pBtnAddFace, 0, Qt::AlignCenter);
    m_pStrip->hide();
    connect(m_pBtnAddFace, &QPushButton::clicked, this, &CustomLabel::slotAddFaceToLib);
}

void CustomLabel::SetShowType(int nType)
{
    m_nShowType = nType;
    if (!HasStrip(nType) && m_pStrip)
        m_pStrip->hide();
}

void CustomLabel::SetLabelSize(int width, int height)
{
    m_nLabelWidth = width;
    m_nLabelHeight = height;
}

bool CustomLabel::StripPosition(QPoint& pos) const
{
    const int stripHeight = m_pStrip ? m_pStrip->height() : 0;
    switch (m_nShowType) {
    case 2:
        pos = QPoint(0, m_nLabelHeight - stripHeight);
        return true;
    case 3:
    case 4:
        pos = QPoint(1, m_nLabelHeight - stripHeight);
        return true;
    case 5:
    case 6:
        pos = QPoint(0, geometry().bottom() - stripHeight);
        return true;
    default:
        return false;
    }
}

void CustomLabel::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    if (!HasStrip(m_nShowType))
        return;
    if (allowed() && !allowed()()) {
        if (m_pStrip)
            m_pStrip->hide();
        return;
    }
    MakeStrip();
    m_pStrip->resize(m_nLabelWidth, kStripHeight);
    QPoint pos;
    if (StripPosition(pos)) {
        m_pStrip->move(pos);
        m_pStrip->show();
        m_pStrip->raise();
    }
}

void CustomLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    if (HasStrip(m_nShowType) && m_pStrip)
        m_pStrip->hide();
}

void CustomLabel::slotAddFaceToLib()
{
    // A face still being cut from its scene has no picture yet: nothing
    // empty is handed on.
    if (m_picFile.baData.isEmpty()) {
        MyMessagBox::ShowMsg(MyMessagBox::KindOk, tr("The face picture is not ready yet. Please try again in a moment."));
        return;
    }
    if (m_nShowType == 6) {
        emit sigBtnAddFaceToLibClick(m_picFile);
        return;
    }
    if (const AddDialogRunner& fn = runner()) {
        const CPicFile snapshot = m_picFile;
        fn(snapshot, this);
    }
}
