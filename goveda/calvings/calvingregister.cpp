#include "calvingregister.h"

#include "govedacalvings.h"

#include "goveda/frame/govedaprofile.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/EIRKRAVE_KOD.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/calvingregister/filenamedialog.h"
#include "common/calvings/calvingrules.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace goveda {

namespace {

using P = Promene::F;

QString registerClipped(const QString &value)
{
    return common::registerText(value);
}

// A row of the register's grid written through the calving-save service: a
// date on or before the register's lock is refused with its text.
data::Result writeRegisterRow(data::Session &s, ui::RowWrite write, qint32 storedDay)
{
    Promene &p = s.record<Promene>();
    common::CalvingSave service = calvingService(s);
    if (write == ui::RowWrite::Insert) {
        // A row added here belongs to the register's book.
        p.KNJIGA = s.record<Knjige>().KNJIGA;
        p.RECID = service.newRowId(ui::AppState::instance().today());
    }
    const common::CalvingWriteKind kind = write == ui::RowWrite::Insert   ? common::CalvingWriteKind::Insert
                                          : write == ui::RowWrite::Change ? common::CalvingWriteKind::Change
                                                                          : common::CalvingWriteKind::Delete;
    data::TableRelations &relations = s.relations(Promene::def());
    const common::CalvingSaveResult r = saveCalving(s, service, kind, storedDay, [&relations, write] {
        return write == ui::RowWrite::Insert   ? relations.insert()
               : write == ui::RowWrite::Change ? relations.update()
                                               : relations.remove();
    }, false);
    if (r.saved())
        return {};
    data::Error refused(r.result ? data::BackEndError : r.result.error().code(), r.message);
    refused.setMessage({QString(), r.message});
    return refused;
}

template<ui::ResponseCode (*Run)(const common::RegisterProgram &, data::Session &, const common::RegisterBook &,
                                 const QString &, QWidget *)>
ui::ListAction registerAction(const char *name, const QString &text)
{
    return {.name = QString::fromLatin1(name), .text = text,
            .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                Run(govedaRegister(), *list.session(), registerBook(*list.session()), query.text(), list.window());
            }};
}

// The prints and the export started by name (by another list): no list's query.
template<ui::ResponseCode (*Run)(const common::RegisterProgram &, data::Session &, const common::RegisterBook &,
                                 const QString &, QWidget *)>
ui::ResponseCode registerByName(const ui::ProcedureCall &call)
{
    return call.session ? Run(govedaRegister(), *call.session, registerBook(*call.session), QString(), call.caller)
                        : ui::ResponseCode::Cancelled;
}

} // namespace

const common::RegisterProgram &govedaRegister()
{
    static const common::RegisterProgram program = [] {
        common::RegisterProgram p;
        p.organisationName = QString::fromLatin1(settings::kOrganisationName);
        p.registrationNumber = QString::fromLatin1(settings::kRegistrationNumber);
        p.address = QStringLiteral("ADRESA");
        p.place = QStringLiteral("MESTO");
        p.staffBasic = QStringLiteral("KADAR2");
        p.staffZootechnician = QStringLiteral("KADAR3");
        p.eRegisterRow = [] { return common::calvingRegisterRow(EIRKRAVE_KOD::def()); };
        p.bookAsksCopies = false;
        p.exportByBook = true;
        return p;
    }();
    return program;
}

common::RegisterBook registerBook(data::Session &session)
{
    const Knjige &book = session.record<Knjige>();
    return {registerClipped(book.KNJIGA), registerClipped(book.NAZIV1)};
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
    d.join<Asist>(owner, J::LeftOuter, {{VLASNICI::F::SHASIST, Asist::F::SHASIST}});
    const auto place = d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
    d.join<Sluzbe>(place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
    d.join<Trezor>(place, J::LeftOuter, {{MESTA::F::SHTREZORA, Trezor::F::SHTREZORA}});

    const QString damGroup = QStringLiteral("PODACI O MAJCI");
    {
        ui::ListColumn &cow = d.column(QStringLiteral("ID BROJ"), P::IDG, QStringLiteral("@s14"));
        cow.group = damGroup;
        cow.editable = false;
    }
    d.column(dam, QStringLiteral("HB BROJ"), GRLA::F::HB, QStringLiteral("@s10")).group = damGroup;
    d.column(dam, QStringLiteral("DATUM"), GRLA::F::DATUM, QStringLiteral("@D5")).group = damGroup;
    d.column(dam, QStringLiteral("OTAC"), GRLA::F::OTAC, QStringLiteral("@s15")).group = damGroup;
    d.column(dam, QStringLiteral("ID MAJKE"), GRLA::F::IDM, QStringLiteral("@s14")).group = damGroup;
    const QString calf = QStringLiteral("PODACI O TELETU");
    d.column(QStringLiteral("DATUM"), P::DATUM_T, QStringLiteral("@d5")).group = calf;
    d.column(QStringLiteral("OTAC"), P::BIK_OS, QStringLiteral("@s10")).group = calf;
    {
        ui::ListColumn &designation = d.computed(QStringLiteral("Registar"), QString(), QStringLiteral("@s14"));
        designation.group = calf;
        designation.value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            const data::View &v = list.view();
            return common::registerDesignation(v.value(row, 0, P::REGISTAR2).toString(),
                                               v.value(row, 0, P::KNJIGA).toString(), v.value(row, 0, P::GODREG).toInt(),
                                               v.value(row, 0, P::REGBR).toInt());
        };
    }
    d.column(QStringLiteral("TBRT"), P::TBRT, QStringLiteral("@s5")).group = calf;
    d.column(QStringLiteral("ID Teleta"), P::ID_TELETA, QStringLiteral("@s14")).group = calf;
    d.column(QStringLiteral("P"), P::POL, QStringLiteral("@s1")).group = calf;
    d.column(QStringLiteral("TTT"), P::TTT, QStringLiteral("@n2")).group = calf;
    d.column(QStringLiteral("OT"), P::OT, QStringLiteral("@n1B")).group = calf;
    d.column(QStringLiteral("OTT"), P::OTT, QStringLiteral("@n1B")).group = calf;
    d.column(owner, QStringLiteral("VLASNIK"), VLASNICI::F::IME, QStringLiteral("@s25"));
    d.column(place, QStringLiteral("MESTO"), MESTA::F::NAZIV, QStringLiteral("@s25"));
    d.column(dam, QStringLiteral("RASA"), GRLA::F::RASA, QStringLiteral("@s25"));

    d.order(QStringLiteral("&1) ID"), Promene::Key::Po_Registru, ui::LocatorKind::None);
    d.value(QStringLiteral("KNJIGA_REG"), [s] { return registerClipped(s->record<Knjige>().KNJIGA); });
    d.value(QStringLiteral("ODDATUMA"), [] { return ui::AppState::instance().period().from; });
    d.value(QStringLiteral("DODATUMA"), [] { return ui::AppState::instance().period().to; });
    d.filter = QStringLiteral("PRO:KNJIGA = KNJIGA_REG AND PRO:DATUM_T >= ODDATUMA AND PRO:DATUM_T <= DODATUMA");
    d.total(QStringLiteral("UKGRLA"), ui::ListTotal::Count);
    // Rows are edited in the grid; every write goes through the calving-save
    // service, which refuses a date in the locked register.
    d.editInPlace = true;
    d.writeRow = [s](ui::RecordListView &list, ui::RowWrite write, const data::ViewRow *stored) {
        return writeRegisterRow(*s, write, stored ? list.view().value(*stored, 0, P::DATUM_T).toInt() : 0);
    };
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (registerClipped(list.view().value(row, 0, P::STATUS_T).toString()) == QStringLiteral("M")) {
            c.text = QColor(128, 0, 0);
            c.selectedBackground = QColor(128, 0, 0);
        }
        return c;
    };
    d.action(registerAction<&common::printRegister>("register", QStringLiteral("REGISTAR PRIPLOĐAVANJA I OCENE TELADI")));
    d.action(registerAction<&common::printRegisterByDate>("byDate", QStringLiteral("ISPIS (po datumu)")));
    d.action(registerAction<&common::exportRegister>("export", QStringLiteral("Izvoz za Excel")));
    const QString wide = QStringLiteral("@s25");
    d.query(QStringLiteral("SpisakPrvotelki"),
            {{QStringLiteral("VLASNIK"), QStringLiteral("UPPER(VLA:Ime)"), wide},
             {QStringLiteral("MESTO"), QStringLiteral("UPPER(MES:NAZIV)"), wide},
             {QStringLiteral("ŠIFRA SLUŽBE"), QStringLiteral("UPPER(SLU:Sh_Sluzbe)"), QStringLiteral("@n02")},
             {QStringLiteral("RASA"), QStringLiteral("UPPER(GRL:RASA)"), wide},
             {QStringLiteral("SIFRA KNJIGE"), QStringLiteral("UPPER(PRO:Knjiga)"), QStringLiteral("@s3")},
             {QStringLiteral("Sifra trezora"), QStringLiteral("UPPER(TRE:ShTrezora)"), QStringLiteral("@n03")},
             {QStringLiteral("Naziv trezora"), QStringLiteral("UPPER(TRE:NAZIV)"), QStringLiteral("@s30")},
             {QStringLiteral("Sifra asistenta"), QStringLiteral("UPPER(ASI:ShAsist)"), QStringLiteral("@n03")},
             {QStringLiteral("Ime asistenta"), QStringLiteral("UPPER(ASI:NAZIV)"), QStringLiteral("@s30")},
             {QStringLiteral("Knjiga"), QStringLiteral("UPPER(PRO:Knjiga)"), QStringLiteral("@s3")},
             {QStringLiteral("GODINA"), QStringLiteral("UPPER(PRO:GODREG)"), QStringLiteral("@n04")},
             {QStringLiteral("BROJ REGISTRA"), QStringLiteral("UPPER(PRO:REGBR)"), QStringLiteral("@n_5b")}});
    ui::ListDeclaration out = std::move(d);
    return out;
}

KnjigaRegistra::KnjigaRegistra(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

void KnjigaRegistra::declare(ui::ListDeclaration &declaration)
{
    declaration = registerListDeclaration(session());
    if (request() == ui::RequestCode::View) {
        declaration.editInPlace = false;
        declaration.writeRow = {};
    }
}

int KnjigaRegistra::startup()
{
    if (const int refused = ListWindow::startup())
        return refused;
    const ui::Period period = ui::AppState::instance().period();
    const core::Picture &d5 = core::Picture::cached(QStringLiteral("@d5"));
    auto *book = new QLabel(registerClipped(session()->record<Knjige>().NAZIV1));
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

void registerCalvingRegisterProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(QStringLiteral("KnjigaRegistra"), K::ListWindow, S::CallersSession, &ui::ListWindow::run<KnjigaRegistra>);
    r.add(QStringLiteral("RegistarPoDatumu"), K::Report, S::CallersSession, &registerByName<&common::printRegisterByDate>);
    r.add(QStringLiteral("IspisRegistraPriplodjavanja"), K::Report, S::CallersSession,
          &registerByName<&common::printRegisterOfMatings>);
    r.add(QStringLiteral("IspisRegistraBG"), K::Report, S::CallersSession, &registerByName<&common::printRegisterBG>);
    r.add(QStringLiteral("ExportKnjigeRegistar"), K::Process, S::CallersSession, &registerByName<&common::exportRegister>);
    // The export's file name: proposed from the firm and the book, kept for the export that asked.
    r.add(QStringLiteral("IzaberiDatoteku"), K::PlainWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        const common::RegisterBook book = registerBook(*call.session);
        const std::optional<QString> name = common::chooseExportFile(
            common::RegisterExport::proposedName(ui::AppState::instance().setting(
                                                     QString::fromLatin1(settings::kOrganisationName)),
                                                 book.name),
            call.caller);
        if (!name)
            return ui::ResponseCode::Cancelled;
        ui::AppState::instance().setSetting(QStringLiteral("EXP_DAT"), *name);
        return ui::ResponseCode::Completed;
    });
}

} // namespace goveda
