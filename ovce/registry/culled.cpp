#include "culled.h"

#include "sheepprofile.h"

#include "common/registry/flock/culledflock.h"
#include "common/registry/flock/flockprofile.h"
#include "common/registry/flock/tattoochange.h"
#include "ovce_dict/tables/IZLUCENO.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using IF = IZLUCENO::Field;
using J = data::View::Join;

void culledColumns(ui::ListDeclaration &d)
{
    const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{IF::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    d.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    d.join(Ovce::def(), J::LeftOuter, {{IF::ID, Ovce::Field::ACS}});
    const struct { const char *header; int field; const char *picture; } columns[] = {
        {"ID", IF::ID, "@s20"},         {"TETOVIR", IF::TETOVIR, "@s12"}, {"HBRB", IF::HBRB, "@s19"},
        {"Sh Vlasnika", IF::SH_VLASNIKA, "@s4"}, {"Ime", IF::VLASNIK, "@s25"}, {"DATUM R", IF::DATUMR, "@d5"},
        {"POL", IF::POL, "@s2"},        {"DATUM I", IF::DATUMI, "@D5"},   {"UBJ", IF::UBJ, "@n5"},
        {"UBZ", IF::UBZ, "@n5"},        {"BMJ", IF::BMJ, "@n5"},          {"BJA", IF::BJA, "@n5"},
        {"RAZLOG I", IF::RAZLOG_I, "@s29"},
    };
    for (const auto &c : columns)
        d.column(QString::fromLatin1(c.header), c.field, QString::fromLatin1(c.picture));
    d.order(u"&1) ID"_s, IZLUCENO::Key::PO_ID, ui::LocatorKind::Contains);
    d.order(u"&2) DATUM"_s, IZLUCENO::Key::PO_DATUMUI, ui::LocatorKind::Step);
    d.storeSortOrder = true;
    d.queryFamily = u"SpisakIzlucenih"_s;
    d.queryFields = {{u"SIFRA VLASNIKA"_s, u"UPPER(IZL:SH_VLASNIKA)"_s, u"@s4"_s},
                     {u"DATUM I"_s, u"IZL:DATUMI"_s, u"@D5"_s},
                     {u"DATUM R"_s, u"IZL:DATUMR"_s, u"@d5"_s},
                     {u"POL"_s, u"UPPER(IZL:POL)"_s, u"@s2"_s},
                     {u"VLASNIK"_s, u"UPPER(IZL:VLASNIK)"_s, u"@s25"_s},
                     {u"MESTO"_s, u"UPPER(IZL:MESTO)"_s, u"@s25"_s},
                     {u"HBRB"_s, u"UPPER(IZL:HBRB)"_s, u"@s19"_s},
                     {u"RASA"_s, u"UPPER(OVC:RASA)"_s, u"@s25"_s},
                     {u"SIFRA ROO"_s, u"MES:SH_SLUZBE"_s, u"@n02"_s}};
}

common::flock::CulledFlockDeclaration makeCulled()
{
    common::flock::CulledFlockDeclaration d;
    d.flock = &sheepProfile();
    d.work = &IZLUCENO::def();
    d.workName = u"#zzz_izluceno"_s;
    d.sales = &PEDO::def();
    d.saleAnimal = PEDO::Field::ID;
    d.saleDay = PEDO::Field::DATUM_PROD;
    d.cullingCause = Ovce::Field::UZROK;
    d.herdbook = Ovce::Field::HB;
    d.placeName = MESTA::Field::NAZIV;
    d.birthUse = PJAG::Field::UPOTREBA;
    d.birthDefect = PJAG::Field::MANA;
    d.deadUse = u"U"_s;
    d.defectMark = u"Sa manom"_s;
    d.periodDialog = u"OdDoDatuma"_s;
    d.title = u"SPISAK IZLUČENIH GRLA"_s;
    d.countPicture = u"@n-14"_s;
    d.printButton = u"&ISPIS"_s;
    d.print = u"IspisIzlucenih"_s;
    d.columns = culledColumns;
    return d;
}

// SetUpisiTetovir: the period, then the correction.
class TattooCorrectionWindow : public ui::WindowController
{
public:
    explicit TattooCorrectionWindow(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow) {}

protected:
    int startup() override
    {
        setWindowTitle(u"KOREKCIJA TETOVIR BROJEVA..."_s);
        const core::Picture &day = core::Picture::cached(u"@d5"_s);
        const ui::Period period = ui::AppState::instance().period();
        auto *w = new QWidget;
        auto *from = new QLineEdit(period.from > 0 ? day.format(period.from) : QString(), w);
        from->setObjectName(u"from"_s);
        auto *to = new QLineEdit(period.to > 0 ? day.format(period.to) : QString(), w);
        to->setObjectName(u"to"_s);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        auto *form = new QFormLayout;
        form->addRow(u"od datuma"_s, from);
        form->addRow(u"do datuma"_s, to);
        auto *layout = new QVBoxLayout(w);
        layout->addWidget(new QLabel(u"Upis tetovir brojeva u maticnu evidenciju iz registara"_s));
        layout->addLayout(form);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(w);
        connect(ok, &QPushButton::clicked, this, [this, from, to, &day] {
            ui::Period p = ui::AppState::instance().period();
            p.from = day.deformatDate(from->text());
            p.to = day.deformatDate(to->text());
            ui::AppState::instance().setPeriod(p);
            callProcedure(u"KorekcijaTetovirBrojeva"_s);
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }
};

// KorekcijaTetovirBrojeva over the period in force.
ui::ResponseCode runCorrection(const ui::ProcedureCall &call)
{
    const ui::Period period = ui::AppState::instance().period();
    common::flock::TattooCorrection c;
    {
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, call.caller);
        progress.setWindowTitle(u"KOREKCIJA TETOVIR BROJEVA..."_s);
        progress.show();
        QApplication::processEvents();
        c = common::flock::correctYearlingTattoos(*call.session, sheepProfile(), period.from, period.to);
    }
    if (!c.result) {
        ui::MessageBox::show(QString::number(c.result.code()) + u"# "_s + c.result.text(), QString(),
                             ui::MessageIcon::None, u"&OK"_s, 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    ui::MessageBox::show(u"Korigovani su tetovir brojevi u maticnoj evidenciju iz registra jagnjenja."_s +
                             u"\nPromenjeno: %1, ostavljeno (različiti tetoviri u registru): %2"_s.arg(c.changed).arg(c.left),
                         QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace

const common::flock::CulledFlockDeclaration &culledSheep()
{
    static const common::flock::CulledFlockDeclaration d = makeCulled();
    return d;
}

void registerCulledProcedures(ui::ProcedureRegistry &registry)
{
    common::flock::registerCulledFlockList(registry, u"SpisakIzlucenih"_s, culledSheep());
    registry.add(u"SetUpisiTetovir"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return (new TattooCorrectionWindow(call))->execute(); });
    registerCulledPrint(registry);
    registry.add(u"KorekcijaTetovirBrojeva"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession, &runCorrection);
}

} // namespace ovce
