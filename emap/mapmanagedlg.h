#pragma once
// "Picture Management": the map pictures ("Map") and the icon library
// ("Icon") in one dialog. Every change takes effect in the service at once;
// the picture list reloads each time the dialog is shown.

#include "framework/dialogex.h"

class MapIconCfg;
class MapPicCfg;
class QTabWidget;

class MapManageDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit MapManageDlg(QWidget* parent = nullptr);
    ~MapManageDlg() override;

    QTabWidget* Tabs() const { return m_pTabs; }
    MapPicCfg* PicPage() const { return m_pPicCfg; }
    MapIconCfg* IconPage() const { return m_pIconCfg; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTabWidget* m_pTabs = nullptr;
    MapPicCfg* m_pPicCfg = nullptr;
    MapIconCfg* m_pIconCfg = nullptr;
};
