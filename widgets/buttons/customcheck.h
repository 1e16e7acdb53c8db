#pragma once
// A check box with a separate text label and a 64-bit value id. The label is
// plain text: clicking it does not toggle the box.

#include <QWidget>

namespace Ui {
class CustomCheck;
}

class CustomCheck : public QWidget
{
    Q_OBJECT

public:
    explicit CustomCheck(QWidget* parent = nullptr);
    ~CustomCheck() override;

    void setChecked(bool checked);
    bool isChecked() const;

    // The label's text only; the tool tip and the id stay.
    void setText(const QString& text);
    // The label's text and tool tip become the text; the id is stored.
    void SetTextAndId(const QString& text, qint64 id);
    // -1 until SetTextAndId gives an id.
    qint64 GetId() const;

signals:
    void clicked();
    void clicked(bool checked);
    void toggled(bool checked);

private:
    Ui::CustomCheck* ui;
    qint64 m_id = -1;
};
