#pragma once
// The origin data of one breed and one regional organisation: every animal
// of the register with its sire and its dam, listed (PedigreFajl after the
// choice SetPedigreFajl), printed (IspisPedigreFajla) and written as a
// tab-separated text file with two further generations (PedigreFajl2txt):
// the dam's sire and the sire of the dam's dam.
//
// The program names its records in a traits class T:
//   using GRLA, Majke, BIKOVI, VLASNICI, MESTA, Sluzbe, Rase = <its records>;
//                                           // the animals, the same table for their dams, the sires,
//                                           // owners, places, offices and breeds
//   static constexpr bool lactationDams;   // a dam outside the register: her first closed lactation names her parents
//   static const ExtractProfile &profile(); // every field the windows read and join on, by its role
// The list's first order is the records' first unique key on the identifier; its
// captions of the identifier and the dams' columns are the profile's column names.

#include "common/extracts/extractprofile.h"
#include "common/extracts/sqltables.h"

#include "common/frame/dateentry.h"
#include "common/frame/periodlookups.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtGui/QIntValidator>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <functional>
#include <memory>

namespace report { class MemoryRowSource; class RecordProcessor; class ReportDefinition; }

namespace cattle::extracts {

using namespace Qt::StringLiterals;

struct PedigreeLine
{
    QString tattoo, herdBook, id, breed;
    qint32 born = 0;
    QString sireName, sireHerdBook, sireId;
    QString damSire, damSireName;             // read by the file only
    QString granddamSire, granddamSireName;   // read by the file only
    QString damName, damHerdBook, damId;
    QString status;
};

struct PedigreeSelection
{
    QString breed = QString();
    int office = 0;
    // A query in the filter language over the animal, its sire, owner, place and office.
    QString query = QString();
    // The query takes the place of the breed and office condition (the print);
    // else both must hold (the file).
    bool queryReplaces = false;
    bool grandparents = false;   // the dam's sire and the sire of the dam's dam
};

using PedigreeEach = std::function<bool(const PedigreeLine &line, qint64 done, qint64 total)>;
using PedigreeReader = std::function<data::Result(const PedigreeSelection &selection, const PedigreeEach &each)>;

// "PEDIGRE_SIM_12.TXT": the breed without trailing blanks (a character that
// does not belong in a name as "_") and the office in two digits.
QString pedigreeFileName(const QString &breed, int office);
// The file in the program's data folder ("C:\TOLVENK").
QString pedigreeFilePath(const QString &breed, int office);

QStringList pedigreeHeader();
QStringList pedigreeFields(const PedigreeLine &line);

// The header and one line per animal `read` gives, in Windows-1250 with CR
// LF; an existing file is replaced only by a whole one: the lines go to a
// file beside it that takes its place when all is written, so a run that
// `progress` stops (false) or that fails leaves the earlier file as it was.
data::Result writePedigreeFile(const QString &path, const PedigreeSelection &selection, const PedigreeReader &read,
                               const std::function<bool(qint64 done, qint64 total)> &progress = {},
                               int *lines = nullptr);

// The printed list of pedigree data: one line per animal and their count (the caller
// sets its progress window's title).
struct PedigreePrint
{
    explicit PedigreePrint(const QList<PedigreeLine> &lines);
    ~PedigreePrint();
    std::unique_ptr<report::MemoryRowSource> rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportDefinition> definition;
    std::unique_ptr<report::ReportController> controller;
};

namespace pedigreeparts {

// The tables of the selection in the order both the list and the readings join them.
enum PedigreeTable { Animal = 0, Sire, Owner, Place, Office, DamById, DamBySecondId };

QString trimmed(const QVariant &v);
bool namesAnimal(const QString &id);
// The selection's breed (`rasa`) and regional office (`Sh_Sluzbe`) over the animal and its office.
QString pedigreeCondition(const data::TableDef &animals, const data::TableDef &offices, const common::extracts::ExtractProfile &profile);
QColor culledColour();

struct Dam
{
    QString name, herdBook, id;
    bool found = false;
    bool byFirstId = false;
    QString sire, damId;   // her sire and her own dam's identifier (found by the first identifier only)
};

data::FilterScope pedigreeScope(const data::View &view, const QString &breed, int office);
// The dam's sire and the sire of the dam's dam, with the bulls' names.
data::Result readGrandparents(data::Session &s, const common::extracts::ExtractProfile &profile, const Dam &dam, PedigreeLine &line,
                              bool lactationDams);

} // namespace pedigreeparts

using namespace pedigreeparts;

template<class T>
struct PedigreeFileWindows
{
    using GRLA = typename T::GRLA;
    using Majke = typename T::Majke;
    using BIKOVI = typename T::BIKOVI;
    using VLASNICI = typename T::VLASNICI;
    using MESTA = typename T::MESTA;
    using Sluzbe = typename T::Sluzbe;
    using Rase = typename T::Rase;
    using J = data::View::Join;

// The field of `table` playing a role; -1 where the profile names none.
static int at(const data::TableDef &table, const QString &column) { return common::extracts::fieldIndexOf(table, column); }

static QString condition()
{
    return pedigreeCondition(GRLA::def(), Sluzbe::def(), T::profile());
}

template<class Target>
static void joinPedigreeTables(Target &t)
{
    const common::extracts::ExtractProfile &p = T::profile();
    const data::TableDef &g = GRLA::def();
    t.join(BIKOVI::def(), J::LeftOuter, {{at(g, p.animals.sire), at(BIKOVI::def(), p.sires.herdBook)}}, Animal);
    t.join(VLASNICI::def(), J::LeftOuter, {{at(g, p.animals.owner), at(VLASNICI::def(), p.owners.code)}}, Animal);
    t.join(MESTA::def(), J::LeftOuter, {{at(VLASNICI::def(), p.owners.place), at(MESTA::def(), p.places.code)}}, Owner);
    t.join(Sluzbe::def(), J::LeftOuter, {{at(MESTA::def(), p.places.office), at(Sluzbe::def(), p.offices.code)}}, Place);
    const int dam = at(g, p.animals.dam);
    const int second = p.animals.formerDam.isEmpty() ? dam : at(g, p.animals.formerDam);
    t.join(Majke::def(), J::LeftOuter, {{dam, at(Majke::def(), p.animals.identifier)}}, Animal);
    t.join(Majke::def(), J::LeftOuter, {{second, at(Majke::def(), p.animals.identifier)}}, Animal);
}

// The text of the field playing `role` in the table `table` of the joins; blank for none.
static QString textOf(const std::function<QVariant(int table, int field)> &v, int table, const QString &role)
{
    const data::TableDef *defs[] = {&GRLA::def(), &BIKOVI::def(), &VLASNICI::def(), &MESTA::def(), &Sluzbe::def(),
                                    &Majke::def(), &Majke::def()};
    const int field = at(*defs[table], role);
    return field >= 0 ? trimmed(v(table, field)) : QString();
}

// The dam by the animal's identifier of its dam, or else by the second one; an
// unknown dam keeps the herd-book number the animal holds for her.
static Dam damOf(const std::function<QVariant(int table, int field)> &v)
{
    const common::extracts::ExtractProfile::Animals &a = T::profile().animals;
    Dam dam;
    const QString idm = textOf(v, Animal, a.dam);
    dam.byFirstId = namesAnimal(idm);
    const int table = dam.byFirstId ? DamById : DamBySecondId;
    dam.id = dam.byFirstId ? idm : textOf(v, Animal, a.formerDam);
    const QString found = textOf(v, table, a.identifier);
    dam.found = !dam.id.isEmpty() && !found.isEmpty();
    if (!dam.found) {
        dam.herdBook = textOf(v, Animal, a.damHerdBook);
        return dam;
    }
    dam.name = textOf(v, table, a.name);
    dam.herdBook = textOf(v, table, a.herdBook);
    if (dam.byFirstId) {
        dam.sire = textOf(v, table, a.sire);
        const QString own = textOf(v, table, a.dam);
        dam.damId = own.isEmpty() ? textOf(v, table, a.formerDam) : own;
    }
    return dam;
}

static data::Result readPedigree(data::Session &s, const PedigreeSelection &selection, const PedigreeEach &each)
{
    const common::extracts::ExtractProfile &p = T::profile();
    if (data::Result r = common::extracts::requireRoles({{"animal identifier", &p.animals.identifier}, {"animal's breed", &p.animals.breed},
                                       {"office's code", &p.offices.code}});
        !r)
        return r;
    if (selection.grandparents && T::lactationDams)
        if (data::Result r = common::extracts::openTables(s, {p.lactations.table}); !r)
            return r;
    data::View view(s, GRLA::def());
    joinPedigreeTables(view);
    view.orderByKey(common::extracts::keyBeginningWith(GRLA::def(), at(GRLA::def(), p.animals.identifier)));
    const QString query = selection.query.trimmed();
    QString filter = condition();
    if (!query.isEmpty())
        filter = selection.queryReplaces ? query : u"%1 AND (%2)"_s.arg(condition(), query);
    const data::FilterExpression e =
        data::FilterExpression::parse(filter, pedigreeScope(view, selection.breed.trimmed(), selection.office));
    if (!e.isValid())
        return data::Error(data::BackEndError, e.errorText());
    view.setFilter(e.condition(s.dialect()));
    if (data::Result r = view.open(); !r)
        return r;
    qint64 total = 0;
    (void)view.count(&total);
    qint64 done = 0;
    data::Result r = view.first(500);
    const common::extracts::ExtractProfile::Animals &a = p.animals;
    while (r) {
        for (const data::ViewRow &row : view.page()) {
            const auto v = [&](int table, int field) { return view.value(row, table, field); };
            PedigreeLine l;
            l.tattoo = textOf(v, Animal, a.tattoo);
            l.herdBook = textOf(v, Animal, a.herdBook);
            l.id = textOf(v, Animal, a.identifier);
            l.breed = textOf(v, Animal, a.breed);
            const int born = at(GRLA::def(), a.birth);
            l.born = born >= 0 ? v(Animal, born).toInt() : 0;
            l.sireName = textOf(v, Sire, p.sires.name);
            l.sireHerdBook = textOf(v, Animal, a.sire);
            l.sireId = textOf(v, Sire, p.sires.identifier);
            l.status = textOf(v, Animal, a.status);
            const Dam dam = damOf(v);
            l.damName = dam.name;
            l.damHerdBook = dam.herdBook;
            l.damId = dam.id;
            if (selection.grandparents)
                if (data::Result g = readGrandparents(s, p, dam, l, T::lactationDams); !g) {
                    view.close();
                    return g;
                }
            if (!each(l, ++done, total)) {
                view.close();
                return {};
            }
        }
        if (view.atEnd())
            break;
        r = view.next(500);
    }
    view.close();
    return r;
}

// ---- SetPedigreFajl ----

class PedigreeChoice;

static PedigreeSelection chosenPedigree()
{
    const ui::Period period = ui::AppState::instance().period();
    return {period.breed.trimmed(), period.regionalOffice.trimmed().toInt()};
}

// ---- PedigreFajl ----

class PedigreeList;

// ---- IspisPedigreFajla ----

// The query handed over takes the place of the breed and office condition.
static ui::ResponseCode printPedigree(const ui::ProcedureCall &call)
{
    PedigreeSelection selection = chosenPedigree();
    selection.query = call.handed.query;
    selection.queryReplaces = true;
    QList<PedigreeLine> lines;
    if (const data::Result r = readPedigree(*call.session, selection,
                                            [&](const PedigreeLine &l, qint64, qint64) {
                                                lines.append(l);
                                                return true;
                                            });
        !r) {
        ui::MessageBox::show(r.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    PedigreePrint print(lines);
    // The window of a report over the animal register.
    print.controller->setProgressTitle(T::profile().animals.table + u" Report"_s);
    report::ReportRequest request;
    return reportui::runReport(*print.controller, request, call.caller);
}

// ---- PedigreFajl2txt ----

static ui::ResponseCode writePedigree(const ui::ProcedureCall &call)
{
    PedigreeSelection selection = chosenPedigree();
    selection.query = call.handed.query;
    const QString path = pedigreeFilePath(selection.breed, selection.office);
    const QString done = u"Kreirana je datoteka: "_s + QDir::toNativeSeparators(path);
    const ui::ProcessDeclaration process{.procedure = u"PedigreFajl2txt"_s,
                                         .title = u"Processing Records"_s,
                                         .doneText = done,
                                         .cancelledText = u"Datoteka nije kreirana."_s,
                                         .failedText = u"Datoteka %1 nije kreirana:"_s.arg(QDir::toNativeSeparators(path))};
    return ui::runProcess(
        process,
        [&](ui::ProcessRun &run) -> data::Result {
            data::Session &s = *call.session;
            const data::Result w = writePedigreeFile(
                path, selection,
                [&s](const PedigreeSelection &chosen, const PedigreeEach &each) { return readPedigree(s, chosen, each); },
                [&](qint64 d, qint64 total) {
                    run.setRange(total);
                    run.setProgress(d);
                    return run.keepGoing();
                },
                nullptr);
            if (!w)
                return w;
            return run.isCancelled() ? run.stopped() : data::Result();
        },
        call.caller);
}

}; // PedigreeFileWindows

// SetPedigreFajl, PedigreFajl, IspisPedigreFajla, PedigreFajl2txt.
template<class T>
void registerPedigreeFileWindows(ui::ProcedureRegistry &registry)
{
    using W = PedigreeFileWindows<T>;
    using ui::ProcedureKind;
    using ui::SessionUse;
    registry.add(u"SetPedigreFajl"_s, ProcedureKind::Form, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new typename W::PedigreeChoice(call))->execute(); });
    registry.add(u"PedigreFajl"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                 &ui::ListWindow::run<typename W::PedigreeList>);
    registry.add(u"IspisPedigreFajla"_s, ProcedureKind::Report, SessionUse::CallersSession, &W::printPedigree);
    registry.add({u"PedigreFajl2txt"_s, ProcedureKind::Process, SessionUse::CallersSession, &W::writePedigree});
}

} // namespace cattle::extracts

#include "pedigreefilechoice_p.h"
#include "pedigreefilelist_p.h"
