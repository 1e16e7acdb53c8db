// The vehicle make filter against the demo service's makes: the make text
// of the widget, the limit of eight makes, OK, Cancel and reopening, "All",
// dropping chosen makes and the name filter.

#include "recognition/common/vehicle_carlogo.h"
#include "recognition/common/vehicle_carlogodlg.h"

#include "svc/servicemanager.h"
#include "svc/core/core_testseam.h"
#include "svc/device/device_testseam.h"
#include "svc/oplog/oplog_testseam.h"
#include "tests/demo_service.h"
#include "tests/notices_capture.h"
#include "trees/treeitem.h"
#include "trees/treemodel.h"

#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Checks (or unchecks) the n-th top-level make of a tree.
void check(TreeModel* pModel, int row, bool on = true)
{
    // The row must exist in the tree as it is filtered now. A failed check leaves only this
    // helper, not the calling test.
    const QModelIndex index = pModel->index(row, 0);
    QVERIFY(index.isValid());
    // Goes through the model with the check state role, as a click on a check box in a view does,
    // so the dialog reacts as it would to a user.
    pModel->setData(index, on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

// Gives the id in the row's record as text, the form in which Brand() and CheckedList() hold it.
// The row has to exist, as the item is used unchecked.
QString idAt(TreeModel* pModel, int row)
{
    return TreeModel::ItemOf(pModel->index(row, 0))->Record().varId.toString();
}

// Runs fn inside the modal dialog that "Select" opens.
void inDialog(VehicleCarLogo& logo, const std::function<void(VehicleCarLogoDlg*)>& fn)
{
    bool ran = false;
    // Queued before the click, because the click does not return until the modal dialog closes.
    // The timer then fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        VehicleCarLogoDlg* pDlg = logo.Dialog();
        if (!pDlg)
            return;
        // A failed check inside fn still ends the modal dialog.
        std::unique_ptr<QObject, std::function<void(QObject*)>> guard(pDlg, [pDlg](QObject*) {
            // If fn has already pressed OK or Cancel, the dialog is hidden and its result must
            // stand. If fn pressed neither, this rejects it so that the click below can return.
            if (pDlg->isVisible())
                pDlg->reject();
        });
        QVERIFY(pDlg->isVisible());
        fn(pDlg);
        // Reached even when a check inside fn failed, since that check leaves only fn. The flag
        // therefore tells that the dialog opened and fn was entered, not that fn passed.
        ran = true;
    });
    logo.SelectButton()->click();
    QVERIFY(ran);
}

// Lets two id texts be compared whatever their order. An empty text gives an empty list, not a
// list with one empty id.
QStringList sortedIds(const QString& text)
{
    QStringList ids = text.split(',', Qt::SkipEmptyParts);
    ids.sort();
    return ids;
}

} // namespace

// Covers the widget VehicleCarLogo and its dialog VehicleCarLogoDlg. Tests of OK, Cancel and
// reopening go through inDialog, which runs their steps while the modal dialog is open; the others
// build the dialog directly and need no modal loop. Rows are chosen by position and compared by
// id, so no make is named here.
class tst_VehicleCarLogo : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QCOMPARE(m_fixture.Start(), 0);
        QCOMPARE(demo_service::LoginAdmin(), 0);
        // Called on each fresh service after the login and before a test builds a dialog.
        CServiceManager::GetInstance()->InitCarLogo();
    }
    void cleanup() { m_fixture.Stop(); }

    void newWidget()
    {
        VehicleCarLogo logo;
        QVERIFY(logo.GetBrand().isEmpty());
        QCOMPARE(logo.AllButton()->text(), QStringLiteral("All"));
        QCOMPARE(logo.SelectButton()->text(), QStringLiteral("Select"));
        QCOMPARE(logo.AllButton()->objectName(), QStringLiteral("btnFour"));
        // "All" before any dialog creates none.
        logo.AllButton()->click();
        QVERIFY(!logo.Dialog());
        QVERIFY(logo.GetBrand().isEmpty());
    }

    // Makes the service cannot name are not offered.
    void makesOffered()
    {
        std::list<QString> ids;
        CServiceManager::GetInstance()->VehicleGetCarLogoIdList(ids);
        // Counts the ids for which the service returns a name; the dialog must offer exactly that
        // many rows.
        int named = 0;
        for (const QString& id : ids) {
            QString name;
            named += CServiceManager::GetInstance()->VehicleGetCarLogoName(id, name) == 0 ? 1 : 0;
        }
        // The test of the limit checks rows 0 to 8, so it needs at least nine makes to choose
        // from.
        QVERIFY(named > 9);
        VehicleCarLogoDlg dlg;
        QCOMPARE(dlg.BrandModel()->rowCount(), named);
        // At least one id must lack a name, or the row count above would prove nothing about
        // leaving such ids out.
        QVERIFY(named < int(ids.size()));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Select a Vehicle Make"));
    }

    void eightAndTheNinth()
    {
        VehicleCarLogo logo;
        QStringList chosen;
        inDialog(logo, [&](VehicleCarLogoDlg* pDlg) {
            test_notices::Notices notices;
            for (int row = 0; row < 8; ++row) {
                check(pDlg->BrandModel(), row);
                chosen << idAt(pDlg->BrandModel(), row);
            }
            // Eight ids joined by commas hold seven commas.
            QCOMPARE(pDlg->Brand().count(','), 7);
            QCOMPARE(pDlg->SelectModel()->rowCount(), 8);
            // Row 8 is the ninth make. It must bring one notice, go back to unchecked, and leave
            // both the checked list and the right-hand tree at eight.
            check(pDlg->BrandModel(), 8);
            QCOMPARE(notices.Texts(), QStringList{QStringLiteral("Up to 8 items are allowed.")});
            QCOMPARE(pDlg->CheckedList().size(), 8);
            QVERIFY(!TreeModel::ItemOf(pDlg->BrandModel()->index(8, 0))->IsChecked());
            QCOMPARE(pDlg->SelectModel()->rowCount(), 8);
            pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        // Both sides are sorted, so the test does not depend on the order in which the widget
        // joins the ids.
        chosen.sort();
        QCOMPARE(sortedIds(logo.GetBrand()), chosen);
        QString out;
        logo.GetBrand(out);
        QCOMPARE(out, logo.GetBrand());
    }

    // Cancel keeps the text; the next opening shows the last OK's makes.
    void cancelAndReopen()
    {
        VehicleCarLogo logo;
        QString first;
        inDialog(logo, [&](VehicleCarLogoDlg* pDlg) {
            check(pDlg->BrandModel(), 0);
            check(pDlg->BrandModel(), 2);
            // Taken before OK, so that the widget's text can be compared with what the dialog
            // itself showed.
            first = pDlg->Brand();
            pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        QCOMPARE(logo.GetBrand(), first);
        QCOMPARE(logo.GetBrand().count(','), 1);
        inDialog(logo, [&](VehicleCarLogoDlg* pDlg) {
            // One make is added and one removed, so Cancel has to undo a change in each direction.
            check(pDlg->BrandModel(), 5);
            check(pDlg->BrandModel(), 0, false);
            pDlg->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        });
        QCOMPARE(logo.GetBrand(), first);
        inDialog(logo, [&](VehicleCarLogoDlg* pDlg) {
            // Compared as sets, because reopening may list the same makes in another order.
            QCOMPARE(sortedIds(pDlg->Brand()), sortedIds(first));
            QVERIFY(TreeModel::ItemOf(pDlg->BrandModel()->index(0, 0))->IsChecked());
            QVERIFY(!TreeModel::ItemOf(pDlg->BrandModel()->index(5, 0))->IsChecked());
            // OK with nothing checked empties the text.
            pDlg->BrandModel()->UncheckAll();
            pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        QVERIFY(logo.GetBrand().isEmpty());
    }

    // "All" forgets confirmed makes; the next opening shows none checked.
    void allForgets()
    {
        VehicleCarLogo logo;
        inDialog(logo, [&](VehicleCarLogoDlg* pDlg) {
            check(pDlg->BrandModel(), 1);
            pDlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        QVERIFY(!logo.GetBrand().isEmpty());
        logo.AllButton()->click();
        QVERIFY(logo.GetBrand().isEmpty());
        // Neither button is pressed here; the guard in inDialog rejects the dialog once the checks
        // are done.
        inDialog(logo, [&](VehicleCarLogoDlg* pDlg) {
            QVERIFY(pDlg->Brand().isEmpty());
            QCOMPARE(pDlg->SelectModel()->rowCount(), 0);
        });
        // Reset() is tried on a text that was set from outside and not confirmed in the dialog.
        logo.OnSetBrand("4,5");
        logo.Reset();
        QVERIFY(logo.GetBrand().isEmpty());
    }

    void dropChosen()
    {
        VehicleCarLogoDlg dlg;
        dlg.show();
        check(dlg.BrandModel(), 0);
        check(dlg.BrandModel(), 1);
        check(dlg.BrandModel(), 2);
        // The middle one of three is kept, so the makes to drop lie on both sides of it.
        const QString kept = idAt(dlg.BrandModel(), 1);
        // Nothing checked on the right: nothing changes.
        dlg.slotBtnDelClicked();
        QCOMPARE(dlg.CheckedList().size(), 3);
        for (int row = 0; row < dlg.SelectModel()->rowCount(); ++row) {
            // Found by id, because the right-hand tree need not list the makes in the order in
            // which they were checked.
            if (idAt(dlg.SelectModel(), row) != kept)
                check(dlg.SelectModel(), row);
        }
        dlg.slotBtnDelClicked();
        // The checked list, the id text and the right-hand tree must agree after each removal.
        QCOMPARE(dlg.CheckedList(), QStringList{kept});
        QCOMPARE(dlg.Brand(), kept);
        QCOMPARE(dlg.SelectModel()->rowCount(), 1);
        // Dropping the last make must leave all three empty.
        check(dlg.SelectModel(), 0);
        dlg.slotBtnDelClicked();
        QVERIFY(dlg.CheckedList().isEmpty() && dlg.Brand().isEmpty());
        QCOMPARE(dlg.SelectModel()->rowCount(), 0);
    }

    void filter()
    {
        VehicleCarLogoDlg dlg;
        dlg.show();
        const int all = dlg.BrandModel()->rowCount();
        check(dlg.BrandModel(), 0);
        // A filter that matches nothing empties the left tree only. The make checked before must
        // stay chosen, although its row is gone from view.
        dlg.on_Filter(QStringLiteral("no make is called this"));
        QCOMPARE(dlg.BrandModel()->rowCount(), 0);
        QCOMPARE(dlg.SelectModel()->rowCount(), 1);
        QCOMPARE(dlg.CheckedList().size(), 1);
        // Showing the dialog again must drop the filter, so the row count returns to the full
        // number.
        dlg.hide();
        dlg.show();
        QCOMPARE(dlg.BrandModel()->rowCount(), all);
    }

private:
    demo_service::Fixture m_fixture;
};

QTEST_MAIN(tst_VehicleCarLogo)
#include "tst_vehicle_carlogo.moc"
