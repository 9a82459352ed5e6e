// The main organisation's registry of goats on every engine, as the menu and
// the goat forms open it: its columns and its six orders, a goat without a
// sire first in the sire's order, a birth day 0 left blank, a pick that hands
// the chosen goat back; and the goat's view, which only shows: every other
// request refused with the platform's "Invalid Request", nothing written.

#include "koze/ereports/ereportprocedures.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/tables/OVCEGOO.h"

#include "families/flock/tests/registry/flockregisterfixture.h"
#include "platform/core/daynumber.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/tests/support/windowdriver.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace koze;

using Traits = flockregistrytest::RegistryTraitsOf<kozetest::ProgramTraits, &ereports::registerRegistryGoats>;

// Seeds the four goats the tests below share. Their values are picked so that the five orders
// whose rows are checked each list the keys 10 to 13 in a different sequence; a goat added or
// changed here shifts the expected lists, the entries' targets and the row count of 4.
class KozeRegistryGoats : public flockregistrytest::RegisterFixture<Traits>
{
protected:
    void SetUp() override
    {
        RegisterFixture::SetUp();
        // A skip or a fatal failure in the base returns only from the base's own SetUp, so it is
        // tested here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        const struct
        {
            // A sire or dam of 0 means the goat has none: goat 11 has no sire and goat 12 no dam.
            qint32 key, sire, dam;
            const char *tattoo, *number;
            // A day number, not a date text; goat 11's 0 is the case of an unknown birth day.
            qint32 born;
        } goats[] = {{10, 5, 7, "A120", "900", core::dayNumber(2021, 3, 4)},
                     {11, 0, 8, "B7", "120", 0},
                     {12, 9, 0, "312", "77", core::dayNumber(2022, 1, 2)},
                     {13, 3, 6, "C99", "5", core::dayNumber(2020, 5, 6)}};
        // A failed insert leaves SetUp with a fatal failure, and the test body is then not run
        // over a partly filled table.
        for (const auto &g : goats)
            ASSERT_TRUE(datatest::insertRow<OVCEGOO>(*session, [&](OVCEGOO &o) {
                o.GRLO = g.key;
                o.OTAC = g.sire;
                o.MAJKA = g.dam;
                o.TETOVIR = QString::fromLatin1(g.tattoo);
                o.ID_BROJ = QString::fromLatin1(g.number);
                // The ear tag is derived from the number, so goat 10 with "900" gets "RS900".
                o.USNAMARKICA = u"RS"_s + QString::fromLatin1(g.number);
                o.DATUMRODJENJA = g.born;
                o.RASANAZIV = u"Sanska"_s;
            }));
    }

    // One column's texts, top to bottom.
    static QStringList column(const ui::ListWindow &w, int c)
    {
        QStringList out;
        // Reads the texts from the list's rows rather than from the painted table. They are
        // trimmed, so padding around a value does not count as a difference.
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->row(i)->texts.value(c).trimmed();
        return out;
    }
};

TEST_P(KozeRegistryGoats, TheListShowsTheRegistryInSixOrdersAndHandsTheChosenGoatBack)
{
    // The checks run in the callback while the window is open. The selection has to stay the last
    // step, because it ends the call with Completed.
    EXPECT_EQ(callWindow<ui::ListWindow>(u"BrowseOvceGOO"_s, RequestCode::Select, [&](ui::ListWindow &w) {
                  EXPECT_EQ(w.window()->windowTitle(), u"KOZE- MATIČNI PODACI GOO"_s);
                  EXPECT_EQ(uitest::listHeadings(w), (QStringList{u"grlo"_s, u"Usna Markica"_s, u"ID broj"_s, u"Tetovir"_s, u"DEO"_s,
                                                      u"GME HB"_s, u"Rasa Naziv"_s, u"Rasa"_s, u"Datum Rodjenja"_s,
                                                      u"pol"_s, u"Registar Broj"_s, u"otac"_s, u"majka"_s}));
                  QStringList tabs;
                  for (int i = 0; i < w.tabs()->count(); ++i)
                      tabs << w.tabs()->tabText(i);
                  EXPECT_EQ(tabs, (QStringList{u"&1) grlo"_s, u"&2) ID broj"_s, u"&3) Tetovir"_s, u"&4) GME HB"_s,
                                               u"&5) otac"_s, u"&6) majka"_s}));
                  // The list opens in the order of its first tab. Column 0 holds the key, which is
                  // also how the goats are told apart in the other orders.
                  EXPECT_EQ(column(w, 0), (QStringList{u"10"_s, u"11"_s, u"12"_s, u"13"_s}));
                  EXPECT_EQ(column(w, 8), (QStringList{u"04/03/2021"_s, QString(), u"02/01/2022"_s, u"06/05/2020"_s}))
                      << "a birth day 0 is blank";
                  // Numbers and tattoos sort as text: "120", "5", "77", "900" gives 11, 13, 12,
                  // 10, and "312", "A120", "B7", "C99" gives 12, 10, 11, 13. Sires 0, 3, 5, 9 give
                  // 11, 13, 10, 12, and dams 0, 6, 7, 8 give 12, 13, 10, 11.
                  const struct
                  {
                      // Counted from 0, so 1 is the tab labelled "&2) ID broj".
                      int tab;
                      QStringList keys;
                  } orders[] = {{1, {u"11"_s, u"13"_s, u"12"_s, u"10"_s}},
                                {2, {u"12"_s, u"10"_s, u"11"_s, u"13"_s}},
                                {4, {u"11"_s, u"13"_s, u"10"_s, u"12"_s}},
                                {5, {u"12"_s, u"13"_s, u"10"_s, u"11"_s}}};
                  for (const auto &o : orders) {
                      SCOPED_TRACE(o.tab);
                      w.tabs()->setCurrentIndex(o.tab);
                      // Delivers the events the change of tab has queued before the rows are read.
                      QApplication::processEvents();
                      EXPECT_EQ(column(w, 0), o.keys);
                  }
                  // "&VIDI PODATKE O GRLU" stands for the list's own View, and keeps its letter.
                  ASSERT_NE(w.window()->findChild<QPushButton *>(u"view-animal"_s), nullptr);
                  EXPECT_EQ(w.window()->findChild<QPushButton *>(u"view-animal"_s)->text(), u"&VIDI PODATKE O GRLU"_s);
                  EXPECT_FALSE(w.button(u"view"_s)->isVisibleTo(w.widget()));
                  for (const char *b : {"insert", "change", "delete", "query", "select", "close"})
                      EXPECT_TRUE(w.button(QString::fromLatin1(b))->isVisibleTo(w.widget())) << b;
                  // The loop ends in the dam's order, where the last row is goat 11; back in the
                  // key's order the last row is 13, the goat expected after the pick.
                  w.tabs()->setCurrentIndex(0);
                  QApplication::processEvents();
                  w.list()->last();
                  w.selectCurrent();
              }),
              ResponseCode::Completed);
    // The pick comes back through the record shared with the windows, so it can be read once the
    // list has closed.
    EXPECT_EQ(windows->record<OVCEGOO>().GRLO, 13);
}

// The ID number's and the tattoo's entries find the first goat at or after
// the text typed and keep every goat listed.
TEST_P(KozeRegistryGoats, TheIdNumbersAndTattoosEntriesMoveToTheGoatAndKeepTheList)
{
    callWindow<ui::ListWindow>(u"BrowseOvceGOO"_s, RequestCode::None, [&](ui::ListWindow &w) {
        const struct
        {
            // In the number's order "7" and "6" both stop at "77", since "5" sorts before either.
            // In the tattoo's order "B" stops at "B7", and "A2" passes "A120", because 1 sorts
            // before 2, and stops at "B7" too.
            int tab;
            const char *typed;
            qint32 key;
        } typed[] = {{1, "7", 12}, {1, "6", 12}, {2, "B", 11}, {2, "A2", 11}};
        for (const auto &t : typed) {
            SCOPED_TRACE(t.typed);
            w.tabs()->setCurrentIndex(t.tab);
            QApplication::processEvents();
            w.list()->locate(QString::fromLatin1(t.typed));
            const ui::ListRow *row = w.list()->current();
            // Leaves the callback at once when no row is current, so the null pointer is not
            // followed below.
            ASSERT_TRUE(row);
            EXPECT_EQ(w.list()->view().value(row->values(), 0, OVCEGOO::Field::GRLO).toInt(), t.key);
            // A count still at 4 shows that the entry moved the selection and did not filter the
            // list.
            EXPECT_EQ(w.list()->rowCount(), 4);
        }
    });
}

TEST_P(KozeRegistryGoats, TheGoatsViewOnlyShowsAndRefusesEveryOtherRequest)
{
    const struct
    {
        RequestCode request;
        QString told;
    } refused[] = {{RequestCode::Insert, u"This form cannot be used to insert a record"_s},
                   {RequestCode::Change, u"This form cannot be used to update a record"_s},
                   {RequestCode::Delete, u"This form cannot be used to delete a record"_s}};
    for (const auto &r : refused) {
        SCOPED_TRACE(r.told.toStdString());
        answerMessages();
        // Names an existing goat before each request, so a refusal cannot come from a missing
        // record.
        windows->record<OVCEGOO>().GRLO = 12;
        // Set only if the callback runs, that is, if a form was really opened.
        bool opened = false;
        EXPECT_NE(callWindow<ui::FormWindow>(u"VidiOvcuGOO"_s, r.request, [&](ui::FormWindow &) { opened = true; }),
                  ResponseCode::Completed);
        EXPECT_FALSE(opened);
        // The whole list is compared, so a second message fails the test just as a missing one
        // does.
        EXPECT_EQ(shownMessages(), QStringList{r.told});
    }
    // Read back after the three refusals: a row added or lost, or a changed tattoo, would show
    // here.
    EXPECT_EQ(rows(u"SELECT GRLO, TETOVIR FROM {OVCEGOO} ORDER BY GRLO"_s),
              (QStringList{u"10|A120"_s, u"11|B7"_s, u"12|312"_s, u"13|C99"_s}));

    windows->record<OVCEGOO>().GRLO = 12;
    // Filled while the form is open and compared after it has closed.
    QString tattoo, title, way;
    int shown = 0, readOnly = 0;
    EXPECT_EQ(callWindow<ui::FormWindow>(u"VidiOvcuGOO"_s, RequestCode::View, [&](ui::FormWindow &form) {
                  title = form.window()->windowTitle();
                  // Only the key 12 was set beforehand, so the tattoo "312" shows that the form
                  // fetched the rest of the record.
                  tattoo = form.record<OVCEGOO>().TETOVIR;
                  // A field without a control on the form gives null and is not counted; the
                  // comparison with fieldCount below then fails.
                  for (int f = 0; f < OVCEGOO::def().fieldCount; ++f)
                      if (const ui::FormField *field = form.field(f)) {
                          ++shown;
                          readOnly += field->isReadOnly() ? 1 : 0;
                      }
                  way = form.cancelButton()->text();
                  // Closes the form by its own button, which gives the Cancelled expected from the
                  // call.
                  form.cancelButton()->click();
              }),
              ResponseCode::Cancelled);
    EXPECT_EQ(title, u"View Record"_s);
    EXPECT_EQ(tattoo, u"312"_s);
    EXPECT_EQ(shown, OVCEGOO::def().fieldCount) << "every field of the registry's goat is shown";
    EXPECT_EQ(readOnly, shown);
    EXPECT_EQ(way, u"&IZLAZ"_s);
}

// Runs each test of the suite once for every engine HB_ENGINES names.
INSTANTIATE_TEST_SUITE_P(Engines, KozeRegistryGoats, HB_ENGINES);

} // namespace
