#pragma once
// The IPv4 address field: four octet boxes separated by dots, typed like a
// single field ("." or a third digit moves on, Backspace in an empty box and
// the arrow keys at the edges move between the boxes). Forms promote a plain
// widget to it. Boxes are numbered 0 to 3 from the left.

#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <string>

class QFrame;
class QLabel;

// One octet box of an IpAddress: up to three digits, 0 to 255.
class IpPartLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit IpPartLineEdit(QWidget* parent = nullptr);

    // The boxes before and after this one (null at the ends).
    void SetNeighbours(QLineEdit* pPrev, QLineEdit* pNext);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MoveTo(QLineEdit* pEdit, bool bAtEnd);

    QLineEdit* m_pPrev = nullptr;
    QLineEdit* m_pNext = nullptr;
};

class IpAddress : public QWidget
{
    Q_OBJECT
public:
    explicit IpAddress(QWidget* parent = nullptr);
    ~IpAddress() override;

    // Shows a dotted address of four numbers 0 to 255 (one to three digits
    // each); any other text empties the four boxes.
    void setText(QString strText);
    // "%1.%2.%3.%4" from the boxes, an empty box giving "0".
    QString text() const;
    void Clear();

    // First octet neither 0, 127 nor 224 and above; last octet neither 0 nor
    // 255. The middle octets are not examined; empty boxes count as 0.
    bool IsValidHostIp() const;
    // A contiguous network mask (0.0.0.0 and 255.255.255.255 included).
    bool IsValidMask() const;
    // The address as a number, first octet most significant.
    unsigned GetIpValue() const;
    static std::string IpToString(quint32 nIp);

    void SetPartText(QString strText, int nPart);
    QString GetPartText(int nPart) const;
    bool IsPartEmpty(int nPart) const;
    // None of the four boxes is empty.
    bool IsComplete() const;
    // Every box empty.
    bool IsEmpty() const;

    IpPartLineEdit* Part(int nPart) const;

signals:
    // After any change of a box: the four box texts joined with "." (empty
    // boxes stay empty), then the four texts one by one.
    void textchanged(QString text);
    void text_changed(QString section1, QString section2, QString section3, QString section4);
    // The same joined text, after a change by the operator only.
    void textedited(QString text);
    // Editing of a box finished while no box is empty.
    void textEditingFinish();

public slots:
    void setEnabled(bool bEnable);

private slots:
    void OnTextChanged(QString strText);
    void OnTextEdited(QString strText);
    void OnEditingFinish();

private:
    QString JoinedParts() const;
    quint32 PartValue(int nPart) const;

    QFrame* m_pFrame = nullptr;
    IpPartLineEdit* m_pPart[4] = {nullptr, nullptr, nullptr, nullptr};
    QLabel* m_pDot[3] = {nullptr, nullptr, nullptr};
};
