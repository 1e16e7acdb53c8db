#pragma once
// The mixed-traffic detection page (page 24): a tab widget holding the
// mixed-traffic tabs this build has, each shown only to a user with its
// permission: "Realtime Monitoring" (30); "Detection Records" (31) joins
// the table of tabs in the constructor. The page also carries the texts of
// the attribute codes (MixDetectionForm::AgeGroupText ...).

#include "framework/pageform.h"
#include "mixed/mix_texts.h"

#include <functional>
#include <vector>

class MixDetectionLiveForm;
class MixDetectionVideoStructForm;
class QTabWidget;

class MixDetectionForm : public PageForm, public MixDetectionTexts
{
    Q_OBJECT
public:
    explicit MixDetectionForm(QWidget* parent = nullptr);
    ~MixDetectionForm() override;

    void InitPage() override;
    void OnPageClose() override;

    QTabWidget* TabWidget() const { return m_pTabWidget; }
    MixDetectionLiveForm* LiveForm() const { return m_pLiveForm; }
    MixDetectionVideoStructForm* RecordForm() const { return m_pRecordForm; }

private:
    struct Tab
    {
        int nPermission;
        QWidget* pPage;
        std::function<void()> fnReset;   // the tab is granted and shown
        std::function<void()> fnHidden;  // the tab is not granted (may be empty)
        const char* pszTitle;
    };

    QTabWidget* m_pTabWidget = nullptr;
    MixDetectionLiveForm* m_pLiveForm = nullptr;
    MixDetectionVideoStructForm* m_pRecordForm = nullptr;
    std::vector<Tab> m_vecTabs; // in tab order
};
