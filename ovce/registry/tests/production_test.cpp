// A sheep's production records on every engine: the list holds the rows of
// the sheep it was opened for, by year and shearing date; a new row is that
// sheep's; a second row of one year and date is refused and the form stays
// open; the register's button opens the list for its highlighted sheep.


#include "registerfixture.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/Ovce.h"

#include "platform/core/daynumber.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace ovce;

// Four tests share this fixture. SetUp stores two sheep and their four production rows,
// withRecords opens the records list for one sheep by way of the session's buffer, insertRow
// drives the form from inside that open list, and shown turns the list's rows into short strings
// the tests compare. The database is queried directly only where the list can't prove what was
// stored.
class OvceProduction : public ovce_registry_test::RegisterTest
{
protected:
    void SetUp() override
    {
        RegisterFixture::SetUp();
        // A fatal failure or skip in the base SetUp returns only from that function, so it is
        // checked here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (auto [acs, tattoo] : {std::pair{"RS1", "T1"}, std::pair{"RS2", "T2"}})
            ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
                o.ACS = QString::fromLatin1(acs);
                o.TETOVIR = QString::fromLatin1(tattoo);
            }));
        // RS1 was shorn twice in 2023, RS2 once.
        for (auto [acs, year, day, wool] : {std::tuple{"RS1", 2023, 20, 4.5}, std::tuple{"RS1", 2023, 5, 3.25},
                                            std::tuple{"RS1", 2022, 9, 4.0}, std::tuple{"RS2", 2023, 5, 9.0}})
            ASSERT_TRUE(datatest::insertRow<OPROIZ>(*session, [&](OPROIZ &p) {
                // Rows go in out of order: for RS1, 20 June 2023, then 5 June 2023, then 9 June
                // 2022. Insertion order therefore can't pass for sorting. RS1 and RS2 both have 5
                // June 2023, so a year and date may repeat across different sheep.
                p.ACS = QString::fromLatin1(acs);
                p.GODINA = qint16(year);
                p.DATUM = core::dayNumber(year, 6, day);
                p.SVEGA = wool;
            }));
    }

    // Opens the records of the sheep `acs` as a caller with that sheep in its buffer.
    void withRecords(const QString &acs, const std::function<void(ui::ListWindow &)> &act)
    {
        // Must precede the call: the buffer is the only place where the list is told its sheep.
        windows->record<Ovce>().ACS = acs;
        // Without this flag, a window that never opened would skip every expectation in `act` and
        // the test would still pass.
        bool opened = false;
        callWindow<ui::ListWindow>(u"BrowseOPROIZ"_s, RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            act(w);
        });
        EXPECT_TRUE(opened);
    }

    // Inserts through the form: year, shearing date, wool in all; whether the form ended.
    static bool insertRow(ui::ListWindow &list, const QString &year, const QString &date, const QString &wool,
                          bool *stayedOpen = nullptr)
    {
        // Stays false if the form never opens, so a caller expecting success fails.
        bool ended = false;
        uitest::callAndAct<ui::FormWindow>(
            u"UpdateOPROIZ"_s,
            [&](ui::FormWindow &form) {
                form.field(OPROIZ::Field::GODINA)->typeText(year);
                form.field(OPROIZ::Field::GODINA)->accept();
                form.field(OPROIZ::Field::DATUM)->typeText(date);
                form.field(OPROIZ::Field::DATUM)->accept();
                form.field(OPROIZ::Field::SVEGA)->typeText(wool);
                form.field(OPROIZ::Field::SVEGA)->accept();
                ended = form.pressOk();
                if (!ended) {
                    // Read before the cancel below, which would close the form and hide whether
                    // the refusal had kept it open. Callers that expect success pass no pointer.
                    if (stayedOpen)
                        *stayedOpen = form.isOpen();
                    form.pressCancel();
                }
            },
            [&] {
                list.button(u"insert"_s)->click();
                return ResponseCode::None;
            });
        return ended;
    }

    // One string for each row, in list order, from texts 0, 1 and 4: year, shearing date and wool
    // in all, as in "2022 09/06/22 4.00". Moving a column in the list changes what index 4 reads.
    static QStringList shown(const ui::ListWindow &w)
    {
        QStringList out;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->row(i)->texts.value(0) + u' ' + w.list()->row(i)->texts.value(1) + u' '
                       + w.list()->row(i)->texts.value(4);
        return out;
    }

};

TEST_P(OvceProduction, ListHoldsTheSheepsRowsByYearAndDate)
{
    withRecords(u"RS1"_s, [&](ui::ListWindow &w) {
        EXPECT_EQ(w.widget()->windowTitle(), u"PROIZVODNJA VUNE I MLEKA"_s);
        EXPECT_EQ(shown(w), (QStringList{u"2022 09/06/22 4.00"_s, u"2023 05/06/23 3.25"_s, u"2023 20/06/23 4.50"_s}));
        // The columns under their groups.
        QStringList groups;
        // Thirteen columns are expected in this order: two without a group, six for wool, four for
        // milk and a last one without a group.
        for (const ui::ListColumn &c : w.declaration().columns)
            groups << c.group;
        EXPECT_EQ(groups, (QStringList{QString(), QString(), u"VUNE"_s, u"VUNE"_s, u"VUNE"_s, u"VUNE"_s, u"VUNE"_s,
                                       u"VUNE"_s, u"MLEKA"_s, u"MLEKA"_s, u"MLEKA"_s, u"MLEKA"_s, QString()}));
    });
}

TEST_P(OvceProduction, NewRowIsTheSheepsAndOneYearAndDateIsRefusedTwice)
{
    withRecords(u"RS2"_s, [&](ui::ListWindow &w) {
        EXPECT_TRUE(insertRow(w, u"2024"_s, u"01/06/24"_s, u"7.5"_s));
        bool stayedOpen = false;
        // Same year and date as the row SetUp gave RS2; only the wool differs, 1 against 9.0.
        EXPECT_FALSE(insertRow(w, u"2023"_s, u"05/06/23"_s, u"1"_s, &stayedOpen));
        EXPECT_TRUE(stayedOpen);
        // Lets pending events run before the list's rows are read.
        QApplication::processEvents();
        EXPECT_EQ(shown(w), (QStringList{u"2023 05/06/23 9.00"_s, u"2024 01/06/24 7.50"_s}));
    });
    // The form was never given an identifier, so RS2 here shows that the new row took it from the
    // sheep the list was opened for.
    EXPECT_EQ(rows(u"SELECT ACS, GODINA, SVEGA FROM {OPROIZ} WHERE GODINA = 2024"_s),
              QStringList{u"RS2|2024|7.5"_s});
    // Four rows from SetUp and the one accepted; the refused row added nothing.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {OPROIZ}"_s), QStringList{u"5"_s});
}

TEST_P(OvceProduction, SheepWithoutRowsShowsAnEmptyList)
{
    ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [](Ovce &o) { o.ACS = u"RS3"_s; }));
    withRecords(u"RS3"_s, [&](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->rowCount(), 0);
        // Wool left empty doesn't block the insert, and the list shows it as 0.00.
        EXPECT_TRUE(insertRow(w, u"2024"_s, u"02/06/24"_s, u""_s));
        QApplication::processEvents();
        EXPECT_EQ(shown(w), QStringList{u"2024 02/06/24 0.00"_s});
    });
}

TEST_P(OvceProduction, RegisterOpensTheRecordsOfItsHighlightedSheep)
{
    // Filled only inside the inner window. If either window fails to open it stays empty and the
    // last comparison fails.
    QStringList seen;
    callWindow<ui::ListWindow>(u"BrowseOvce"_s, RequestCode::None, [&](ui::ListWindow &register_) {
        // The test itself never writes an identifier to the buffer here, unlike withRecords; the
        // highlight alone selects the sheep. RS2 has a single row, so RS1's three would show at
        // once if the wrong sheep were used.
        register_.list()->last();   // T2: RS2
        QApplication::processEvents();
        uitest::callAndAct<ui::ListWindow>(
            u"BrowseOPROIZ"_s, [&](ui::ListWindow &records) { seen = shown(records); },
            [&] {
                register_.button(u"BrowseOPROIZ"_s)->click();
                return ResponseCode::None;
            });
    });
    EXPECT_EQ(seen, QStringList{u"2023 05/06/23 9.00"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceProduction, HB_ENGINES);

} // namespace
