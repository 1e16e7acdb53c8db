#pragma once
// The face recognition page (page 17): a tab widget holding the face tabs
// this build has, each shown only to a user with its permission. Today
// that is "Face Library Management" (20), "Monitoring Task" (21),
// "Realtime Monitoring" (22), "Alarm Records" (23) and "Pass-Thru
// Records" (24).

#include "framework/pageform.h"

#include <functional>
#include <vector>

class FaceConfigForm;
class FaceLibForm;
class FaceLiveForm;
class FaceRecordForm;
class FaceRecordPassing;
class QTabWidget;

class FaceForm : public PageForm
{
    Q_OBJECT
public:
    explicit FaceForm(QWidget* parent = nullptr);
    ~FaceForm() override;

    void InitPage() override;
    void OnPageClose() override;

    QTabWidget* TabWidget() const { return m_pTabWidget; }
    FaceLibForm* LibForm() const { return m_pLibForm; }
    FaceConfigForm* ConfigForm() const { return m_pConfigForm; }
    FaceLiveForm* LiveForm() const { return m_pLiveForm; }
    FaceRecordForm* RecordForm() const { return m_pRecordForm; }
    FaceRecordPassing* RecordPassing() const { return m_pRecordPassing; }

private:
    struct Tab
    {
        int nPermission;
        QWidget* pPage;
        std::function<void()> fnReset;
        std::function<void()> fnHidden;   // the tab is not granted (may be empty)
        const char* pszTitle;
    };

    QTabWidget* m_pTabWidget = nullptr;
    FaceLibForm* m_pLibForm = nullptr;
    FaceConfigForm* m_pConfigForm = nullptr;
    FaceLiveForm* m_pLiveForm = nullptr;
    FaceRecordForm* m_pRecordForm = nullptr;
    FaceRecordPassing* m_pRecordPassing = nullptr;
    std::vector<Tab> m_vecTabs; // in tab order
};
