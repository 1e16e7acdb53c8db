#pragma once
// A tab button of CSubTabWidget: checkable, at least 79 x 25. A mouse press
// only emits clicked(index); the checked state is set by the tab widget.

#include <QPushButton>

class CSubTabButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CSubTabButton(QWidget* parent = nullptr);

    // Text and tool tip.
    void SetTabText(const QString& strText);
    void SetIndex(int nIndex);
    int GetIndex() const { return m_nIndex; }

signals:
    void clicked(int nIndex);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_nIndex = 0;
};
