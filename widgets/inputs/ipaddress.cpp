/*
 * Builds an address field from four chained line edits and offers their contents as text, number
 * or single octets. Each box checks its own octet and handles the keys that move the focus,
 * through the neighbour pointers that the IpAddress constructor sets. The box texts are the only
 * store of the address: setText and SetPartText write them, and the getters and checks read them
 * afresh. Changes travel from a box's signals through the private slots to the field's own
 * signals.
 */
#include "ipaddress.h"

#include "svc/commonutil.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QRegExp>
#include <QRegExpValidator>
#include <QVBoxLayout>

// ---- one octet box -------------------------------------------------------------

namespace {

// QIntValidator lets a number above the top through as Intermediate when it
// has no more digits than the top ("999" for 255); an octet box refuses it.
class OctetValidator : public QIntValidator
{
public:
    explicit OctetValidator(QObject* parent)
        : QIntValidator(0, 255, parent)
    {
    }
    State validate(QString& input, int& pos) const override
    {
        const State state = QIntValidator::validate(input, pos);
        // Empty stays Intermediate so that a box can be cleared; "30" passes, while "300" turns
        // from Intermediate to Invalid and its last digit is refused.
        if (state == Intermediate && !input.isEmpty()) {
            bool ok = false;
            const int value = input.toInt(&ok);
            if (!ok || value > top())
                return Invalid;
        }
        return state;
    }
};

} // namespace

IpPartLineEdit::IpPartLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(3);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setValidator(new OctetValidator(this));
}

void IpPartLineEdit::SetNeighbours(QLineEdit* pPrev, QLineEdit* pNext)
{
    m_pPrev = pPrev;
    m_pNext = pNext;
}

void IpPartLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Typing replaces the octet, as in a single address field.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectAll();
}

void IpPartLineEdit::MoveTo(QLineEdit* pEdit, bool bAtEnd)
{
    // The first and last box have no neighbour on one side; the focus then stays where it is.
    if (!pEdit)
        return;
    // This focus reason keeps focusInEvent from selecting the text, so the cursor or selection set
    // below is what remains.
    pEdit->setFocus(Qt::OtherFocusReason);
    if (bAtEnd)
        pEdit->end(false);
    else
        pEdit->selectAll();
}

void IpPartLineEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Period || key == Qt::Key_Comma) {
        // The separator is swallowed in any case but moves on only from a filled box without a
        // selection. Typing "192." shows why: the 2 has already moved the focus to the next box,
        // which is now empty or fully selected, so the dot does not skip it.
        if (!text().isEmpty() && !hasSelectedText())
            MoveTo(m_pNext, false);
        event->accept();
        return;
    }
    if (key == Qt::Key_Backspace && text().isEmpty()) {
        MoveTo(m_pPrev, true);
        event->accept();
        return;
    }
    // Without a previous box the key falls through to the normal line edit handling, unlike
    // Backspace above, which is swallowed even in the first box.
    if (key == Qt::Key_Left && cursorPosition() == 0 && !hasSelectedText() && m_pPrev) {
        MoveTo(m_pPrev, true);
        event->accept();
        return;
    }
    if (key == Qt::Key_Right && cursorPosition() == text().size() && !hasSelectedText() && m_pNext) {
        m_pNext->setFocus(Qt::OtherFocusReason);
        m_pNext->home(false);
        event->accept();
        return;
    }
    // The old text is kept to see whether the validator took the key: "25" plus 5 gives "255" and
    // moves on, "25" plus 6 is refused and stays. The cursor must also stand at the end, so
    // putting a 1 before "92" does not leave the box.
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    const bool bDigit = !event->text().isEmpty() && event->text().at(0).isDigit();
    if (bDigit && text() != before && text().size() == maxLength() && cursorPosition() == maxLength())
        MoveTo(m_pNext, false);
}

// ---- the address field -----------------------------------------------------------

IpAddress::IpAddress(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("IpAddress"));
    resize(397, 33);
    setWindowTitle(QString());

    QVBoxLayout* pOuter = new QVBoxLayout(this);
    pOuter->setObjectName(QStringLiteral("verticalLayout"));
    pOuter->setSpacing(0);
    pOuter->setContentsMargins(0, 0, 0, 0);
    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("frame"));
    m_pFrame->setFrameShape(QFrame::NoFrame);
    m_pFrame->setFrameShadow(QFrame::Sunken);
    pOuter->addWidget(m_pFrame);

    QHBoxLayout* pRow = new QHBoxLayout(m_pFrame);
    pRow->setObjectName(QStringLiteral("horizontalLayout"));
    pRow->setSpacing(2);
    pRow->setContentsMargins(1, 1, 1, 3);
    static const char* const kPartNames[4] = {"oPartA", "oPartB", "oPartC", "oPartD"};
    static const char* const kDotNames[3] = {"label", "label_2", "label_3"};
    for (int i = 0; i < 4; ++i) {
        m_pPart[i] = new IpPartLineEdit(m_pFrame);
        m_pPart[i]->setObjectName(QLatin1String(kPartNames[i]));
        m_pPart[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        pRow->addWidget(m_pPart[i]);
        if (i < 3) {
            m_pDot[i] = new QLabel(QStringLiteral("."), m_pFrame);
            m_pDot[i]->setObjectName(QLatin1String(kDotNames[i]));
            pRow->addWidget(m_pDot[i]);
        }
    }
    for (int i = 0; i < 3; ++i)
        QWidget::setTabOrder(m_pPart[i], m_pPart[i + 1]);

    // The names the application style sheet addresses.
    m_pFrame->setObjectName(QStringLiteral("IPEdit"));
    for (int i = 0; i < 4; ++i) {
        // All four boxes end with the same object name, replacing those given above, so reach a
        // box by its index through Part and not by searching for its name.
        m_pPart[i]->setObjectName(QStringLiteral("IpAddrEdit"));
        m_pPart[i]->setPlaceholderText(QStringLiteral("0"));
        m_pPart[i]->SetNeighbours(i > 0 ? m_pPart[i - 1] : nullptr, i < 3 ? m_pPart[i + 1] : nullptr);
        m_pPart[i]->setToolTip(tr("IPv4 address: four numbers from 0 to 255"));
        connect(m_pPart[i], &QLineEdit::textChanged, this, &IpAddress::OnTextChanged);
        connect(m_pPart[i], &QLineEdit::textEdited, this, &IpAddress::OnTextEdited);
        connect(m_pPart[i], &QLineEdit::editingFinished, this, &IpAddress::OnEditingFinish);
    }
}

IpAddress::~IpAddress() = default;

IpPartLineEdit* IpAddress::Part(int nPart) const
{
    return nPart >= 0 && nPart < 4 ? m_pPart[nPart] : nullptr;
}

void IpAddress::setText(QString strText)
{
    static const QRegExp rx(
        QStringLiteral("((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)"));
    QRegExpValidator validator(rx);
    int nPos = 0;
    if (validator.validate(strText, nPos) == QValidator::Acceptable) {
        const QStringList parts = strText.split(QLatin1Char('.'));
        for (int i = 0; i < 4; ++i)
            m_pPart[i]->setText(parts.at(i));
        return;
    }
    Clear();
}

QString IpAddress::text() const
{
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        parts << (m_pPart[i]->text().isEmpty() ? QStringLiteral("0") : m_pPart[i]->text());
    return parts.join(QLatin1Char('.'));
}

void IpAddress::Clear()
{
    for (IpPartLineEdit* pPart : m_pPart)
        pPart->clear();
}

// The index is not checked, so callers pass 0 to 3. An empty box converts to 0.
quint32 IpAddress::PartValue(int nPart) const
{
    return m_pPart[nPart]->text().toUInt();
}

bool IpAddress::IsValidHostIp() const
{
    const quint32 nFirst = PartValue(0);
    const quint32 nLast = PartValue(3);
    if (nFirst == 0 || nFirst == 127 || nFirst >= 224)
        return false;
    return nLast != 0 && nLast != 255;
}

bool IpAddress::IsValidMask() const
{
    quint32 nValue = (PartValue(0) << 24) | (PartValue(1) << 16) | (PartValue(2) << 8) | PartValue(3);
    while (nValue != 0) {
        if ((nValue & 0x80000000u) == 0)
            return false;
        nValue <<= 1;
    }
    return true;
}

unsigned IpAddress::GetIpValue() const
{
    // Goes through text(), so empty boxes count as 0. The Latin-1 copy lives only until the end of
    // this statement.
    return CCommonUtil::ToULongIp(text().toLatin1().constData());
}

std::string IpAddress::IpToString(quint32 nIp)
{
    return QHostAddress(nIp).toString().toStdString();
}

// A number outside 0 to 3 is ignored. The box cuts the text to three characters but does not run
// its validator on text set by code, so the caller has to pass an octet.
void IpAddress::SetPartText(QString strText, int nPart)
{
    if (nPart < 0 || nPart > 3)
        return;
    m_pPart[nPart]->setText(strText);
}

QString IpAddress::GetPartText(int nPart) const
{
    return nPart >= 0 && nPart < 4 ? m_pPart[nPart]->text() : QString();
}

// A part number out of range counts as empty, in line with the empty text GetPartText gives for
// it.
bool IpAddress::IsPartEmpty(int nPart) const
{
    return nPart < 0 || nPart > 3 || m_pPart[nPart]->text().isEmpty();
}

// Not the opposite of IsEmpty: for a partly filled field both answer false.
bool IpAddress::IsComplete() const
{
    for (const IpPartLineEdit* pPart : m_pPart) {
        if (pPart->text().isEmpty())
            return false;
    }
    return true;
}

bool IpAddress::IsEmpty() const
{
    for (const IpPartLineEdit* pPart : m_pPart) {
        if (!pPart->text().isEmpty())
            return false;
    }
    return true;
}

// Hides the non-virtual QWidget::setEnabled. The boxes are disabled in their own right, so
// enabling the field through a QWidget pointer would leave them disabled; use this method in both
// directions.
void IpAddress::setEnabled(bool bEnable)
{
    for (IpPartLineEdit* pPart : m_pPart)
        pPart->setEnabled(bEnable);
    QWidget::setEnabled(bEnable);
}

// Unlike text(), keeps empty boxes empty: a lone 10 in the first box gives "10...".
QString IpAddress::JoinedParts() const
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(m_pPart[0]->text(), m_pPart[1]->text(), m_pPart[2]->text(), m_pPart[3]->text());
}

void IpAddress::OnTextChanged(QString /*strText*/)
{
    emit textchanged(JoinedParts());
    emit text_changed(m_pPart[0]->text(), m_pPart[1]->text(), m_pPart[2]->text(), m_pPart[3]->text());
}

void IpAddress::OnTextEdited(QString /*strText*/)
{
    emit textedited(JoinedParts());
}

// Runs for each box that finishes, so walking through a complete address can raise the signal
// several times.
void IpAddress::OnEditingFinish()
{
    if (IsComplete())
        emit textEditingFinish();
}
