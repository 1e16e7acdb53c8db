#pragma once
// A check box centred in a widget of its own, for a table cell. The widget's
// first child object is its layout, the second the box.

#include <QWidget>

class QCheckBox;
class QHBoxLayout;

class CustomCenterCheck : public QWidget
{
    Q_OBJECT

public:
    explicit CustomCenterCheck(QWidget* parent = nullptr);
    ~CustomCenterCheck() override;

    void setChecked(bool checked);
    bool isChecked() const;

    void SetBoxMinimumSize(int width, int height);
    void SetBoxMaximumSize(int width, int height);

    void setTristate(bool tristate);
    bool isTristate() const;
    Qt::CheckState checkState() const;
    void setCheckState(Qt::CheckState state);

    // Those of the box.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void clicked(bool checked);
    void toggled(bool checked);

private:
    QHBoxLayout* m_layout;
    QCheckBox* m_box;
};
