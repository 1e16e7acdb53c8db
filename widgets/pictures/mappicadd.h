#pragma once
// The "add picture" tile: a framed area with a grey hint that turns blue
// under the pointer. A press emits pressAddPic and then goes on to the
// parent (in a list, to the list's viewport). The application style sheet
// draws the frame by its object name ("framePic" unless SetFrameName
// renames it).

#include <QWidget>

class QFrame;
class QLabel;

class MapPicAdd : public QWidget
{
    Q_OBJECT
public:
    explicit MapPicAdd(QWidget* parent = nullptr);

    void SetTipText(const QString& text);
    void SetFrameName(const QString& name);

    QLabel* TipLabel() const { return m_pLabel; }
    QFrame* Frame() const { return m_pFrame; }

signals:
    void pressAddPic();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QFrame* m_pFrame = nullptr;
    QLabel* m_pLabel = nullptr;
};
