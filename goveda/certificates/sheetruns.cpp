/*
 * Writes one animal's record sheet by its sex and supplies the runs that write many, each as a set
 * of window texts and a Work of four functions. The walk passes identifiers to its visitor,
 * prepare makes that animal with her owner and place current in the session, the filter's query is
 * evaluated on those current records, and write makes the sheet from them. The session's current
 * records are therefore the shared state, and a writer needs prepare to have run for the same
 * animal. A read that fails in prepare is kept as text and reported by write in place of a sheet,
 * while an animal that does not belong to the run is passed over silently.
 */
#include "sheetruns.h"

#include "femalesheet.h"

#include "common/certificates/runrows.h"
#include "families/cattle/certificates/certificatewalks.h"
#include "goveda/breeding/bullsheet.h"

#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PEDN.h"
#include "goveda_dict/tables/PEDS.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "goveda_dict/tables/ZAHB.h"
#include "goveda_dict/tables/ZAHTEVHB.h"
#include "goveda_dict/tables/ZAHTEVHBS.h"

#include "platform/core/clippedtext.h"
#include "platform/core/dataroot.h"
#include "platform/ui/appstate.h"

#include <QtCore/QDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace goveda {

// The comparison is exact, so an empty sex or a small "m" leads to the female sheet.
bool sheetIsBulls(const GRLA &animal)
{
    return core::clipped(animal.POL) == u"M"_s;
}

// Place and owner are copied out of the session, but `animal` stays a reference to its current
// record and changes if another animal is made current. A sheet that could not be read comes back
// like other failures, as false with `error`, since the female writer's `unread` is not asked for.
bool writeSheetBySex(data::Session &session, common::StopRequest *stop, QWidget *parent, QString *path,
                     QString *error)
{
    const GRLA &animal = session.record<GRLA>();
    const QString place = session.record<MESTA>().NAZIV;
    const QString owner = session.record<VLASNICI>().IME;
    return sheetIsBulls(animal) ? writeBullSheetPdf(session, animal, place, owner, stop, parent, path, error)
                                : writeFemaleSheetPdf(session, animal, place, owner, stop, parent, path, error);
}

common::PdfRunMember sheetRunMember(SheetRun run)
{
    using Fields = common::PdfRunMember::Fields;
    common::PdfRunMember m;
    m.title = u"ISPIS MATIČNIH LISTOVA U PDF FORMATU..."_s;
    m.folderText = u"U FOLDERU MLIST BIĆE KREIRANI MATIČNI LISTOVI."_s;
    m.animalName = u"RSKRAVE"_s;
    // The texts set above hold for a run unless its case replaces them. There is no default label:
    // a new SheetRun value without a case would get no procedure name.
    switch (run) {
    case SheetRun::FirstCalvers:
        m.procedure = u"PrvoTMlistPDF"_s;
        m.fields = Fields::Id4Range;
        m.fromLabel = u"Od rednog broja"_s;
        m.toLabel = u"do rednog broja"_s;
        break;
    case SheetRun::HerdBookNumbers:
        m.procedure = u"IspisMLHB_pdf"_s;
        m.counters = true;
        break;
    case SheetRun::Owner: {
        // The folder the sheets really go to.
        const QString folder = QDir::toNativeSeparators(bullSheetFolder());
        m.procedure = u"IspisML_pdf"_s;
        m.title = u"ISPIS MATIČNIH LISTOVA U PDF FORMATU...   (%1)"_s.arg(folder);
        m.folderText = u"U FOLDERU %1 BIĆE KREIRANI MATIČNI LISTOVI"_s.arg(folder);
        m.fields = Fields::Id4Range;
        m.animalName = u"AGR:IDG"_s;
        m.rule = common::PdfRun::PassRule::NotZero;
        break;
    }
    case SheetRun::Organisation:
        m.procedure = u"IspisMLooo_pdf"_s;
        m.folderText = u"U FOLDERU MLIST BIĆE KREIRANI MATIČNI LISTOVI ZA IZABRANOG VLASNIKA."_s;
        m.fields = Fields::Id4Range;
        break;
    case SheetRun::PedigreeOrder:
        m.procedure = u"IspisMLPED_pdf"_s;
        m.folderText = u"U FOLDERU MLIST BIĆE KREIRANI MATIČNI LISTOVI ZA IZABRANOG VLASNIKA."_s;
        break;
    case SheetRun::FromAnimal:
        m.procedure = u"MLGrla2PDF"_s;
        m.title = u"KREIRANJE MATIČNIH LISTOVA U PDFu"_s;
        m.folderText.clear();
        m.fields = Fields::StartAt;
        m.animalName = u"GRL:IDG"_s;
        m.counters = true;
        m.hidesOk = true;
        break;
    case SheetRun::Request:
        m.procedure = u"IspisMLHBkod_pdf"_s;
        m.counters = true;
        break;
    }
    return m;
}

namespace {

// A failed read is no owner missing: the animal's sheet is not made and
// `unread` says why.
void ownerAndPlaceCurrent(data::Session &session, QString &unread)
{
    // Assigns `unread` whatever it held, so this has to come before the other reads of prepare,
    // which set it only while it is empty.
    unread = common::readRunOwnerAndPlace<GRLA, VLASNICI, MESTA>(session);
}

// False has two meanings that `failed` tells apart: as a data::Result it is true when the read
// went well, so there is simply no such animal, and false when the read itself failed.
bool animalCurrent(data::Session &session, const QString &id, data::Result &failed)
{
    return common::makeRunRowCurrent<GRLA>(session, u"SELECT * FROM {GRLA} WHERE IDG = :id"_s, {{u"id"_s, id}},
                                           &failed);
}

// Compared as text with outer blanks ignored, so "0999" does not match.
bool isOrganisations(const QString &owner) { return owner.trimmed() == u"999"_s; }

} // namespace

// The functions are called after this one has returned. They hold bare pointers to the window and
// the session, which must both outlive the Work, and their own copies of the query and the writer.
common::PdfRunWindow::Work sheetRunWork(SheetRun run, common::PdfRunWindow &window, data::Session &session,
                                        const QString &query, SheetWriter writer)
{
    using common::walkRunRows;
    using Visit = common::PdfRun::Visit;
    common::PdfRunWindow::Work work;
    common::PdfRunWindow *w = &window;
    data::Session *s = &session;

    // The runs that take the list's query evaluate it on the animal, her owner
    // and place, the calving and the request's work-table row, with the
    // period's two dates.
    const bool filtered = run != SheetRun::Organisation && run != SheetRun::PedigreeOrder;
    work.filter = [s, query, filtered, run](common::PdfRun &pdf) {
        const QList<std::pair<QString, std::function<QVariant()>>> values{
            {u"ODDATUMA"_s, [] { return QVariant(ui::AppState::instance().period().from); }},
            {u"DODATUMA"_s, [] { return QVariant(ui::AppState::instance().period().to); }}};
        QList<const data::TableDef *> tables{&GRLA::def(), &VLASNICI::def(), &MESTA::def(), &Promene::def(),
                                             &ZAHB::def()};
        // Keep this list in step with the joins prepare reads for the same run: a table the query
        // may ask but prepare does not read would show the filter values of an earlier animal.
        if (run == SheetRun::FirstCalvers)
            tables << &Asist::def() << &Trezor::def() << &Sluzbe::def();
        return pdf.setFilter(filtered ? query : QString(), *s, tables, values);
    };

    switch (run) {
    case SheetRun::FirstCalvers:
        work.walk = [s](const Visit &visit, QString *error) {
            const ui::Period period = ui::AppState::instance().period();
            return walkRunRows<Promene>(
                *s,
                u"SELECT * FROM {Promene} WHERE PARITET = 1 AND DATUM_T >= :f AND DATUM_T <= :t "
                u"ORDER BY SH_VLASNIKA, DATUM_T, IDG, RECID"_s,
                {{u"f"_s, period.from}, {u"t"_s, period.to}},
                [&](const Promene &p) {
                    // True without a visit goes on to the next calving, so this one gives no
                    // sheet.
                    if (p.BIK_OS.trimmed() == u"V-1"_s)
                        return true;
                    // Made current before the visit, because the filter's query may ask for the
                    // calving and prepare does not load it.
                    s->record<Promene>() = p;
                    return visit(p.IDG);
                },
                error);
        };
        break;
    case SheetRun::HerdBookNumbers:
        work.walk = [s](const Visit &visit, QString *error) {
            return walkRunRows<ZAHB>(*s, u"SELECT * FROM {ZAHB} ORDER BY RASA, ID4, ID"_s, {},
                                     [&](const ZAHB &z) {
                                         s->record<ZAHB>() = z;
                                         return visit(z.ID);
                                     },
                                     error);
        };
        break;
    case SheetRun::Owner:
        work.walk = [s, w](const Visit &visit, QString *error) {
            const QString from = w->from();
            const QString to = w->to();
            // The owner's key is bound as the walk begins. That matters because prepare then makes
            // each visited animal's owner current in the same VLASNICI record.
            return walkRunRows<GRLA>(
                *s, u"SELECT * FROM {GRLA} WHERE SH_VLASNIKA = :o AND CS4 >= :f ORDER BY CS4, IDG"_s,
                {{u"o"_s, s->record<VLASNICI>().SH_VLASNIKA}, {u"f"_s, from}},
                [&](const GRLA &g) {
                    // The rows come in CS4 order, so the first one past the upper bound ends the
                    // walk. The bounds are compared as text: with "0200" as the end, "0150" is
                    // visited and "0201" stops it.
                    if (g.CS4.trimmed() > to)
                        return false;
                    if (g.STATUS.trimmed() == u"I"_s)
                        return true;
                    return visit(g.IDG);
                },
                error);
        };
        break;
    case SheetRun::Organisation:
        work.walk = [s, w](const Visit &visit, QString *error) {
            return cattle::walkOrganisationAnimals<GRLA>(*s, w->from(), w->to(), visit, error);
        };
        break;
    case SheetRun::PedigreeOrder:
        work.walk = [s](const Visit &visit, QString *error) {
            return walkRunRows<PEDS>(*s, u"SELECT * FROM {PEDS} WHERE BROJ = :n ORDER BY BROJ, RB"_s,
                                     {{u"n"_s, s->record<PEDN>().BROJ}},
                                     [&](const PEDS &item) { return visit(item.ID); }, error);
        };
        break;
    case SheetRun::FromAnimal:
        work.walk = [s, w](const Visit &visit, QString *error) {
            return cattle::walkAnimalsFrom<GRLA>(*s, w->from(), visit, error);
        };
        break;
    case SheetRun::Request:
        work.walk = [s](const Visit &visit, QString *error) {
            return cattle::walkRequestAnimals<ZAHTEVHBS, ZAHTEVHB>(*s, visit, error);
        };
        break;
    }

    // Why the current animal's sheet is not made (a read failed); the run names it.
    const auto unread = std::make_shared<QString>();
    // False passes the animal over without a word; true sends it on, also when `unread` was
    // filled, so that the failure reaches write and is reported.
    work.prepare = [s, w, run, unread](const QVariant &row) {
        // Without this the failure of one animal would also refuse the sheets of those after it.
        unread->clear();
        data::Result failed;
        if (!animalCurrent(*s, row.toString(), failed)) {
            if (failed)
                return false;
            *unread = common::unreadRunRowText(row.toString(), u"o grlu"_s, failed);
            return true;
        }
        const GRLA &g = s->record<GRLA>();
        w->showAnimal(g.IDG);
        if (run == SheetRun::FirstCalvers) {
            // The range is of numbers here.
            const int number = g.CS4.trimmed().toInt();
            // With 5 to 12 asked, a CS4 of "0007" counts as 7 and passes, where a text comparison
            // would put it before "5". Text that is no number, an empty bound included, counts as
            // 0.
            if (number < w->from().toInt() || number > w->to().toInt() || isOrganisations(g.SH_VLASNIKA)
                || g.FLAG2 == 1)
                return false;
        }
        ownerAndPlaceCurrent(*s, *unread);
        // The first-calvers list's filter may ask the assistant, the district or the office.
        if (run == SheetRun::FirstCalvers && unread->isEmpty())
            *unread = cattle::readFirstCalverJoins<VLASNICI, MESTA, Asist, Trezor, Sluzbe>(*s, g.IDG);
        if (run == SheetRun::FromAnimal) {
            data::Result failed;
            // Uses the place's SH_SLUZBE, so the place has to be current by now. An office that
            // does not exist is no obstacle; only a failed read is noted, and an earlier failure
            // is kept.
            if (!common::makeRunRowCurrent<Sluzbe>(*s, u"SELECT * FROM {Sluzbe} WHERE SH_SLUZBE = :r"_s,
                                                   {{u"r"_s, s->record<MESTA>().SH_SLUZBE}}, &failed)
                && !failed && unread->isEmpty())
                *unread = common::unreadRunRowText(g.IDG, u"o službi"_s, failed);
            w->showAnimal(g.IDG.trimmed() + u"   "_s + s->record<VLASNICI>().IME.trimmed());
        }
        return true;
    };
    work.write = [s, w, writer, unread](const QVariant &row, common::StopRequest &stop, QString *path, QString *error) {
        // There is no file to name, so `path` carries the animal's identifier for the run's
        // report.
        if (!unread->isEmpty()) {
            *path = row.toString().trimmed();
            *error = *unread;
            return false;
        }
        if (writer)
            return writer(stop, path, error);
        return writeSheetBySex(*s, &stop, w, path, error);
    };
    return work;
}

} // namespace goveda
