/*
 * Prints the commission record of one owner's first-farrowing sows and then stores the running
 * numbers it gave them in the sows' show slots. The registered procedure refuses a selection
 * without an owner and hands the common print run a pass that builds the report. The report goes
 * over the sows; as each row is checked, her litters of the period and her parents are read, and
 * the row is either filled in or marked as not printed. The tally, the breed and the list of
 * numbers are shared between the report's functions, which outlive the function that builds them.
 * The numbers are written only after the print has completed.
 */
#include "firstfarrowingrecord.h"

#include "periodrecords.h"
#include "recordparts.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/registration/firstfarrowings.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/shows/commissionprint.h"

#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <array>

using namespace Qt::StringLiterals;

namespace svinje {

using report::Item;
using namespace records;

namespace {

// The list's query over the record's sows. The list shows litters, so its
// query may name the litters' fields (SPR:) beside the sow's, her owner's and
// place's: a query the sows' own view cannot read keeps the sows of the
// litters the list keeps under it (its own selection and the query).
report::ViewRowSource::FilterTranslator firstFarrowingQuery(data::Session &session, data::View &sows,
                                                            const FirstFarrowingRecordChoice &choice)
{
    // The choice is copied, but the session and the sows' view are held by reference, so the
    // function must not be used after the report that owns the view.
    return [&session, &sows, choice](const QString &text, QString *error) -> std::optional<data::Condition> {
        using C = data::Condition;
        using J = data::View::Join;
        using S = SVINJE::F;
        // The first attempt keeps its error to itself: a query it cannot read may still be one
        // about litters, and only the second attempt's error reaches the user.
        QString ownWords;
        if (std::optional<C> own = report::filterLanguage(sows)(text, &ownWords))
            return own;
        data::View litters(session, SPRAS::def());
        // A litter knows its dam by owner and tattoo, not by her ID, so both are needed to find
        // her. Each join returns the index that the next one, or a condition, hangs on.
        const int sow = litters.join(SVINJE::def(), J::LeftOuter, {{SPRAS::F::SH_VLAM.index, S::SH_VLASNIKA.index},
                                                                   {SPRAS::F::TETOVIRM.index, S::TETOVIR.index}});
        const int owner =
            litters.join(VLASNICI::def(), J::LeftOuter, {{S::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}}, sow);
        const int place =
            litters.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, owner);
        const int office =
            litters.join(Sluzbe::def(), J::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, place);
        const std::optional<C> query = report::filterLanguage(litters)(text, error);
        if (!query)
            return std::nullopt;
        // Litters of the period with a litter number of at most 1, of sows not marked as removed,
        // for the chosen office and owner, narrowed by the user's query.
        litters.setFilter(C::between(0, SPRAS::F::DATUM.index, choice.from, choice.to)
                          && C::compare(0, SPRAS::F::LEGLO.index, C::Op::LessOrEqual, 1)
                          && C::compare(office, Sluzbe::F::SH_SLUZBE.index, C::Op::Equal, choice.office)
                          && C::compare(sow, S::IZBACI.index, C::Op::Equal, 0)
                          && C::compare(0, SPRAS::F::SH_VLAM.index, C::Op::Equal, choice.owner.trimmed()) && *query);
        QStringList tattoos;
        QVariantMap values;
        data::Result read = litters.open();
        // Read in pages of 200. The loop ends at the last page, at an empty one or at a failure,
        // and read then still holds the failure for the check after it.
        for (read = read ? litters.first(200) : read; read; read = litters.next(200)) {
            for (const data::ViewRow &row : litters.page()) {
                const QString tattoo = litters.value(row, 0, SPRAS::F::TETOVIRM.index).toString().trimmed();
                // A sow with several matching litters is taken once. The value names follow the
                // size of the map before the insert: t0, t1, t2 and so on.
                if (!tattoos.contains(tattoo)) {
                    tattoos << tattoo;
                    values.insert(u"t%1"_s.arg(values.size()), tattoo);
                }
            }
            if (litters.page().empty() || litters.atEnd())
                break;
        }
        if (!read) {
            if (error)
                *error = failureText(u"Legla spiska prvopraskinja nisu pročitana, pa upit nije primenjen."_s, read);
            return std::nullopt;
        }
        // An empty IN list is not valid SQL, so a query that no litter meets becomes a condition
        // that no sow meets.
        if (values.isEmpty())
            return C::sql(u"1 = 0"_s);
        QStringList names;
        // The map sorts its keys as text, t10 before t2, which does not matter because each name
        // carries its own value and IN has no order.
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            names << u":"_s + it.key();
        // The tattoo alone is enough here, since the report's base filter already holds the sows
        // to one owner. The values were trimmed above, so the column is trimmed as well.
        return C::sql(u"RTRIM(%1) IN (%2)"_s.arg(sows.column(0, S::TETOVIR.index), names.join(u", "_s)), values);
    };
}

} // namespace

std::unique_ptr<report::ViewReport> firstFarrowingRecord(data::Session &session, const FirstFarrowingRecordChoice &choice,
                                                         std::shared_ptr<QList<SlotNumber>> numbers)
{
    // The print run may ask for the report more than once. Emptying the list here keeps only the
    // numbers of the latest building, instead of adding a second set to the first.
    numbers->clear();
    const ui::AppState &state = ui::AppState::instance();
    const SummaryTexts texts = SummaryTexts::latin();
    // Filled row by row in the record check and read by the owner's closing band, which therefore
    // has to print after the rows.
    auto tally = std::make_shared<Tally>();
    tally->weanedPerWeanedLitter = true;
    auto breed = std::make_shared<QString>();
    QList<Item> header{Item::text(0, 2, state.setting(u"NAZIVFIRME"_s).left(45)),
                       Item::text(0, 6, state.setting(u"ADRESA"_s).left(45)),
                       Item::text(0, 10, state.setting(u"MESTO"_s).left(45)),
                       Item::field(200, 2, u"VLA:IME"_s, u"@s50"_s), Item::field(200, 6, u"VLA:ADRESA"_s, u"@s40"_s),
                       Item::field(200, 10, u"MES:NAZIV"_s, u"@s25"_s),
                       report::titleText(90, 16, u"KOMISIJSKI ZAPISNIK ZA KRMAČE"_s),
                       Item::computed(20, 23, [breed, d = day(choice.reportDate, "@d6.")](const report::ValueScope &) {
                           // The date is fixed when the report is built, but the breed is read
                           // when the heading is worked out, and shows what the record check last
                           // put there, cut to 20 characters.
                           return u"o održanoj selekcijskoj smotri krmača na kojoj su dana %1 odabrana, ocenjena i "
                                  "klasirana grla rase %2"_s.arg(d, breed->left(20));
                       }),
                       Item::text(8, 31, u"Grlo"_s).points(7), Item::text(80.5, 27, u"Ukupan broj prasadi"_s).points(7),
                       Item::text(80.5, 31, u"za sva legla"_s).points(7),
                       Item::text(106.7, 27, u"Prosečan broj"_s).points(7),
                       Item::text(106.7, 31, u"po leglu"_s).points(7), Item::text(161.9, 31, u"otac"_s).points(7),
                       Item::text(213.1, 31, u"majka"_s).points(7)};
    // Fields with a prefix come from the view; those without one, such as ZIVO or TET_O, are
    // values the record check sets under exactly these names. A title that starts with a line
    // break leaves its first line empty, so that it stands level with the second line of its
    // neighbours.
    const struct
    {
        const char *title, *field, *picture;
        double x;
    } columns[] = {
        {"Redni\nbroj", "RBR", "@n_4", 0},             {"Tetovir\nbroj", "SVI:TETOVIR", "@s9", 8},
        {"HB\nbroj", "SVI:HB", "@s10", 17.3},          {"RB\nbroj", "SVI:RB", "@s10", 29.5},
        {"Datum\nrođenja", "SVI:DATUM", "@D5", 41.7},   {"Datum\nposled.\nprašenja", "DATUM_PR", "@d5b", 53.9},
        {"SI", "SVI:SI", "@n3b", 66.1},                {"Broj\nlegala", "BROJ_LEGALA", "@n2b", 71.9},
        {"oprašeno\nživo", "ZIVO", "@n3b", 80.5},      {"\nmrtvo", "MRTVO", "@n3b", 86.6},
        {"\nodbijeno", "ODBIJENO", "@n3b", 95},        {"\nživo", "ZIVO_P", "@n6.2b", 106.7},
        {"\nodbijeno", "ODBIJENO_P", "@n6.2b", 116.4}, {"Ocena\neksterijera", "SVI:OCENAEXT", "@n6.2b", 128.1},
        {"IEP", "SVI:IEP", "@n6.2b", 142.3},           {"IEO", "SVI:IEO", "@n6.2b", 152.1},
        {"Tetovir\nbroj", "TET_O", "@s9", 161.9},      {"HB\nbroj", "HB_O", "@s10", 171.2},
        {"RB\nbroj", "RB_O", "@s10", 183.4},           {"SI", "SI_O", "@n6.2b", 195.6},
        {"Klasa", "KLASA_O", "@s3", 205.4},            {"Tetovir\nbroj", "TET_M", "@s9", 213.1},
        {"HB\nbroj", "HB_M", "@s10", 222.4},           {"RB\nbroj", "RB_M", "@s10", 234.6},
        {"SI", "SI_M", "@n6.2b", 246.8},               {"Klasa", "KLASA_M", "@s3", 256.6},
        {"Primedba", "SVI:PRIMEDBA", "@s20", 264.3},   {"Klasa", "SVI:KLASA", "@s3", 282},
    };
    // Its 28 columns stand in 7 points, over a line of their numbers.
    report::FontSpec small;
    small.points = 7;
    QList<report::Column> list;
    for (const auto &c : columns) {
        // The titles hold letters outside Latin-1, hence UTF-8; the field names and pictures are
        // plain ASCII.
        list.append({.title = QString::fromUtf8(c.title), .field = QString::fromLatin1(c.field),
                     .picture = QString::fromLatin1(c.picture), .x = c.x, .font = small});
        // Taken after the append, so the first column is numbered 1.
        header << Item::text(c.x, 51, QString::number(list.size())).font(small);
    }
    const report::ColumnReport layout{
        .name = u"KomisijskiPrvoPras"_s,
        .orientation = QPageLayout::Landscape,
        .margins = QMarginsF(4, 6, 4, 6),
        .headerHeight = 56,
        .header = header,
        .titleY = 36,
        .titleLineHeight = 4.5,
        .titleFont = small,
        .columns = list,
        .footer = report::pageNumberFooter(u"Strana"_s, 262)};
    report::ReportDefinition def = printedPigsOnly(layout.definition());
    // The record closes with the owner's group, whose footer is built from the tally and not from
    // sums over columns.
    def.addGroup({.name = u"owner"_s, .fields = {u"SVI:SH_VLASNIKA"_s}});
    def.addBand(report::Band::groupFooter(u"owner"_s, 105)).items = sowsClosing(tally, texts);

    auto print = std::make_unique<report::ViewReport>(session, SVINJE::def(), def);
    data::View &v = print->view();
    using J = data::View::Join;
    using C = data::Condition;
    using F = SVINJE::Field;
    const int owner = v.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    const int place = v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    v.orderByKey(SVINJE::Key::PO_V_TET);
    // The office is compared in the joined place. Although the joins are outer, a sow whose owner
    // has no place is therefore not selected.
    C filter = C::compare(0, F::POL, C::Op::NotEqual, u"M"_s) && C::compare(0, F::STATUS, C::Op::NotEqual, u"I"_s)
               && C::compare(0, F::IZBACI, C::Op::Equal, 0)
               && C::compare(place, MESTA::Field::SH_SLUZBE, C::Op::Equal, choice.office)
               && C::compare(0, F::SH_VLASNIKA, C::Op::Equal, choice.owner.trimmed());
    print->setBaseFilter(filter);
    // The user's query goes in as text and becomes a condition through this translator; it narrows
    // the base filter and does not replace it.
    print->rows().setFilterTranslator(firstFarrowingQuery(session, v, choice));
    print->request().pendingFilter = choice.query;

    // One statement is kept for the whole print and opened again for each sow with her owner and
    // tattoo; the dates stay those of the period.
    auto litters = std::make_shared<data::RepeatedStatement>(
        session, u"SELECT DATUM, DATUMZ, ZIVIH, MRTVIH, KOMZ, LEGLO FROM {SPRAS} WHERE SH_VLAM = :vlasnik "
                 "AND TETOVIRM = :tetovir AND DATUM >= :od AND DATUM <= :do ORDER BY DATUM"_s);
    auto parents = std::make_shared<ParentLookup>(session);
    // A sow whose litters cannot be read ends the print there: she would print
    // (or be left out) as one without them.
    print->onRecordChecked([=](report::ReportEngine &e, const report::Row &row) {
        const auto text = [&row](const QString &f) { return row.value(u"SVI:"_s + f).toString(); };
        SowLitters s;
        data::Result read = litters->open({{u"vlasnik"_s, text(u"SH_VLASNIKA"_s)}, {u"tetovir"_s, text(u"TETOVIR"_s)},
                                           {u"od"_s, choice.from}, {u"do"_s, choice.to}});
        if (read) {
            // The order of the values is the order of the SELECT's columns: date, weaning-side
            // date, alive, dead, KOMZ and litter number. A change in one needs the same change in
            // the other.
            while (litters->next())
                s.add(litters->value(0).toInt(), litters->value(1).toInt(), litters->value(2).toInt(),
                      litters->value(3).toInt(), litters->value(4).toInt(), litters->value(5).toInt());
            // next() also ends on a failed read, so its result decides whether the litters are
            // complete.
            read = litters->readResult();
        }
        // Closed on success and on failure alike, before any return, so that the statement is free
        // for the next sow.
        litters->close();
        if (!read)
            return recordNotReadText(u"Legla krmače "_s + text(u"TETOVIR"_s).trimmed() + u" nisu pročitana"_s, read);
        tally->add(s);
        e.setValue(u"PRINTED"_s, s.first);
        // A sow marked as not printed stops here with no error: she gets no running number and no
        // class count, and her parents are not looked up.
        if (!s.first)
            return QString();
        tally->countSow(text(u"KLASA"_s), s.litters);
        *breed = choice.allBreeds ? u"SVE RASE"_s : text(u"RASA"_s).trimmed();
        // The value starts out unset and reads as 0, so the first printed sow is 1. Of three sows
        // with the second left out, the first and the third get 1 and 2.
        const int number = e.value(u"RBR"_s).toInt() + 1;
        e.setValue(u"RBR"_s, number);
        // Slot 0 means that the sow has no show. A number already in her slot is kept: with slot 3
        // she is noted only if RBSMOTRA3 is empty or 0.
        if (const int slot = latestShow(pigOf(row)).slot; slot != 0 && text(u"RBSMOTRA%1"_s.arg(slot)).toInt() == 0)
            numbers->append({text(u"ID"_s), slot, number});
        e.setValue(u"BROJ_LEGALA"_s, s.litters);
        e.setValue(u"ZIVO"_s, s.alive);
        e.setValue(u"MRTVO"_s, s.dead);
        e.setValue(u"ODBIJENO"_s, s.weaned);
        // The two means have different divisors: live-born piglets go over all litters, weaned
        // ones over weanedLitters only. With 20 alive in 2 litters the first is 10.
        e.setValue(u"ZIVO_P"_s, quotient(s.alive, s.litters));
        e.setValue(u"ODBIJENO_P"_s, quotient(s.weaned, s.weanedLitters));
        e.setValue(u"DATUM_PR"_s, s.last);
        // A parent found gives its numbers; one missing only its tattoo as written.
        for (const auto &[breeder, tattoo, suffix] : {std::array<QString, 3>{u"ODG_OTAC"_s, u"OTAC"_s, u"_O"_s},
                                                      std::array<QString, 3>{u"ODG_MAJKA"_s, u"MAJKA"_s, u"_M"_s}}) {
            // The lookup is given the breeder, the sow's own owner and the tattoo written with
            // her.
            const ParentLookup::Found &f = parents->parentOf(text(breeder), text(u"SH_VLASNIKA"_s), text(tattoo));
            const QVariantList p = f.found ? QVariantList{f.tattoo, f.hb.left(10), f.rb.left(10), f.index, f.klass}
                                           : QVariantList{text(tattoo), QString(), QString(), 0.0, QString()};
            // In the order of both value lists above; with the suffix they give the names the
            // columns use, TET_O to KLASA_O for the sire and TET_M to KLASA_M for the dam.
            const char *names[] = {"TET", "HB", "RB", "SI", "KLASA"};
            for (int i = 0; i < 5; ++i)
                e.setValue(QString::fromLatin1(names[i]) + suffix, p[i]);
        }
        // A parent that could not be read looks like one not found, so the lookup is asked for a
        // failure before the row is accepted. A text returned here ends the print; an empty one
        // lets it go on.
        if (const data::Result r = parents->failure(); !r)
            return recordNotReadText(u"Roditelji grla nisu pročitani"_s, r);
        return QString();
    });
    return print;
}

// All numbers go in as one transaction, and the first failing update ends it with its error.
data::Result writeSlotNumbers(data::Session &session, const QList<SlotNumber> &numbers)
{
    return data::Transaction::run(session, [&]() -> data::Result {
        for (const SlotNumber &n : numbers) {
            // The slot is part of the column's name, which cannot be bound, so it is put into the
            // text in both places: slot 2 gives RBSMOTRA2. The condition on the old value leaves a
            // number alone that has been stored since the sow was read for the print.
            const QString sql = u"UPDATE {SVINJE} SET RBSMOTRA%1 = :broj WHERE ID = :id AND COALESCE(RBSMOTRA%1, 0) = 0"_s;
            if (data::Result r = data::exec(session, sql.arg(n.slot), {{u"broj"_s, n.number}, {u"id"_s, n.id}}); !r)
                return r;
        }
        return data::Result();
    });
}

void registerFirstFarrowingRecord(ui::ProcedureRegistry &registry)
{
    registry.add(u"KomisijskiPrvoPras"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 onSession([](data::Session &session, const ui::ProcedureCall &call) {
                     const FirstFarrowingSelection list = firstFarrowingSelection();
                     // A record is one owner's: its totals, classes and the running
                     // numbers written into the sows' show slots are counted for him.
                     if (list.owner.trimmed().isEmpty()) {
                         ui::MessageBox::show(u"Komisijski zapisnik se štampa za jednog vlasnika. Upišite vlasnika u "
                                              "dijalogu perioda (\"Vlasnik\") i otvorite spisak prvopraskinja ponovo."_s,
                                              u"KOMISIJSKI ZAPISNIK"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                                              false, call.caller);
                         return ui::ResponseCode::Cancelled;
                     }
                     const ui::Period p = ui::AppState::instance().period();
                     // The values go in by position. The false is allBreeds, so the heading names
                     // the sows' own breed instead of "SVE RASE".
                     const FirstFarrowingRecordChoice choice{p.from, p.to, list.service, list.owner, p.reportDate,
                                                             false, call.handed.query};
                     auto numbers = std::make_shared<QList<SlotNumber>>();
                     common::shows::CommissionPrintRun run;
                     run.sends = false;
                     run.pdfTitle = u"KomisijskiPrvoPras"_s;
                     run.pdfSubject = u"KomisijskiPrvoPras"_s;
                     run.pdfKeywords = u"KomisijskiPrvoPras"_s;
                     // The list is shared with this function, so the numbers of the pass can be
                     // read after the run, when the report itself may be gone.
                     run.pass = [&session, choice, numbers](const QString &, QList<QVariantMap> *) {
                         return firstFarrowingRecord(session, choice, numbers);
                     };
                     const ui::ResponseCode done = common::shows::runCommissionPrint(session, run, call.caller);
                     // A print that was cancelled or failed leaves the sows' slots as they were,
                     // because no paper carries those numbers.
                     if (done != ui::ResponseCode::Completed)
                         return done;
                     // The paper is out by now, so a failure here says so and asks for another
                     // print. The slots still without a number are then numbered again.
                     if (const data::Result r = writeSlotNumbers(session, *numbers); !r) {
                         ui::MessageBox::show(failureText(u"Zapisnik je odštampan, ali redni brojevi nisu upisani "
                                                          "u evidenciju grla. Odštampajte zapisnik ponovo."_s,
                                                          r),
                                              u"KOMISIJSKI ZAPISNIK"_s, ui::MessageIcon::Exclamation,
                                              u"&OK"_s, 1, false, call.caller);
                         return ui::ResponseCode::Cancelled;
                     }
                     return done;
                 }));
}

} // namespace svinje
