#include "customelidedtext.h"

#include "ui_customelidedtext.h"

#include <QFontMetrics>

CustomElidedText::CustomElidedText(QWidget* parent)
    : QLineEdit(parent)
    , m_pUi(new Ui::CustomElidedText)
{
    m_pUi->setupUi(this);
    setMinimumWidth(0);
}

CustomElidedText::~CustomElidedText()
{
    delete m_pUi;
}

void CustomElidedText::SetText(const QString& strText)
{
    m_strFullText = strText;
    update();
}

QString CustomElidedText::ShownText(const QFontMetrics& metrics, const QString& strText, int nWidth, bool* pbElided)
{
    const int nRoom = nWidth - 10;
    const bool bElided = metrics.horizontalAdvance(strText) > nRoom;
    if (pbElided)
        *pbElided = bElided;
    return bElided ? metrics.elidedText(strText, Qt::ElideRight, qMax(0, nRoom)) : strText;
}

void CustomElidedText::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);

    bool bElided = false;
    const QString strShown = ShownText(fontMetrics(), m_strFullText, width(), &bElided);
    if (bElided)
        setToolTip(m_strFullText);
    // Setting an unchanged text or alignment would schedule another paint,
    // and so on without end.
    if (alignment() != Qt::AlignLeft)
        setAlignment(Qt::AlignLeft);
    if (text() != strShown)
        setText(strShown);
}
