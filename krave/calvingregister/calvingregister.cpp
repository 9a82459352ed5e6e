#include "calvingregister.h"

#include "krave/ereports/ereports.h"
#include "krave/frame/kraveprofile.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/EIRKRAVE_KOD.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "common/calvingregister/filenamedialog.h"
#include "common/calvingregister/registerexport.h"
#include "common/calvings/calvingrules.h"
#include "common/calvings/calvingsave.h"
#include "krave/calvings/calvings.h"
#include "common/frame/copiesdialog.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

using P = Promene::F;

QString bookText(const QString &value)
{
    return common::registerText(value);
}

} // namespace

// ---- KnjigaRegistra ----

KnjigaRegistra::KnjigaRegistra(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

void KnjigaRegistra::declare(ui::ListDeclaration &declaration)
{
    declaration = registerListDeclaration(session());
}

data::Result writeRegisterRow(data::Session &s, ui::RowWrite write, qint32 storedDay, int ownerAssistant)
{
    Promene &p = s.record<Promene>();
    common::CalvingSave service(s);
    if (write == ui::RowWrite::Insert) {
        // A row added here belongs to the register's book.
        p.KNJIGA = s.record<Knjige>().KNJIGA;
        p.RECID = service.newRowId(ui::AppState::instance().today());
    }
    common::CalvingWrite w;
    w.kind = write == ui::RowWrite::Insert   ? common::CalvingWriteKind::Insert
             : write == ui::RowWrite::Change ? common::CalvingWriteKind::Change
                                             : common::CalvingWriteKind::Delete;
    w.storedDay = storedDay;
    w.day = write == ui::RowWrite::Delete ? storedDay : p.DATUM_T;
    w.ownerAssistant = ownerAssistant;
    w.followUps = false;   // the calving row as typed, as the table manager writes it
    data::TableRelations &relations = s.relations(Promene::def());
    w.writeRow = [&relations, write] {
        return write == ui::RowWrite::Insert   ? relations.insert()
               : write == ui::RowWrite::Change ? relations.update()
                                               : relations.remove();
    };
    const common::CalvingSaveResult r = service.save(w, registerLockDay(), calvingUser());
    if (r.saved())
        return {};
    data::Error refused(r.result ? data::BackEndError : r.result.error().code(), r.message);
    refused.setMessage({QString(), r.message});
    return refused;
}

ui::ListDeclaration registerListDeclaration(data::Session *s)
{
    using J = data::View::Join;
    ui::ListOf<Promene> d;
    d.title = QStringLiteral("REGISTAR TELENJA");
    d.headerSorting = true;
    d.prepare(QStringLiteral("UnosPerioda"), {});
    const auto dam = d.join<GRLA>(J::LeftOuter, {{P::IDG, GRLA::F::IDG}});
    const auto owner = d.join<VLASNICI>(J::LeftOuter, {{P::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    const auto assistant = d.join<Asist>(owner, J::LeftOuter, {{VLASNICI::F::SHASIST, Asist::F::SHASIST}});
    const auto place = d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
    d.join<Sluzbe>(place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});

    const QString damGroup = QStringLiteral("PODACI O MAJCI");
    {
        ui::ListColumn &cow = d.column(QStringLiteral("ID BROJ"), P::IDG, QStringLiteral("@s13"));
        cow.group = damGroup;
        cow.editable = false;   // the calf's data are edited here, not whose calving it is
    }
    d.column(dam, QStringLiteral("HB BROJ"), GRLA::F::HB, QStringLiteral("@s10")).group = damGroup;
    d.column(dam, QStringLiteral("DATUM"), GRLA::F::DATUM, QStringLiteral("@D5")).group = damGroup;
    d.column(dam, QStringLiteral("OTAC"), GRLA::F::OTAC, QStringLiteral("@s15")).group = damGroup;
    d.column(dam, QStringLiteral("ID MAJKE"), GRLA::F::IDM, QStringLiteral("@s13")).group = damGroup;
    const QString calf = QStringLiteral("PODACI O TELETU");
    d.column(QStringLiteral("DATUM"), P::DATUM_T, QStringLiteral("@d5")).group = calf;
    d.column(QStringLiteral("OTAC"), P::BIK_OS, QStringLiteral("@s10")).group = calf;
    {
        ui::ListColumn &designation = d.computed(QStringLiteral("Registar"), QString(), QStringLiteral("@s14"));
        designation.group = calf;
        designation.value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            const data::View &v = list.view();
            return common::registerDesignation(v.value(row, 0, P::REGISTAR2).toString(), v.value(row, 0, P::KNJIGA).toString(),
                                               v.value(row, 0, P::GODREG).toInt(), v.value(row, 0, P::REGBR).toInt());
        };
    }
    d.column(QStringLiteral("TBRT"), P::TBRT, QStringLiteral("@s5")).group = calf;
    d.column(QStringLiteral("ID Teleta"), P::ID_TELETA, QStringLiteral("@s13")).group = calf;
    d.column(QStringLiteral("P"), P::POL, QStringLiteral("@s1")).group = calf;
    d.column(QStringLiteral("TTT"), P::TTT, QStringLiteral("@n2")).group = calf;
    d.column(QStringLiteral("OT"), P::OT, QStringLiteral("@n1B")).group = calf;
    d.column(QStringLiteral("OTT"), P::OTT, QStringLiteral("@n1B")).group = calf;
    d.column(QStringLiteral("TOK"), P::TOK, QStringLiteral("@s1")).group = calf;
    d.column(owner, QStringLiteral("VLASNIK"), VLASNICI::F::IME, QStringLiteral("@s25")).group = calf;
    d.column(place, QStringLiteral("MESTO"), MESTA::F::NAZIV, QStringLiteral("@s25")).group = calf;
    d.column(dam, QStringLiteral("RASA"), GRLA::F::RASA, QStringLiteral("@s25")).group = calf;

    d.order(QStringLiteral("&1) ID"), Promene::Key::Po_Registru, ui::LocatorKind::Incremental).locatorField =
        P::GODREG.index;
    d.value(QStringLiteral("KNJIGA_REG"), [s] { return bookText(s->record<Knjige>().KNJIGA); });
    d.value(QStringLiteral("ODDATUMA"), [] { return ui::AppState::instance().period().from; });
    d.value(QStringLiteral("DODATUMA"), [] { return ui::AppState::instance().period().to; });
    d.filter = QStringLiteral("PRO:KNJIGA = KNJIGA_REG AND PRO:DATUM_T >= ODDATUMA AND PRO:DATUM_T <= DODATUMA");
    d.total(QStringLiteral("UKGRLA"), ui::ListTotal::Count);
    // Rows are edited in the grid; every write goes through the calving-save
    // service, which refuses a locked date and another assistant's cow.
    d.editInPlace = true;
    d.writeRow = [s, assistant](ui::RecordListView &list, ui::RowWrite write, const data::ViewRow *stored) {
        return writeRegisterRow(*s, write, stored ? list.view().value(*stored, 0, P::DATUM_T).toInt() : 0,
                                stored ? list.view().value(*stored, assistant.index, Asist::F::SHASIST).toInt() : 0);
    };
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (bookText(list.view().value(row, 0, P::STATUS_T).toString()) == QStringLiteral("M")) {
            c.text = QColor(128, 0, 0);
            c.selectedBackground = QColor(128, 0, 0);
        }
        return c;
    };
    d.action({.name = QStringLiteral("register"), .text = QStringLiteral("REGISTAR PRIPLOĐAVANJA I OCENE TELADI"),
              .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                  printRegister(*list.session(), query.text(), list.window());
              }});
    d.action({.name = QStringLiteral("byDate"), .text = QStringLiteral("ISPIS (po datumu)"),
              .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                  printRegisterByDate(*list.session(), query.text(), list.window());
              }});
    d.action({.name = QStringLiteral("export"), .text = QStringLiteral("Izvoz za Excel"),
              .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                  exportRegister(*list.session(), query.text(), list.window());
              }});
    const QString field = QStringLiteral("@s25");
    d.query(QStringLiteral("KnjigaRegistra"),
            {{QStringLiteral("VLASNIK"), QStringLiteral("UPPER(VLA:Ime)"), field},
             {QStringLiteral("MESTO"), QStringLiteral("UPPER(MES:NAZIV)"), field},
             {QStringLiteral("ŠIFRA SLUŽBE"), QStringLiteral("UPPER(SLU:Sh_Sluzbe)"), QStringLiteral("@n02")},
             {QStringLiteral("RASA"), QStringLiteral("UPPER(GRL:RASA)"), field},
             {QStringLiteral("SIFRA KNJIGE"), QStringLiteral("UPPER(PRO:Knjiga)"), QStringLiteral("@s3")},
             {QStringLiteral("Sifra asistenta"), QStringLiteral("UPPER(ASI:ShAsist)"), QStringLiteral("@n03")},
             {QStringLiteral("Ime asistenta"), QStringLiteral("UPPER(ASI:NAZIV)"), QStringLiteral("@s30")},
             {QStringLiteral("Knjiga"), QStringLiteral("UPPER(PRO:Knjiga)"), QStringLiteral("@s3")},
             {QStringLiteral("GODINA"), QStringLiteral("UPPER(PRO:GODREG)"), QStringLiteral("@n04")},
             {QStringLiteral("BROJ REGISTRA"), QStringLiteral("UPPER(PRO:REGBR)"), QStringLiteral("@n_5b")}});
    ui::ListDeclaration out = std::move(d);
    return out;
}

int KnjigaRegistra::startup()
{
    if (const int refused = ListWindow::startup())
        return refused;
    const ui::Period period = ui::AppState::instance().period();
    const core::Picture &d5 = core::Picture::cached(QStringLiteral("@d5"));
    auto *book = new QLabel(bookText(session()->record<Knjige>().NAZIV1));
    book->setObjectName(QStringLiteral("book"));
    auto *shown = new QLabel(QStringLiteral("PERIOD: ") + d5.format(period.from) + QStringLiteral(" - ") + d5.format(period.to));
    shown->setObjectName(QStringLiteral("period"));
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("count"));
    auto *row = new QHBoxLayout;
    row->addWidget(book);
    row->addWidget(shown);
    row->addStretch();
    row->addWidget(m_count);
    topArea()->addLayout(row);
    connect(list(), &ui::RecordListView::totalsChanged, this, &KnjigaRegistra::showCount);
    showCount();
    return 0;
}

void KnjigaRegistra::showCount()
{
    if (m_count)
        m_count->setText(core::Picture::cached(QStringLiteral("@n-14")).format(list()->total(QStringLiteral("UKGRLA"))));
}

// ---- prints, the e-register and the export, over the register's run ----

namespace {

const common::RegisterProgram &kraveRegister()
{
    static const common::RegisterProgram program = [] {
        common::RegisterProgram p;
        p.organisationName = QString::fromLatin1(settings::kOrganisationName);
        p.registrationNumber = QString::fromLatin1(settings::kRegistrationNumber);
        p.address = QStringLiteral("Adresa");
        p.place = QStringLiteral("Mesto");
        p.staffBasic = QStringLiteral("Kadar2");
        p.staffZootechnician = QStringLiteral("Kadar3");
        p.eRegisterRow = &eRegisterRow;
        p.byDateScanCopy = true;
        return p;
    }();
    return program;
}

common::RegisterBook sessionBook(data::Session &session)
{
    const Knjige &book = session.record<Knjige>();
    return {bookText(book.KNJIGA), bookText(book.NAZIV1)};
}

} // namespace

common::RegisterPrintValues registerPrintValues(data::Session &session)
{
    return common::registerPrintValues(kraveRegister(), sessionBook(session));
}

ui::ResponseCode printRegisterByDate(data::Session &session, const QString &query, QWidget *parent)
{
    return common::printRegisterByDate(kraveRegister(), session, sessionBook(session), query, parent);
}

ui::ResponseCode printRegisterBG(data::Session &session, const QString &query, QWidget *parent)
{
    return common::printRegisterBG(kraveRegister(), session, sessionBook(session), query, parent);
}

ui::ResponseCode printRegisterOfMatings(data::Session &session, const QString &query, QWidget *parent)
{
    return common::printRegisterOfMatings(kraveRegister(), session, sessionBook(session), query, parent);
}

ui::ResponseCode printRegister(data::Session &session, const QString &query, QWidget *parent)
{
    if (session.access<Knjige>().open())
        session.access<Knjige>().close();
    return common::printRegister(kraveRegister(), session, sessionBook(session), query, parent);
}

common::ereports::CentralReport eRegisterRow()
{
    common::ereports::CentralReport row = ereports::registerReport();
    row.table = &EIRKRAVE_KOD::def();
    return row;
}

void posaljiERegistar(data::Session &session, QString *code, QWidget *parent)
{
    common::sendRegisterWithCode(kraveRegister(), session, sessionBook(session), code, parent);
}

// ---- export ----

ui::ResponseCode exportRegister(data::Session &session, const QString &query, QWidget *parent)
{
    return common::exportRegister(kraveRegister(), session, sessionBook(session), query, parent);
}

} // namespace krave
