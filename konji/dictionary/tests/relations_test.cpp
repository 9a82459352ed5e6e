// The relation rules and the places' lookups on each engine: a horse that any
// of its records names is kept, its rows as a mare or a sire elsewhere are no
// obstacle; an owner's new code carried into his invoices and postings but
// refused while he has horses or show records; origin records kept while a
// horse names them as a parent; head tables kept while they have lines, the
// lines free to go; and a place's regional organisation and district looked up.

#include "rudivenginetest.h"

#include "rudiv_dict/tables/Fakture.h"
#include "rudiv_dict/tables/FNalog.h"
#include "rudiv_dict/tables/FOTO.h"
#include "rudiv_dict/tables/FPromene.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/KONJIAlias.h"
#include "rudiv_dict/tables/MERE.h"
#include "rudiv_dict/tables/Asist.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/OCENE.h"
#include "rudiv_dict/tables/POREKLO.h"
#include "rudiv_dict/tables/POREKLOAlias.h"
#include "rudiv_dict/tables/PRIPUST.h"
#include "rudiv_dict/tables/SMOTRAN.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/StavkeF.h"
#include "rudiv_dict/tables/Trezor.h"
#include "rudiv_dict/tables/Usluge.h"
#include "rudiv_dict/tables/VLAPROM.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "rudiv_dict/tables/ZDREB.h"
#include "rudiv_dict/tables/ZDREBLJ.h"

#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"

#include <functional>

using data::Result;
using namespace Qt::StringLiterals;

namespace {

// Checks the rules that tie Rudiv's tables together by acting on stored rows, once for each engine
// in HB_ENGINES. The tests insert linked rows, bring the head row into its table's buffer, change
// a field of session->record if need be, and call update() or remove() on session->relations; the
// result code and a count of stored rows then tell whether the rule held. The session keeps one
// buffer per record type and the relation calls work on whatever it holds, so a row has to be
// fetched before it is changed or removed. Relations are opened before their first use.
class RudivRelations : public rudivtest::EngineTest
{
protected:
    // Owner, dam and sire default to null strings, for horses that need no links. The owner is
    // given by code and the parents by name, not by microchip: dam and sire go into MAJKA_IME and
    // OTAC_IME, which the origin records' IME_GRLA is matched with. Chip CIP1 gives a horse named
    // "Konj CIP1".
    void addHorse(const QString &chip, const QString &owner = QString(), const QString &dam = QString(),
                  const QString &sire = QString())
    {
        datatest::insertRow<rudiv::KONJI>(*session, [&](rudiv::KONJI &k) {
            k.MIKROCIP = chip;
            k.IME_GRLA = u"Konj "_s + chip;
            k.SH_VLASNIKA = owner;
            k.MAJKA_IME = dam;
            k.OTAC_IME = sire;
        });
    }

    // The code has to fit the four characters of SH_VLASNIKA in the owners' table, as 0001 and
    // 0011 do.
    void addOwner(const QString &code) { datatest::addOwner<rudiv::VLASNICI>(*session, code); }

    // Fetches one row by a single key value and leaves it in session->record<Record>(), ready for
    // update() or remove(). The buffer is cleared first so that nothing of the previous row takes
    // part in the search. Returns false when the fetch fails, while a value the field does not
    // accept is reported by the EXPECT. Rows found by several fields, such as invoice lines and
    // postings, are fetched by hand in their test.
    template<class Record>
    bool read(int key, int field, const QVariant &value)
    {
        data::TableAccess &a = session->access<Record>();
        a.clearBuffer();
        EXPECT_TRUE(a.setSqlValue(field, value));
        return bool(a.fetch(key));
    }

    bool readHorse(const QString &chip)
    {
        return read<rudiv::KONJI>(rudiv::KONJI::Key::PK_MIKROCIP, rudiv::KONJI::Field::MIKROCIP, chip);
    }

    bool readOwner(const QString &code)
    {
        return read<rudiv::VLASNICI>(rudiv::VLASNICI::Key::PO_SHVLASNIKA, rudiv::VLASNICI::Field::SH_VLASNIKA, code);
    }
};

// A row that names horse `chip`.
struct HorseRow
{
    const char *what;
    const char *table;       // as the refusal names it; nullptr: no obstacle
    // Inserts the row for the given chip; it is handed the session because the lambdas in the list
    // capture nothing.
    std::function<void(data::Session &, const QString &chip)> add;
};

// Runs one scenario per entry of a list. A fresh horse gets a single row that names it, then its
// removal is tried. Where the entry names a table, both the removal and a change of microchip must
// be refused; where it holds nullptr, the horse must go, and the second half is skipped because
// there is no horse left to change.
TEST_P(RudivRelations, HorseThatItsRecordsNameIsKept)
{
    // The first seven entries block the horse and the last two do not. PRIPUST and ZDREBLJ appear
    // on both sides, since the column decides: a chip in MIKROCIP of a mating or MAJKA_CIP of a
    // foaling is an obstacle, one in CIP_KOBILA or OTAC_CIP is not.
    const QList<HorseRow> rows{
        {"earlier owner", "VLAPROM",
         [](data::Session &s, const QString &c) {
             datatest::insertRow<rudiv::VLAPROM>(s, [&](rudiv::VLAPROM &v) { v.MIKROCIP = c; v.DATUM = 80000; });
         }},
        {"conformation grades", "OCENE",
         [](data::Session &s, const QString &c) {
             datatest::insertRow<rudiv::OCENE>(s, [&](rudiv::OCENE &o) { o.MIKROCIP = c; o.GODINA = 2024; });
         }},
        {"body measures", "MERE",
         [](data::Session &s, const QString &c) {
             datatest::insertRow<rudiv::MERE>(s, [&](rudiv::MERE &m) { m.MIKROCIP = c; m.GODINA = 2024; });
         }},
        {"photographs", "FOTO",
         [](data::Session &s, const QString &c) {
             datatest::insertRow<rudiv::FOTO>(s, [&](rudiv::FOTO &f) { f.MIKROCIP = c; });
         }},
        {"mating as the stallion", "PRIPUST",
         [](data::Session &s, const QString &c) {
             datatest::insertRow<rudiv::PRIPUST>(s, [&](rudiv::PRIPUST &p) { p.MIKROCIP = c; p.REC_NO = u"1"_s; });
         }},
        {"foaling as the dam", "ZDREBLJ",
         [](data::Session &s, const QString &c) {
             datatest::insertRow<rudiv::ZDREBLJ>(s, [&](rudiv::ZDREBLJ &z) { z.MAJKA_CIP = c; z.RECNO = u"1"_s; });
         }},
        {"foaling register row as the dam", "ZDREB",
         [](data::Session &s, const QString &c) {
             datatest::insertRow<rudiv::ZDREB>(s, [&](rudiv::ZDREB &z) { z.MAJKA_CIP = c; z.REC_NO = u"1"_s; });
         }},
        {"mating as the mare", nullptr,
         [](data::Session &s, const QString &c) {
             // The horse under test stands only in CIP_KOBILA; MIKROCIP gets a chip that belongs
             // to no horse of the test. Putting the tested chip there would turn this into the
             // stallion's case, which is refused.
             datatest::insertRow<rudiv::PRIPUST>(s, [&](rudiv::PRIPUST &p) {
                 p.MIKROCIP = u"PASTUV"_s;
                 p.CIP_KOBILA = c;
                 p.REC_NO = c;
             });
         }},
        {"foaling as the sire", nullptr,
         [](data::Session &s, const QString &c) {
             // Here the tested chip is only the sire's. RECNO takes the chip as well, so this row
             // differs from the other foaling of dam KOBILA, which is added after the loop with
             // RECNO "S".
             datatest::insertRow<rudiv::ZDREBLJ>(s, [&](rudiv::ZDREBLJ &z) {
                 z.MAJKA_CIP = u"KOBILA"_s;
                 z.OTAC_CIP = c;
                 z.RECNO = c;
             });
         }},
    };
    ASSERT_TRUE(session->relations<rudiv::KONJI>().open());
    int n = 1;
    for (const HorseRow &row : rows) {
        SCOPED_TRACE(row.what);
        // The chips run from CIP1 to CIP9, one per entry, so a refusal can come only from the row
        // just added and not from those of earlier entries.
        const QString chip = u"CIP"_s + QString::number(n++);
        addHorse(chip);
        row.add(*session, chip);
        // Fetched after the linked row is in, so that KONJI's buffer holds this horse when
        // remove() is called.
        ASSERT_TRUE(readHorse(chip));
        const Result removed = session->relations<rudiv::KONJI>().remove();
        if (!row.table) {
            EXPECT_TRUE(removed) << removed.text().toStdString();
            EXPECT_EQ(count<rudiv::KONJI>(rudiv::KONJI::Field::MIKROCIP, chip), 0);
            continue;
        }
        // ASSERT rather than EXPECT, because the lines below examine the error's message and mean
        // something only for a refusal. The text has to name the table holding the row, VLAPROM
        // for the first entry.
        ASSERT_EQ(removed.code(), data::RelationDeleteRefused);
        EXPECT_EQ(removed.error().message().title, u"Referential Integrity Delete Error"_s);
        EXPECT_TRUE(removed.error().message().text.contains(QLatin1StringView(row.table)))
            << removed.error().message().text.toStdString();
        EXPECT_EQ(count<rudiv::KONJI>(rudiv::KONJI::Field::MIKROCIP, chip), 1);

        // Its microchip stays too: the change is refused and the buffer holds the old chip again.
        ASSERT_TRUE(readHorse(chip));
        // Changes only the buffer; the table would see the new chip through update(). No horse has
        // the chip NOVI, so the refusal comes from the linked row and not from a duplicate key.
        session->record<rudiv::KONJI>().MIKROCIP = u"NOVI"_s;
        const Result changed = session->relations<rudiv::KONJI>().update();
        ASSERT_EQ(changed.code(), data::RelationUpdateRefused);
        EXPECT_EQ(changed.error().message().title, u"Referential Integrity Update Error"_s);
        EXPECT_EQ(session->record<rudiv::KONJI>().MIKROCIP, chip);
        EXPECT_EQ(count<rudiv::KONJI>(rudiv::KONJI::Field::MIKROCIP, u"NOVI"_s), 0);
    }

    // Through the second buffer the sire's foalings keep him.
    ASSERT_TRUE(session->relations<rudiv::KONJIAlias>().open());
    // CIP1 is still stored because its removal was refused in the first round. KONJIAlias is a
    // second buffer over the same SQL table as KONJI, so the horse is found there without being
    // added again.
    session->record<rudiv::KONJIAlias>().MIKROCIP = u"CIP1"_s;
    ASSERT_TRUE(session->access<rudiv::KONJIAlias>().fetch(rudiv::KONJIAlias::Key::PK_MIKROCIP));
    // Added after the horse was fetched, which disturbs nothing: the foaling goes through
    // ZDREBLJ's own buffer. The same kind of row let CIP9 go when it was removed through KONJI, so
    // the two buffers carry different rules.
    datatest::insertRow<rudiv::ZDREBLJ>(*session, [](rudiv::ZDREBLJ &z) {
        z.MAJKA_CIP = u"KOBILA"_s;
        z.OTAC_CIP = u"CIP1"_s;
        z.RECNO = u"S"_s;
    });
    EXPECT_EQ(session->relations<rudiv::KONJIAlias>().remove().code(), data::RelationDeleteRefused);
}

// Two opposite outcomes of the same change. Owner 0001 has only an invoice and a posting, and both
// follow him to 0009. Owners 0011 and 0012 also have an invoice, but a horse or a show record
// besides, and that one row stops the whole change.
TEST_P(RudivRelations, OwnersNewCodeReachesHisInvoicesAndPostingsButNotPastHisHorses)
{
    ASSERT_TRUE(session->relations<rudiv::VLASNICI>().open());
    addOwner(u"0001"_s);
    datatest::insertRow<rudiv::Fakture>(*session, [](rudiv::Fakture &f) { f.BROJ = 1; f.SH_VLASNIKA = u"0001"_s; });
    datatest::insertRow<rudiv::FPromene>(*session, [](rudiv::FPromene &f) {
        f.NALOG = u"N1"_s;
        f.SH_VLASNIKA = u"0001"_s;
        f.RECNO = u"1"_s;
    });
    ASSERT_TRUE(readOwner(u"0001"_s));
    session->record<rudiv::VLASNICI>().SH_VLASNIKA = u"0009"_s;
    // One call has to write three tables: the owner, invoice 1 and posting N1. The counts below
    // look for 0009 in the stored invoices and postings, one row each. The link follows a new code
    // but blocks a removal, as the last check on this owner shows.
    const Result changed = session->relations<rudiv::VLASNICI>().update();
    ASSERT_TRUE(changed) << changed.text().toStdString();
    EXPECT_EQ(count<rudiv::Fakture>(rudiv::Fakture::Field::SH_VLASNIKA, u"0009"_s), 1);
    EXPECT_EQ(count<rudiv::FPromene>(rudiv::FPromene::Field::SH_VLASNIKA, u"0009"_s), 1);
    // His invoices keep him on the books.
    ASSERT_TRUE(readOwner(u"0009"_s));
    EXPECT_EQ(session->relations<rudiv::VLASNICI>().remove().code(), data::RelationDeleteRefused);

    // An owner with a horse or a show record keeps his code, and his invoices theirs.
    struct Holding
    {
        const char *what, *table;
        std::function<void(data::Session &, const QString &code)> add;
    };
    const QList<Holding> holdings{
        {"horse", "KONJI", [](data::Session &s, const QString &c) {
             datatest::insertRow<rudiv::KONJI>(s, [&](rudiv::KONJI &k) {
                 k.MIKROCIP = u"K"_s + c;
                 k.SH_VLASNIKA = c;
             });
         }},
        {"show record", "SMOTRAN", [](data::Session &t, const QString &c) {
             datatest::insertRow<rudiv::SMOTRAN>(t, [&](rudiv::SMOTRAN &s) {
                 s.GODINA = 2024;
                 s.OZNAKA = 1;
                 s.SH_VLASNIKA = c;
             });
         }},
    };
    // The number serves twice, as the end of the owner's code and as the invoice number. 11 gives
    // owner 0011 with invoice 11, then 12 gives 0012 with invoice 12, clear of invoice 1 above. It
    // has to keep two digits for the code to stay four characters wide.
    int n = 11;
    for (const Holding &h : holdings) {
        SCOPED_TRACE(h.what);
        const QString code = u"00"_s + QString::number(n);
        addOwner(code);
        datatest::insertRow<rudiv::Fakture>(*session, [&](rudiv::Fakture &f) { f.BROJ = n; f.SH_VLASNIKA = code; });
        ++n;
        h.add(*session, code);
        ASSERT_TRUE(readOwner(code));
        // No owner has the code 0999, so a duplicate key cannot be what stops the update. As each
        // attempt is refused, the code is still free for the next round.
        session->record<rudiv::VLASNICI>().SH_VLASNIKA = u"0999"_s;
        const Result refused = session->relations<rudiv::VLASNICI>().update();
        ASSERT_EQ(refused.code(), data::RelationUpdateRefused);
        EXPECT_TRUE(refused.error().message().text.contains(QLatin1StringView(h.table)))
            << refused.error().message().text.toStdString();
        EXPECT_EQ(session->record<rudiv::VLASNICI>().SH_VLASNIKA, code);
        EXPECT_EQ(count<rudiv::VLASNICI>(rudiv::VLASNICI::Field::SH_VLASNIKA, u"0999"_s), 0);
        // A change that stopped halfway could leave invoice 11 under 0999 while its owner is still
        // 0011. Finding the invoice under the old code rules that out.
        EXPECT_EQ(count<rudiv::Fakture>(rudiv::Fakture::Field::SH_VLASNIKA, code), 1) << "the cascade went back";
        ASSERT_TRUE(readOwner(code));
        EXPECT_EQ(session->relations<rudiv::VLASNICI>().remove().code(), data::RelationDeleteRefused);
    }
}

// The dam's origin record is kept through the first buffer, the sire's
// through the second; a record no horse names as a parent goes.
TEST_P(RudivRelations, OriginRecordOfAParentIsKept)
{
    ASSERT_TRUE(session->relations<rudiv::POREKLO>().open());
    // Each buffer has relations of its own, so both are opened although they stand for one SQL
    // table.
    ASSERT_TRUE(session->relations<rudiv::POREKLOAlias>().open());
    for (const QString &name : {u"Majka"_s, u"Otac"_s, u"Niko"_s})
        datatest::insertRow<rudiv::POREKLO>(*session, [&](rudiv::POREKLO &p) { p.IME_GRLA = name; });
    // Majka and Otac are now named as parents, while no horse names Niko; he is the control that
    // shows an unused record can be removed.
    addHorse(u"CIP1"_s, QString(), u"Majka"_s, u"Otac"_s);

    // Fetches the named record and tries to remove it, returning the result code. The relations
    // and the access passed in must belong to the same record type, because remove() acts on the
    // row that the access has just fetched. The auto parameters let one lambda serve both POREKLO
    // and POREKLOAlias.
    auto remove = [&](auto &relations, auto &access, int key, int field, const QString &name) {
        access.clearBuffer();
        EXPECT_TRUE(access.setSqlValue(field, name));
        EXPECT_TRUE(access.fetch(key));
        return relations.remove().code();
    };
    // The small first letter is deliberate input: the key folds case, so "majka" finds the record
    // stored as "Majka".
    EXPECT_EQ(remove(session->relations<rudiv::POREKLO>(), session->access<rudiv::POREKLO>(),
                     rudiv::POREKLO::Key::PK_IME, rudiv::POREKLO::Field::IME_GRLA, u"majka"_s),
              data::RelationDeleteRefused);
    EXPECT_EQ(remove(session->relations<rudiv::POREKLOAlias>(), session->access<rudiv::POREKLOAlias>(),
                     rudiv::POREKLOAlias::Key::PK_IME, rudiv::POREKLOAlias::Field::IME_GRLA, u"Otac"_s),
              data::RelationDeleteRefused);
    EXPECT_EQ(remove(session->relations<rudiv::POREKLO>(), session->access<rudiv::POREKLO>(),
                     rudiv::POREKLO::Key::PK_IME, rudiv::POREKLO::Field::IME_GRLA, u"Niko"_s),
              data::NoError);
    // Both counts go through POREKLO, although Otac was tried through the second buffer, since the
    // rows lie in one table.
    EXPECT_EQ(count<rudiv::POREKLO>(rudiv::POREKLO::Field::IME_GRLA, u"Majka"_s), 1);
    EXPECT_EQ(count<rudiv::POREKLO>(rudiv::POREKLO::Field::IME_GRLA, u"Otac"_s), 1);
}

// A service with invoice lines and a posting order with postings are kept;
// the line and the posting themselves may go.
TEST_P(RudivRelations, HeadsWithLinesAreKeptAndTheLinesMayGo)
{
    // All four are opened because the test calls remove() on heads and lines alike.
    for (auto *relations : {&session->relations<rudiv::Usluge>(), &session->relations<rudiv::StavkeF>(),
                            &session->relations<rudiv::FNalog>(), &session->relations<rudiv::FPromene>()})
        ASSERT_TRUE(relations->open());
    // Two head-and-line pairs follow: ARTIKAL 101 joins the service to its invoice line, and NALOG
    // N1 joins the posting order to its posting.
    datatest::insertRow<rudiv::Usluge>(*session, [](rudiv::Usluge &u) { u.ARTIKAL = u"101"_s; });
    datatest::insertRow<rudiv::StavkeF>(*session, [](rudiv::StavkeF &s) {
        s.BROJ = 1;
        s.ARTIKAL = u"101"_s;
        s.RECNO = u"1"_s;
    });
    datatest::insertRow<rudiv::FNalog>(*session, [](rudiv::FNalog &f) { f.NALOG = u"N1"_s; });
    datatest::insertRow<rudiv::FPromene>(*session, [](rudiv::FPromene &f) {
        f.NALOG = u"N1"_s;
        f.SH_VLASNIKA = u"0001"_s;
        f.RECNO = u"1"_s;
    });

    ASSERT_TRUE(read<rudiv::Usluge>(rudiv::Usluge::Key::Po_Artiklu, rudiv::Usluge::Field::ARTIKAL, u"101"_s));
    EXPECT_EQ(session->relations<rudiv::Usluge>().remove().code(), data::RelationDeleteRefused);
    ASSERT_TRUE(read<rudiv::FNalog>(rudiv::FNalog::Key::Po_Nalogu, rudiv::FNalog::Field::NALOG, u"N1"_s));
    EXPECT_EQ(session->relations<rudiv::FNalog>().remove().code(), data::RelationDeleteRefused);

    // A reference to the session's own buffer, so the values set here are what fetch() searches
    // by, and the row found replaces them. The line is looked up by invoice number and RECNO
    // together, more than read() can set.
    rudiv::StavkeF &line = session->record<rudiv::StavkeF>();
    line.BROJ = 1;
    line.RECNO = u"1"_s;
    ASSERT_TRUE(session->access<rudiv::StavkeF>().fetch(rudiv::StavkeF::Key::Po_Broju));
    EXPECT_TRUE(session->relations<rudiv::StavkeF>().remove());
    rudiv::FPromene &posting = session->record<rudiv::FPromene>();
    posting.NALOG = u"N1"_s;
    posting.SH_VLASNIKA = u"0001"_s;
    posting.RECNO = u"1"_s;
    ASSERT_TRUE(session->access<rudiv::FPromene>().fetch(rudiv::FPromene::Key::Po_Nalogu));
    EXPECT_TRUE(session->relations<rudiv::FPromene>().remove());
    // The same service that was refused above is fetched again and now goes, which shows that its
    // invoice line alone was holding it.
    ASSERT_TRUE(read<rudiv::Usluge>(rudiv::Usluge::Key::Po_Artiklu, rudiv::Usluge::Field::ARTIKAL, u"101"_s));
    EXPECT_TRUE(session->relations<rudiv::Usluge>().remove()) << "no lines left";
}

// A renumbered regional organisation or district takes its places along.
TEST_P(RudivRelations, RenumberedOfficeTakesItsPlacesAlong)
{
    ASSERT_TRUE(session->relations<rudiv::Sluzbe>().open());
    ASSERT_TRUE(session->relations<rudiv::Trezor>().open());
    datatest::insertRow<rudiv::Sluzbe>(*session, [](rudiv::Sluzbe &s) { s.SH_SLUZBE = 3; });
    datatest::insertRow<rudiv::Trezor>(*session, [](rudiv::Trezor &t) { t.SHTREZORA = 4; });
    // One place hangs on both offices, so the two renumberings can be checked on a single row.
    datatest::insertRow<rudiv::MESTA>(*session, [](rudiv::MESTA &m) {
        m.SH_MESTA = u"21000"_s;
        m.SH_SLUZBE = 3;
        m.SHTREZORA = 4;
    });
    ASSERT_TRUE(read<rudiv::Sluzbe>(rudiv::Sluzbe::Key::Po_ShSluzbe, rudiv::Sluzbe::Field::SH_SLUZBE, 3));
    // The organisation goes from 3 to 30 and the district below from 4 to 40. Each update has to
    // change the place's matching column and leave the other one alone.
    session->record<rudiv::Sluzbe>().SH_SLUZBE = 30;
    ASSERT_TRUE(session->relations<rudiv::Sluzbe>().update());
    ASSERT_TRUE(read<rudiv::Trezor>(rudiv::Trezor::Key::Po_ShTrezora, rudiv::Trezor::Field::SHTREZORA, 4));
    session->record<rudiv::Trezor>().SHTREZORA = 40;
    ASSERT_TRUE(session->relations<rudiv::Trezor>().update());
    // Fetched anew, because the buffer may still hold the place as it was inserted, with 3 and 4.
    ASSERT_TRUE(read<rudiv::MESTA>(rudiv::MESTA::Key::PO_SIFRI, rudiv::MESTA::Field::SH_MESTA, u"21000"_s));
    EXPECT_EQ(session->record<rudiv::MESTA>().SH_SLUZBE, 30);
    EXPECT_EQ(session->record<rudiv::MESTA>().SHTREZORA, 40);
    // Only the new code finds the organisation now. Its removal is refused because the place came
    // along and names 30.
    ASSERT_TRUE(read<rudiv::Sluzbe>(rudiv::Sluzbe::Key::Po_ShSluzbe, rudiv::Sluzbe::Field::SH_SLUZBE, 30));
    EXPECT_EQ(session->relations<rudiv::Sluzbe>().remove().code(), data::RelationDeleteRefused);
}

// A renumbering the organisations' key refuses leaves the organisation and
// its places as they were; a place or an assistant that owners name keeps
// its code and stays.
TEST_P(RudivRelations, RefusedRenumberingAndOwnersPlaceAndAssistantKeepTheirCodes)
{
    ASSERT_TRUE(session->relations<rudiv::Sluzbe>().open());
    ASSERT_TRUE(session->relations<rudiv::MESTA>().open());
    ASSERT_TRUE(session->relations<rudiv::Asist>().open());
    // Both codes exist beforehand, so renumbering 3 to 30 runs into the key of the organisation
    // that is already there.
    for (const int code : {3, 30})
        datatest::insertRow<rudiv::Sluzbe>(*session, [&](rudiv::Sluzbe &s) { s.SH_SLUZBE = qint16(code); });
    datatest::insertRow<rudiv::MESTA>(*session, [](rudiv::MESTA &m) {
        m.SH_MESTA = u"21000"_s;
        m.SH_SLUZBE = 3;
    });
    ASSERT_TRUE(read<rudiv::Sluzbe>(rudiv::Sluzbe::Key::Po_ShSluzbe, rudiv::Sluzbe::Field::SH_SLUZBE, 3));
    session->record<rudiv::Sluzbe>().SH_SLUZBE = 30;
    EXPECT_FALSE(session->relations<rudiv::Sluzbe>().update());
    EXPECT_EQ(count<rudiv::Sluzbe>(rudiv::Sluzbe::Field::SH_SLUZBE, 3), 1);
    // A place left on 30 would still point to an existing organisation and nothing else would
    // reveal the move, so the old code is counted here.
    EXPECT_EQ(count<rudiv::MESTA>(rudiv::MESTA::Field::SH_SLUZBE, 3), 1) << "the cascade went back";

    datatest::insertRow<rudiv::Asist>(*session, [](rudiv::Asist &a) { a.SHASIST = 7; });
    addOwner(u"0001"_s);
    ASSERT_TRUE(readOwner(u"0001"_s));
    session->record<rudiv::VLASNICI>().SH_MESTA = u"21000"_s;
    session->record<rudiv::VLASNICI>().SHASIST = 7;
    // Written through the plain table access, as this only sets up the links: owner 0001 now names
    // place 21000 and assistant 7.
    ASSERT_TRUE(session->access<rudiv::VLASNICI>().update());

    ASSERT_TRUE(read<rudiv::MESTA>(rudiv::MESTA::Key::PO_SIFRI, rudiv::MESTA::Field::SH_MESTA, u"21000"_s));
    session->record<rudiv::MESTA>().SH_MESTA = u"21001"_s;
    // Owners hold a place to its code, whereas a place follows its organisation's new number. The
    // code 21001 is unused, so the refusal comes from the owner's row.
    EXPECT_EQ(session->relations<rudiv::MESTA>().update().code(), data::RelationUpdateRefused);
    // Fetched again so that the removal is tried on the stored row and does not depend on what the
    // refused update left in the buffer.
    ASSERT_TRUE(read<rudiv::MESTA>(rudiv::MESTA::Key::PO_SIFRI, rudiv::MESTA::Field::SH_MESTA, u"21000"_s));
    EXPECT_EQ(session->relations<rudiv::MESTA>().remove().code(), data::RelationDeleteRefused);

    ASSERT_TRUE(read<rudiv::Asist>(rudiv::Asist::Key::Po_ShAsist, rudiv::Asist::Field::SHASIST, 7));
    session->record<rudiv::Asist>().SHASIST = 8;
    EXPECT_EQ(session->relations<rudiv::Asist>().update().code(), data::RelationUpdateRefused);
    ASSERT_TRUE(read<rudiv::Asist>(rudiv::Asist::Key::Po_ShAsist, rudiv::Asist::Field::SHASIST, 7));
    EXPECT_EQ(session->relations<rudiv::Asist>().remove().code(), data::RelationDeleteRefused);
    // After two refusals each, the place and the assistant are still stored under their old codes.
    EXPECT_EQ(count<rudiv::MESTA>(rudiv::MESTA::Field::SH_MESTA, u"21000"_s), 1);
    EXPECT_EQ(count<rudiv::Asist>(rudiv::Asist::Field::SHASIST, 7), 1);
}

// A place's regional organisation and district: 0 passes without a lookup, a
// code the other table holds passes, any other fails with message 18.
TEST_P(RudivRelations, PlaceLooksUpItsOfficeAndDistrict)
{
    datatest::insertRow<rudiv::Sluzbe>(*session, [](rudiv::Sluzbe &s) { s.SH_SLUZBE = 3; });
    datatest::insertRow<rudiv::Trezor>(*session, [](rudiv::Trezor &t) { t.SHTREZORA = 4; });
    struct Lookup
    {
        int field;
        // The first code exists in the other table and must pass; the second does not and must
        // fail with the text. For the organisation these are 3, inserted above, and 5, which no
        // row has.
        int held, missing;
        const char *text;
    };
    const QList<Lookup> lookups{
        {rudiv::MESTA::Field::SH_SLUZBE, 3, 5, "The value of MES:Sh_Sluzbe must be found in the Sluzbe file."},
        {rudiv::MESTA::Field::SHTREZORA, 4, 6, "The value of MES:ShTrezora must be found in the Trezor file."},
    };
    data::TableAccess &places = session->access<rudiv::MESTA>();
    ASSERT_TRUE(places.open());
    for (const Lookup &l : lookups) {
        SCOPED_TRACE(l.text);
        datatest::expectLookup(places, l.field, l.held, l.missing, l.text, "0 passes");
    }
    // The places' two are the only lookups of the dictionary.
    int declared = 0;
    const data::Dictionary &d = rudiv::dictionary();
    for (int i = 0; i < d.tableCount; ++i)
        declared += d.tables[i]->lookupCount;
    EXPECT_EQ(declared, 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivRelations, HB_ENGINES);

} // namespace
