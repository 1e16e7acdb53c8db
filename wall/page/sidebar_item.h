#pragma once
// One entry of the resource side bar: an icon and a text in a frame whose
// look follows its state (normal, hovered, left, checked).

#include <QWidget>

namespace Ui {
class SidebarItem;
}

class SidebarItem : public QWidget
{
    Q_OBJECT
public:
    explicit SidebarItem(QWidget* parent = nullptr);
    ~SidebarItem() override;

    void SetItem(const QString& strText, const QString& strIcon);
    void SetTextVisible(bool bVisible);
    void SetNormal();
    void SetChecked();
    // the flag alone; the look stays as it is
    void SetCheckedFlag(bool bChecked);
    bool IsChecked() const { return m_bChecked; }
    // "normal", "enter", "leave" or "checked"
    QString State() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetState(const char* szState);

    Ui::SidebarItem* m_pUi = nullptr;
    // The state the item shows (empty: none yet).
    QString m_strState;
    bool m_bChecked = false;
};
