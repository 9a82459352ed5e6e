#include "testforms.h"

#include "formtest_dict/tables/GRLA.h"
#include "formtest_dict/tables/MESTA.h"
#include "formtest_dict/tables/TREZOR.h"
#include "formtest_dict/tables/VLASNICI.h"
#include "formtest_dict/tables/ZPER.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;
using formtest::GRLA;
using formtest::MESTA;
using formtest::TREZOR;
using formtest::VLASNICI;
using formtest::ZPER;

namespace testforms {

namespace {

// A typical code-list form: its table, its tab and its fields.
class UpdateTrezor : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<TREZOR>(u"Form Trezor"_s);
        addTab(u"&1) General"_s);
        entry(u"Šifra"_s, TREZOR::Field::SHTREZORA, u"@n03"_s).required();
        entry(u"Naziv"_s, TREZOR::Field::NAZIV, u"@s30"_s);
    }
};

class UpdateTrezorShown : public UpdateTrezor
{
public:
    using UpdateTrezor::UpdateTrezor;

protected:
    void declare() override
    {
        UpdateTrezor::declare();
        setDeleteShowsForm();
    }
};

// A code-list form whose code stands above its tabs: declared before the first tab.
class UpdateTrezorHeaded : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<TREZOR>(u"Form Trezor"_s);
        entry(u"Šifra"_s, TREZOR::Field::SHTREZORA, u"@n03"_s).required();
        addTab(u"&1) Naziv"_s);
        entry(u"Naziv"_s, TREZOR::Field::NAZIV, u"@s30"_s);
    }
};

// A code-list form whose name, which must be filled, is on its second tab.
class UpdateTrezorTabs : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<TREZOR>(u"Form Trezor"_s);
        addTab(u"&1) Šifra"_s);
        entry(u"Šifra"_s, TREZOR::Field::SHTREZORA, u"@n03"_s).required();
        addTab(u"&2) Naziv"_s);
        entry(u"Naziv"_s, TREZOR::Field::NAZIV, u"@s30"_s).required();
    }
};

// A form with a lookup, every kind of field, defaults and a tab shown by the data.
class UpdateMesta : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<MESTA>(u"Form MESTA"_s);
        addTab(u"&1) General"_s);
        // A known postcode fills in the place's name, written straight into the record;
        // "00000" is refused without a word of the form's own.
        entry(u"Šifra"_s, MESTA::Field::SH_MESTA, u"@s5"_s).required().onAccepted([this](ui::FormField &) {
            if (record<MESTA>().SH_MESTA == u"00000"_s)
                return false;
            if (formRequest() == ui::RequestCode::Insert && record<MESTA>().SH_MESTA == u"11000"_s)
                record<MESTA>().NAZIV = u"Beograd"_s;
            return true;
        });
        entry(u"Naziv mesta"_s, MESTA::Field::NAZIV, u"@s25"_s);
        // A button of the form's own beside the district: the home district.
        QToolButton *home = ui::besideButton(u"homeDistrict"_s, u"Matični okrug"_s);
        QObject::connect(home, &QToolButton::clicked, this, [this] {
            record<MESTA>().SHTREZORA = 7;
            refresh();
        });
        entry(u"Okrug"_s, MESTA::Field::SHTREZORA, u"@n03"_s)
            .lookup(ui::fieldOf<TREZOR>(TREZOR::Field::SHTREZORA), TREZOR::Key::Po_ShTrezora, u"BrowseTrezor"_s)
            .show(ui::fieldOf<TREZOR>(TREZOR::Field::NAZIV))
            .beside(home);
        // A push button with the sign beside the show's day and its calendar.
        auto *lastShow = new QPushButton(u"..."_s);
        lastShow->setObjectName(u"lastShow"_s);
        date(u"Smotra"_s, MESTA::Field::DATUMSMOTRE, u"@d6b"_s).beside(lastShow);
        checkBox(u"Aktivno"_s, MESTA::Field::AKTIVNO);
        optionGroup(u"Način"_s, MESTA::Field::NACIN,
                    {{u"Prodaja za priplod"_s, {}}, {u"Uginula"_s, {}}, {u"Prekid kontrole"_s, {}}});
        optionGroup(u"Tip"_s, MESTA::Field::TIP, {{u"Prvi"_s, 1}, {u"Drugi"_s, 2}}).defaultValue(2);
        dropList(u"Kategorija"_s, MESTA::Field::KATEGORIJA, {{u"Selo"_s, {}}, {u"Grad"_s, {}}});
        spin(u"Broj"_s, MESTA::Field::BROJ, 0, 99);
        // A control of the form's own: empties the name.
        auto *clear = new QPushButton(u"IZBRIŠI NAZIV"_s);
        clear->setObjectName(u"IZBRIŠI NAZIV"_s);
        QObject::connect(clear, &QPushButton::clicked, this, [this] {
            field(MESTA::Field::NAZIV)->setEditValue(QString());
            field(MESTA::Field::NAZIV)->commit();
        });
        addControl(clear);
        entry(u"Cena"_s, MESTA::Field::CENA, u"@n10.2"_s);
        addTab(u"&2) Aktivno"_s);
        memo(u"Napomena"_s, MESTA::Field::NAPOMENA);
    }
    void primeRecord() override { record<MESTA>().BROJ = 5; }
    void onRefresh() override { setTabVisible(1, record<MESTA>().AKTIVNO == 1); }
};

// A place's fields as a sheet shows them: several to a row, without a
// prompt, above the sheet, and an option the view leaves clickable.
class UpdateMestaRows : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<MESTA>(u"Form MESTA"_s);
        addTab(u"&1) General"_s);
        ui::FormField &code = entry(u"Šifra"_s, MESTA::Field::SH_MESTA, u"@s5"_s).required();
        entry(u"Naziv mesta"_s, MESTA::Field::NAZIV, u"@s25"_s).inRowOf(code);
        ui::FormField &district =
            entry(u"Okrug"_s, MESTA::Field::SHTREZORA, u"@n03"_s)
                .lookup(ui::fieldOf<TREZOR>(TREZOR::Field::SHTREZORA), TREZOR::Key::Po_ShTrezora, u"BrowseTrezor"_s)
                .show(ui::fieldOf<TREZOR>(TREZOR::Field::NAZIV));
        display(u"Naziv okruga"_s, ui::fieldOf<TREZOR>(TREZOR::Field::NAZIV)).aboveSheet(Qt::AlignRight);
        date(u"Smotra"_s, MESTA::Field::DATUMSMOTRE).inRowOf(district, ui::RowPrompt::With);
        checkBox(u"Aktivno"_s, MESTA::Field::AKTIVNO).inRowOf(district, ui::RowPrompt::Without, ui::RowPlace::First);
        optionGroup(u"Način"_s, MESTA::Field::NACIN,
                    {{u"Prodaja za priplod"_s, {}}, {u"Uginula"_s, {}}, {u"Prekid kontrole"_s, {}}})
            .clickableInView();
        optionGroup(u"Tip"_s, MESTA::Field::TIP, {{u"Prvi"_s, 1}, {u"Drugi"_s, 2}});
        dropList(u"Kategorija"_s, MESTA::Field::KATEGORIJA, {{u"Selo"_s, {}}, {u"Grad"_s, {}}}).noPrompt();
        ui::FormField &count = spin(u"Broj"_s, MESTA::Field::BROJ, 0, 99);
        entry(u"Cena"_s, MESTA::Field::CENA, u"@n10.2"_s).inRowOf(count, ui::RowPrompt::With);
        memo(u"Napomena"_s, MESTA::Field::NAPOMENA);
    }
};

// A district with fourteen small fields and notes, six of them in the rows
// of others: eight rows, which one column holds.
class UpdateTrezorRows : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<TREZOR>(u"Form Trezor"_s);
        addTab(u"&1) General"_s);
        ui::FormField &code = entry(u"Šifra"_s, TREZOR::Field::SHTREZORA, u"@n03"_s).required();
        entry(u"Naziv"_s, TREZOR::Field::NAZIV, u"@s10"_s).inRowOf(code, ui::RowPrompt::With);
        for (int i = 1; i <= 6; ++i) {
            ui::FormField &note = addControl(new QLabel(QString::number(i)), u"Br. %1"_s.arg(i));
            addControl(new QLabel(u"+"_s)).inRowOf(note);
        }
    }
};

// The district code with only the dictionary's check behind it.
class UpdateMestaPlain : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<MESTA>();
        entry(u"Šifra"_s, MESTA::Field::SH_MESTA, u"@s5"_s).required();
        entry(u"Okrug"_s, MESTA::Field::SHTREZORA, u"@n03"_s);
    }
};

// A place whose show day and notes a change shows and an insert hides.
class UpdateMestaByRequest : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<MESTA>(u"Form MESTA"_s);
        entry(u"Šifra"_s, MESTA::Field::SH_MESTA, u"@s5"_s).required();
        entry(u"Naziv mesta"_s, MESTA::Field::NAZIV, u"@s25"_s);
        date(u"Smotra"_s, MESTA::Field::DATUMSMOTRE, u"@d6b"_s);
        spin(u"Broj"_s, MESTA::Field::BROJ, 0, 99);
    }
    void onRefresh() override
    {
        const bool change = formRequest() != ui::RequestCode::Insert;
        field(MESTA::Field::DATUMSMOTRE)->setVisible(change);
        field(MESTA::Field::BROJ)->setVisible(change);
    }
};

// A place saved with a new district numbered by the place's first two digits:
// two rows in one transaction, as a form whose save writes more than its
// record does (no read-back of either).
class UpdateMestaSaOkrugom : public UpdateMestaPlain
{
public:
    using UpdateMestaPlain::UpdateMestaPlain;

protected:
    bool save() override
    {
        data::Session &s = *session();
        const data::Result r = data::Transaction::run(s, [&]() -> data::Result {
            if (data::Result inserted = relations().access().insert(); !inserted)
                return inserted;
            data::TableAccess &districts = s.access<TREZOR>();
            if (data::Result opened = districts.open(); !opened)
                return opened;
            s.record<TREZOR>() = TREZOR();
            s.record<TREZOR>().SHTREZORA = qint16(record<MESTA>().SH_MESTA.left(2).toInt());
            s.record<TREZOR>().NAZIV = u"Okrug mesta "_s + record<MESTA>().SH_MESTA;
            return districts.insert();
        });
        if (!r) {
            showError(r.error().message().title, r.error().message().text);
            return false;
        }
        tellSettledWrite();
        return true;
    }
};

// A form that serves only view and change.
class UpdateZPER : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<ZPER>(u"Form ZPER"_s);
        setServes(false, true, false);
        entry(u"RB:"_s, ZPER::Field::RB, u"@n3"_s);
        entry(u"OPIS:"_s, ZPER::Field::OPIS, u"@s39"_s);
        date(u"DATUM:"_s, ZPER::Field::DATUM, u"@d5"_s);
    }
};

// Records that belong to an owner.
class UpdateGRLA : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<GRLA>();
        setOwnerBound();
        entry(u"IDG:"_s, GRLA::Field::IDG, u"@s13"_s).required();
        entry(u"Šifra vlasnika"_s, GRLA::Field::SH_VLASNIKA, u"@s5"_s)
            .lookup(ui::fieldOf<VLASNICI>(VLASNICI::Field::SH_VLASNIKA), VLASNICI::Key::Po_ShVlasnika,
                    u"BrowseVLASNICI"_s)
            .show(ui::fieldOf<VLASNICI>(VLASNICI::Field::IME));
        optionGroup(u"STATUS"_s, GRLA::Field::STATUS, {{u"Ž"_s, {}}, {u"I"_s, {}}}).defaultValue(u"Ž"_s);
    }
};

} // namespace

void registerForms(ui::ProcedureRegistry &registry)
{
    registry.add(ui::FormWindow::procedure<UpdateTrezor>(u"UpdateTrezor"_s));
    registry.add(ui::FormWindow::procedure<UpdateTrezorShown>(u"UpdateTrezorShown"_s));
    registry.add(ui::FormWindow::procedure<UpdateTrezorHeaded>(u"UpdateTrezorHeaded"_s));
    registry.add(ui::FormWindow::procedure<UpdateTrezorTabs>(u"UpdateTrezorTabs"_s));
    registry.add(ui::FormWindow::procedure<UpdateMesta>(u"UpdateMesta"_s));
    registry.add(ui::FormWindow::procedure<UpdateMestaPlain>(u"UpdateMestaPlain"_s));
    registry.add(ui::FormWindow::procedure<UpdateMestaByRequest>(u"UpdateMestaByRequest"_s));
    registry.add(ui::FormWindow::procedure<UpdateMestaSaOkrugom>(u"UpdateMestaSaOkrugom"_s));
    registry.add(ui::FormWindow::procedure<UpdateMestaRows>(u"UpdateMestaRows"_s));
    registry.add(ui::FormWindow::procedure<UpdateTrezorRows>(u"UpdateTrezorRows"_s));
    registry.add(ui::FormWindow::procedure<UpdateZPER>(u"UpdateZPER"_s));
    registry.add(ui::FormWindow::procedure<UpdateGRLA>(u"UpdateGRLA"_s));
}

} // namespace testforms
