#pragma once
// A code-list test's world: a Krave session on a fresh SQLite database with a
// few rows in every code list, the process-wide managers, a frame whose MDI
// area holds lists started from the menu, the code-list procedures and stubs
// of the procedures other parts own (recorded when called), and every message
// answered and recorded.

#include "kravetestsupport.h"
#include "krave_dict/dictionary.h"

#include "families/cattle/tests/codelists/cattlecodelistworld.h"

#include "platform/data/session.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "tools/testmain/qstringprinter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>


namespace codelists_test {

// Krave's dictionary and name for the code-list tests' world.
struct KraveCodeLists
{
    static const data::Dictionary &dictionary() { return krave::dictionary(); }
    static constexpr const char *name = "Krave";
};

class CodeListFixture : public cattletest::CodeListWorld<KraveCodeLists>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts a list from the menu (in the MDI area); the list window.
    ui::ListWindow *startList(const QString &name);
    // Calls a procedure with a request as another window does, runs `act` on
    // its window once it is open (a list or a form) and closes it (Cancel,
    // Close) if `act` left it open. The procedure's response.
    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request,
                                const std::function<void(ui::WindowController &)> &act = {});
    // Arranges that the next window `name` opened modally (a picker, a form
    // called from a list) is handed to `act` once open, then closed if still open.
    void whenOpen(const QString &name, std::function<void(ui::WindowController &)> act);
    // Clicks a list's button by object name (asserting it is there and enabled).
    static void click(ui::ListWindow *list, const QString &button);
    // Positions a list at the row whose first column shows `text`.
    static bool moveTo(ui::ListWindow *list, const QString &text, int column = 0);

    // Column texts of a list, and the whole grid as text (headers, then rows).
    static QStringList column(const ui::RecordListView &list, int column);
    static QString grid(const ui::ListWindow &list);

    qint64 count(const data::TableDef &table);
    // A value read back through a fresh statement.
    QVariant scalar(const QString &sql, const QVariantMap &values = {});

    // Rows written straight through the table managers: the code lists' own,
    // and the herd on `session` (owners, animals, events, lactations).
    void addOrganisation(int code, const QString &name, int centralId);
    void addPlace(const QString &code, const QString &name, int organisation, int district);
    kravetest::Herd herd;
    // An animal's place, breed and tattoo; an event row `recid` and any other
    // row kept at an owner in a place.
    static kravetest::Herd::More<krave::GRLA> at(const QString &place, const QString &breed,
                                                 const QString &tattoo = QString());
    static kravetest::Herd::More<krave::Promene> recordAt(const QString &recid, const QString &owner,
                                                          const QString &place);
    template<class Row> static kravetest::Herd::More<Row> keptAt(const QString &owner, const QString &place)
    {
        return [owner, place](Row &r) {
            r.SH_VLASNIKA = owner;
            r.SH_MESTA = place;
        };
    }
};

} // namespace codelists_test
