// The custom attribute panel and its rename dialog: what a press on a row
// writes, that rows change only with the service's notice, and the
// dialog's checks.
#include "face/lib/customtreemodel.h"
#include "face/lib/face_customproperty.h"
#include "face/lib/face_custompropertydlg.h"

#include "framework/dialogtitle.h"
#include "trees/treeitem.h"
#include "widgets/inputs/customedit.h"

#include "tests/face/face_test_site.h"
#include "tests/notices_capture.h"

#include <QtTest>

using namespace face_test;

// Each test gets a newly started site and a new panel. A test presses a row's button through
// on_pushTreeItemButton(), then compares two views of the attribute: Stored(), which asks the
// service, and Row(), which looks only at the panel's model. The two may differ until Settle() has
// run.
class tst_FaceCustomProperty : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void rows();
    void switchWritesOnlyTheFlag();
    void pressOffTheButtonsFetchesOnly();
    void failingFetchWarns();
    void otherNoticesChangeNothing();
    void renameDialog();

private:
    CCustomProperty Stored(qint64 lId);
    QModelIndex Row(qint64 lId) const;

    Site m_site;
    FaceCustomProperty* m_pPanel = nullptr;
};

void tst_FaceCustomProperty::init()
{
    // The site must be up before the panel is constructed: rows() finds the model filled without
    // having asked for a load.
    QCOMPARE(m_site.Start(), 0);
    m_pPanel = new FaceCustomProperty;
}

void tst_FaceCustomProperty::cleanup()
{
    // The panel goes first, so that it does not outlive the service it works on.
    delete m_pPanel;
    m_pPanel = nullptr;
    m_site.Stop();
}

// Reads the record straight from the service, past the panel. The return code is dropped, so a
// failed read shows up only as a mismatch in the caller's comparison.
CCustomProperty tst_FaceCustomProperty::Stored(qint64 lId)
{
    CCustomProperty p;
    Svc()->FaceGetPropertyInfo(lId, p);
    return p;
}

// Searches by attribute id, so the tests do not depend on the row order. Gives an invalid index
// when no row has the id.
QModelIndex tst_FaceCustomProperty::Row(qint64 lId) const
{
    CustomTreeModel* pModel = m_pPanel->Model();
    for (int r = 0; r < pModel->rowCount(); ++r) {
        if (TreeModel::ItemOf(pModel->index(r, 0))->Record().varId.toLongLong() == lId)
            return pModel->index(r, 0);
    }
    return QModelIndex();
}

void tst_FaceCustomProperty::rows()
{
    CustomTreeModel* pModel = m_pPanel->Model();
    QCOMPARE(pModel->rowCount(), 5);
    for (qint64 lId = 1; lId <= 5; ++lId) {
        const QModelIndex index = Row(lId);
        QVERIFY(index.isValid());
        const CCustomProperty p = Stored(lId);
        const TreeItem* pItem = TreeModel::ItemOf(index);
        QCOMPARE(pItem->GetButtons().size(), 2);
        QCOMPARE(pItem->GetButtons().at(0).first, int(FaceCustomProperty::BTN_EDIT));
        QCOMPARE(pItem->GetButtons().at(1).first,
                 int(p.m_nEnable ? FaceCustomProperty::BTN_DISABLE : FaceCustomProperty::BTN_ENABLE));
        // Both sides are booleans, so this checks two directions: a switched-off attribute is
        // grey, and an enabled one must not be.
        QCOMPARE(pModel->data(index, Qt::ForegroundRole).value<QColor>() == QColor(0x66, 0x66, 0x66),
                 p.m_nEnable == 0);
    }
}

void tst_FaceCustomProperty::switchWritesOnlyTheFlag()
{
    const CCustomProperty before = Stored(4);
    // The test needs attribute 4 to start switched off; otherwise the press on enable would change
    // nothing and prove nothing.
    QCOMPARE(before.m_nEnable, 0);
    QModelIndex index = Row(4);
    m_pPanel->on_pushTreeItemButton(FaceCustomProperty::BTN_ENABLE, index);
    const CCustomProperty after = Stored(4);
    QCOMPARE(after.m_nEnable, 1);
    QCOMPARE(after.m_strName, before.m_strName);
    // The row follows once the notice is delivered.
    QCOMPARE(TreeModel::ItemOf(Row(4))->GetButtons().at(1).first, int(FaceCustomProperty::BTN_ENABLE));
    Settle();
    QCOMPARE(TreeModel::ItemOf(Row(4))->GetButtons().at(1).first, int(FaceCustomProperty::BTN_DISABLE));
    // The row is looked up again, as the index from before the notice may no longer fit the
    // refreshed model.
    index = Row(4);
    m_pPanel->on_pushTreeItemButton(FaceCustomProperty::BTN_DISABLE, index);
    // No Settle() is needed here: the write is done when the press returns, and only the row lags
    // behind.
    QCOMPARE(Stored(4).m_nEnable, 0);
}

void tst_FaceCustomProperty::pressOffTheButtonsFetchesOnly()
{
    test_notices::Notices notices;
    const CCustomProperty before = Stored(2);
    QModelIndex index = Row(2);
    // -1 stands for a press on the row beside its buttons.
    m_pPanel->on_pushTreeItemButton(-1, index);
    QCOMPARE(Stored(2).m_nEnable, before.m_nEnable);
    QVERIFY(notices.Texts().isEmpty());
}

void tst_FaceCustomProperty::failingFetchWarns()
{
    test_notices::Notices notices;
    // Set just before the press, so that the panel's own fetch is the call that fails; Row() asks
    // the service nothing.
    svc_test::FailOperation("FaceGetPropertyInfo", 1, 1);
    QModelIndex index = Row(4);
    m_pPanel->on_pushTreeItemButton(FaceCustomProperty::BTN_ENABLE, index);
    QCOMPARE(notices.Texts().size(), 1);
    QCOMPARE(Stored(4).m_nEnable, 0); // nothing written
}

void tst_FaceCustomProperty::otherNoticesChangeNothing()
{
    QSignalSpy spy(m_pPanel, &FaceCustomProperty::report_event);
    // Code 88 must pass without a signal, while code 89 further down gives one. The final count of
    // 1 therefore belongs to 89 alone.
    svc_test::InjectEvent(CEventBean(88, 1, 0, 0), EVENT_GROUP_FACE_LIB);
    Settle();
    QCOMPARE(spy.count(), 0);
    svc_test::InjectEvent(CEventBean(89, 0, 0, 0), EVENT_GROUP_FACE_LIB);
    Settle();
    QCOMPARE(spy.count(), 1);
}

void tst_FaceCustomProperty::renameDialog()
{
    test_notices::Notices notices;
    CCustomProperty p = Stored(3);
    FaceCustomPropertyDlg dlg(&p);
    QCOMPARE(dlg.Title()->GetTitle(), QStringLiteral("Custom Attribute"));
    QCOMPARE(dlg.NameEdit()->text(), QString::fromStdString(p.m_strName));
    QCOMPARE(dlg.NameEdit()->maxLength(), 20);
    // exec() blocks in its own event loop, so the steps are queued beforehand and run once the
    // dialog is open.
    QTimer::singleShot(0, &dlg, [&dlg] {
        dlg.NameEdit()->setText(QString());
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        // Blanks pass the dialog; the service refuses them and the dialog stays.
        dlg.NameEdit()->setText(QStringLiteral("  "));
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        dlg.NameEdit()->setText(QStringLiteral("Badge No."));
        QMetaObject::invokeMethod(&dlg, "on_btnOK_clicked");
        // If the last name was refused too, the dialog is ended here: exec() then returns 0 and
        // the test fails instead of hanging.
        if (dlg.isVisible())
            dlg.reject();
    });
    QCOMPARE(dlg.exec(), 1);
    // One notice for the empty name, one for the blanks, in that order; the accepted name adds
    // none.
    QCOMPARE(notices.Texts(), (QStringList{QStringLiteral("Please enter a name."), QStringLiteral("Failed.")}));
    QCOMPARE(Stored(3).m_strName, std::string("Badge No."));
    QCOMPARE(p.m_strName == "Badge No.", false); // the caller's record is not written
}

QTEST_MAIN(tst_FaceCustomProperty)
#include "tst_face_customproperty.moc"
