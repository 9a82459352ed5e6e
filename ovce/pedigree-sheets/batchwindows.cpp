#include "batchwindows.h"

#include "procedures.h"

#include "common/certificates/runrows.h"
#include "common/owners/ownerquery.h"

#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QCheckBox>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

common::PdfRunMember runMember(SheetRun run)
{
    common::PdfRunMember m;
    m.procedure = run == SheetRun::Owner ? u"Ovce2PDF"_s : u"OvceSve2PDF"_s;
    m.title = u"MATIČNI LISTOVI"_s;
    m.fields = common::PdfRunMember::Fields::Id4Range;
    m.fromLabel = u"OD TETOVIRA"_s;
    m.toLabel = u"DO TETOVIRA"_s;
    m.fromValue = QString();
    m.toValue = u"ZZZZZZ"_s;
    m.fromName = u"ODTET"_s;
    m.toName = u"DOTET"_s;
    m.fromLength = 12;
    m.toLength = 12;
    m.animalName = u"SAV_TET"_s;
    m.counters = true;
    m.hidesOk = true;
    m.stopQuestion = u"Zaustavi kreiranje maticnih listova?"_s;
    m.stopCaption = u"KREIRAJ PDF"_s;
    m.closesAfterRun = true;
    return m;
}

bool culled(const Ovce &s) { return s.DATUMIZL > 1; }

struct Choices
{
    bool extract = false;      // UZ IZVOD
    bool supplement = false;   // UZ DOPUNU IZVODA
    bool herdBook = false;     // UZ ZAHTEV ZA HB
    bool culled = false;       // Izlučena grla
    bool yearlings = false;    // Šilježad
};

bool leftOut(const Ovce &s, const Choices &c)
{
    const bool noHerdBook = s.HB.trimmed().isEmpty();
    return (!c.culled && culled(s)) || (!c.yearlings && s.SILJEZE != 0)
           || (c.extract && (s.IZBACISASMOTRE != 0 || noHerdBook || s.IZBACISAIZVODA != 0 || culled(s)))
           || (c.supplement && (culled(s) || s.FLAG1 == 0))
           || (c.herdBook && (s.IZBACISAHBSPISKA != 0 || culled(s) || !noHerdBook || s.SILJEZE != 0));
}

} // namespace

SheetRunWindow::SheetRunWindow(SheetRun run, data::Session &session, const QString &query, QWidget *parent,
                               Writer writer)
    : PdfRunWindow(runMember(run), parent), m_run(run), m_session(session)
{
    const auto add = [this](const char *name, const char *text) {
        auto *box = new QCheckBox(QString::fromUtf8(text));
        box->setObjectName(QString::fromLatin1(name));
        addField(box);
    };
    add("SVE", "UZ IZVOD");
    add("AUTOM", "UZ DOPUNU IZVODA");
    add("ZAHB_BROJEVE", "UZ ZAHTEV ZA HB");
    add("IDU_IZLUCENA", "Izlučena grla");
    add("IDU_SILJEZE", "Šilježad");
    if (run == SheetRun::Owner)
        add("STAMPAC", "Samo ispis na štampaču");

    data::Session *s = &session;
    Work work;
    work.filter = [s, query](common::PdfRun &pdf) {
        return pdf.setFilter(query, *s, {&Ovce::def(), &VLASNICI::def(), &MESTA::def(), &Sluzbe::def(), &Rase::def()});
    };
    work.walk = [this, s](const common::PdfRun::Visit &visit, QString *error) {
        const Choices c{.extract = box(u"SVE"_s)->isChecked(),
                        .supplement = box(u"AUTOM"_s)->isChecked(),
                        .herdBook = box(u"ZAHB_BROJEVE"_s)->isChecked(),
                        .culled = box(u"IDU_IZLUCENA"_s)->isChecked(),
                        .yearlings = box(u"IDU_SILJEZE"_s)->isChecked()};
        const QString from = this->from();
        const QString to = this->to();
        const bool owner = m_run == SheetRun::Owner;
        const QString sql = owner ? u"SELECT * FROM {Ovce} WHERE SH_VLASNIKA = :o AND TETOVIR >= :f AND TETOVIR <= :t "
                                    u"ORDER BY TETOVIR, ACS"_s
                                  : u"SELECT * FROM {Ovce} WHERE TETOVIR >= :f AND TETOVIR <= :t ORDER BY TETOVIR, ACS"_s;
        QVariantMap values{{u"f"_s, from}, {u"t"_s, to}};
        if (owner)
            values.insert(u"o"_s, s->record<VLASNICI>().SH_VLASNIKA.trimmed());
        return common::walkRunRows<Ovce>(
            *s, sql, values,
            [&](const Ovce &sheep) {
                showAnimal(sheep.TETOVIR);
                const QString tattoo = sheep.TETOVIR.trimmed();
                if (tattoo < from || tattoo > to || leftOut(sheep, c))
                    return true;
                return visit(sheep.ACS);
            },
            error);
    };
    // The sheep as the register holds it now; one gone meanwhile passes on to
    // the writer, which counts it as not made rather than print another.
    work.prepare = [this, s](const QVariant &id) {
        if (common::makeRunRowCurrent<Ovce>(*s, u"SELECT * FROM {Ovce} WHERE ACS = :id"_s, {{u"id"_s, id}})) {
            if (m_run == SheetRun::Register)
                common::makeRunRowCurrent<VLASNICI>(*s, u"SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :o"_s,
                                                    {{u"o"_s, s->record<Ovce>().SH_VLASNIKA}});
            common::makeRunRowCurrent<MESTA>(*s, u"SELECT * FROM {MESTA} WHERE SH_MESTA = :m"_s,
                                             {{u"m"_s, s->record<VLASNICI>().SH_MESTA}});
            common::makeRunRowCurrent<Sluzbe>(*s, u"SELECT * FROM {Sluzbe} WHERE SH_SLUZBE = :r"_s,
                                              {{u"r"_s, s->record<MESTA>().SH_SLUZBE}});
        } else {
            s->record<Ovce>().ACS = id.toString();
            m_missing.insert(id.toString());
        }
        return true;
    };
    work.write = [this, s, writer](const QVariant &id, common::StopRequest &stop, QString *path, QString *error) {
        if (m_missing.contains(id.toString())) {
            *path = id.toString();
            *error = u"grlo nije u registru"_s;
            return false;
        }
        const bool printer = m_run == SheetRun::Owner && box(u"STAMPAC"_s)->isChecked();
        if (writer)
            return writer(printer, stop, path, error);
        return writeDispatchedSheet(*s, printer, &stop, this, path, error);
    };
    setWork(std::move(work));
}

QCheckBox *SheetRunWindow::box(const QString &name) const { return findChild<QCheckBox *>(name); }

void registerSheetRuns(ui::ProcedureRegistry &r)
{
    for (SheetRun run : {SheetRun::Owner, SheetRun::Register})
        r.add(runMember(run).procedure, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
              [run](const ui::ProcedureCall &call) {
                  SheetRunWindow window(run, *call.session, common::takeListQuery(*call.session), call.caller);
                  return window.exec() == QDialog::Accepted ? ui::ResponseCode::Completed
                                                            : ui::ResponseCode::Cancelled;
              });
}

} // namespace ovce
