#pragma once
// The add-encoder dialog of the device search: one found encoder completed
// with the form (name, address, port from the form, credentials) or a batch
// of found encoders that takes the credentials only. It adds them itself on
// a worker when confirmed ("Add to Group": into a group picked after the
// form's checks) and stays open after a failure.

#include "devdecoder_info.h"

class DevEncodeInfo : public DevDecoderInfo
{
    Q_OBJECT
public:
    explicit DevEncodeInfo(QWidget* parent = nullptr);

    void SetBatchAddDevs(std::list<CDeviceBean> lst);
    void SetAddDev(CDeviceBean dev);

    QPushButton* GroupButton() const { return m_pBtnGroup; }
    // The confirm button adds into a picked group ("Add to Group" only).
    void SetGroupMode(bool bGroup);

public slots:
    void OnAddToGroup();

protected:
    void Mark(CDeviceBean& dev) const override;
    bool KeepsDefaults() const override { return false; }

protected slots:
    void Confirm() override;

private:
    QPushButton* m_pBtnGroup;
    bool m_bGroupMode = false;
};
