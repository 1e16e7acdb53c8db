#include "presetcombobox.h"

#include "svc/servicemanager.h"
#include "svc/device/beans_device.h"

#include <list>

PresetComboBox::PresetComboBox(CHN_ID chnId, QWidget* parent)
    : QComboBox(parent)
    , m_chnId(chnId)
{
}

void PresetComboBox::showPopup()
{
    Reload();
    QComboBox::showPopup();
}

void PresetComboBox::Reload()
{
    // The preset chosen so far (or the owner's placeholder) survives an
    // opening that ends without a choice.
    const int nPrevious = currentIndex() >= 0 ? currentData().toInt() : 0;
    clear();
    std::list<CResourceBean> lstPreset;
    // A failed call leaves the list empty: only the blank item is offered.
    CServiceManager::GetInstance()->PtzGetPresetList(m_chnId, lstPreset);
    addItem(QStringLiteral(" "), 0);
    for (const CResourceBean& preset : lstPreset) {
        const int nNumber = static_cast<int>(preset.lId);
        addItem(QStringLiteral("%1[%2]").arg(nNumber).arg(QString::fromStdString(preset.strName)), nNumber);
    }
    if (nPrevious != 0) {
        const int nIndex = findData(nPrevious);
        if (nIndex > 0)
            setCurrentIndex(nIndex);
    }
}
