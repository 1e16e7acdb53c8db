#pragma once
// A line edit that shows its text cut to its width with an ellipsis at the
// right; a cut text is offered whole as the tool tip.

#include <QLineEdit>
#include <QString>

namespace Ui {
class CustomElidedText;
}

class CustomElidedText : public QLineEdit
{
    Q_OBJECT
public:
    explicit CustomElidedText(QWidget* parent = nullptr);
    ~CustomElidedText() override;

    // Keeps the full text and schedules a repaint that shows it.
    void SetText(const QString& strText);
    QString FullText() const { return m_strFullText; }

    // The text as shown at the width: whole when it fits into width - 10
    // pixels, else cut at the right to that width.
    static QString ShownText(const QFontMetrics& metrics, const QString& strText, int nWidth, bool* pbElided);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Ui::CustomElidedText* m_pUi = nullptr;
    QString m_strFullText;
};
