#pragma once
// The thin bar of layout buttons under the view editor's windows: one, four,
// nine and sixteen windows at once, and a button that opens the full layout
// picker above the bar. It only announces the chosen layout.

#include "video/video_types.h"

#include <QWidget>

class PlayCtrlLayout;
class QFrame;
class QPushButton;

class ViewLayout : public QWidget
{
    Q_OBJECT
public:
    explicit ViewLayout(QWidget* parent = nullptr);
    ~ViewLayout() override;

    // The pop-up picker; the editor connects its OnClickLayout itself.
    PlayCtrlLayout* GetLayoutPicker() const { return m_pLayout; }
    QPushButton* Button(int nLayout) const;
    QPushButton* LayoutButton() const { return btnLayout; }

signals:
    void OnClickLayout(VIDEO_LAYOUT_E enLayout);

private slots:
    void on_btn1_clicked();
    void on_btn4_clicked();
    void on_btn9_clicked();
    void on_btn16_clicked();
    void on_btnLayout_clicked();

private:
    QFrame* frame = nullptr;
    QPushButton* btn1 = nullptr;
    QPushButton* btn4 = nullptr;
    QPushButton* btn9 = nullptr;
    QPushButton* btn16 = nullptr;
    QPushButton* btnLayout = nullptr;
    PlayCtrlLayout* m_pLayout = nullptr;
};
