#pragma once
// The 34-pixel title bar of the frameless windows that are not dialogs:
// an optional animated alarm sign, the title, a maximise/restore button and a
// close button. Dragging the bar moves its direct parent, except from its
// right-most 70 pixels, which belong to the buttons.

#include "framework/title_drag.h"

#include <QWidget>

class QLabel;
class QMovie;
class QPushButton;

class WidgetTitle : public QWidget
{
    Q_OBJECT
public:
    // Width at the right end of the bar where presses neither drag nor
    // maximise.
    enum
    {
        kButtonArea = 70
    };

    explicit WidgetTitle(QWidget* parent = nullptr);
    ~WidgetTitle() override;

    void SetTitle(const QString& strTitle);
    QString GetTitle() const;
    void HideMaxBtn();
    // Owners check it while maximised and may hide it.
    QPushButton* GetMaxBtn() const;
    void SetMovable(bool bMovable);
    bool IsMovable() const { return m_bMovable; }
    // Shows or hides the alarm sign; its animation runs either way.
    void ShowAlarm(bool bShow);
    QMovie* GetAlarmMovie() const { return m_pMovie; }

signals:
    void maxWdtSig();
    void closeWdtSig();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private slots:
    void on_videoMaxBtn_clicked();
    void on_closeBtn_clicked();

private:
    struct Form;

    bool InButtonArea(int x) const;

    Form* m_pUi = nullptr;
    TitleDrag m_oDrag;
    QMovie* m_pMovie = nullptr;
    bool m_bMovable = true;
};
