// The animal lines of a registration request, twins over the sow and the
// boar tables: one owner's lines with their form (refused whole while the
// owner's part is finished), every line of a request, read-only, and the
// pickers of the owner's sows and boars. A line always takes its animal's
// values; its date is the sow's first farrowing or the boar's first mating.

#include "registrationprocedures.h"

#include "listquery.h"
#include "requestsides.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/listparts.h"
#include "svinje/frame/messages.h"

#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/requests/requestwindowcommon.h"
#include "common/requests/requestwindows.h"
#include "common/requests/windowrow.h"

#include "platform/data/statement.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>

#include <optional>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

namespace wp = common::requests::windowparts;
using J = data::View::Join;
using namespace requestsides;

// What both lists of a request's lines have: the two orders (the first located
// by `idLocator`), the first columns, the count and the kept sort order.
template<class L>
void lineList(ui::ListOf<L> &d, int idLocator)
{
    using F = typename L::F;
    d.title = u"ZAHTEV ZA UPIS U GME"_s;
    d.order(u"&1) ID"_s, L::Key::PO_BROJU, ui::LocatorKind::Step).locatorField = idLocator;
    d.order(u"&2) TETOVIR"_s, L::Key::PO_TETOVIRU, ui::LocatorKind::Step).locatorField = F::SH_ODG.index;
    d.column(u"TETOVIR"_s, F::TETOVIR, u"@s9"_s);
    d.column(u"ID"_s, F::ID, u"@s18"_s);
    d.column(u"RASA"_s, F::RASA, u"@s20"_s);
    d.column(u"DATUM PRVOG O/P"_s, F::DATUMP, u"@d5b"_s);
    d.countRows = true;
    d.storeSortOrder = true;
}

QLabel *boldCaption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(u"caption"_s);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// A list of lines with its caption above and its count, in bold, below.
class LinesList : public wp::LinesWindow
{
public:
    using LinesWindow::LinesWindow;

protected:
    void showCount() override
    {
        m_count->setObjectName(u"count"_s);
        QFont f = m_count->font();
        f.setBold(true);
        m_count->setFont(f);
        m_count->setText(u"UKUPNO: %1"_s.arg(list()->totalRows()));
    }
};

// ---- one owner's lines ----

template<class T>
class OwnerRequestLines : public LinesList
{
public:
    using LinesList::LinesList;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using L = typename T::Lines;
        using F = typename L::F;
        ui::ListOf<L> d;
        d.form = named<T>("UpdateZAHTEVHBS");
        lineList(d, F::ID.index);
        d.column(text(T::lineBreeder), F::SH_ODG, u"@s4"_s);
        d.column(u"KLJUČ"_s, F::MKLJUC, u"@n-14"_s).group = u"M A J K A"_s;
        d.column(u"MATIČNI BROJ"_s, F::MB_M, u"@s19"_s).group = u"M A J K A"_s;
        d.column(u"KLJUČ"_s, F::OKLJUC, u"@n-14"_s).group = u"O T A C"_s;
        d.column(u"MATIČNI BROJ"_s, F::MB_O, u"@s19"_s).group = u"O T A C"_s;
        notEditedInPlace(d);
        wp::ownerLinesOf(d, L::def(), u"SH_VLASNIKA"_s, wp::Row(*session(), T::Owners::def()));
        d.queryFromColumns(named<T>("BrowseZahtevHBS"));
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .run = withListQuery(QString::fromLatin1(T::ownerPrint))});
        d.action({.name = u"xml"_s, .text = u"XML"_s, .procedure = named<T>("ZahtevHB") + u"Odg2XML"_s});
        d.action(m_clearAll.action([](data::Session &s) {
            const typename T::Owners &o = s.record<typename T::Owners>();
            return common::requests::clearOwnerLines(s, requestProfile(s.dialect(), T::sex), o.BROJ, o.SH_VLASNIKA);
        }));
        declaration = d;
    }

    QLabel *caption() override
    {
        data::Session &s = *session();
        QString name;
        VLASNICI &owner = s.record<VLASNICI>();
        owner.SH_VLASNIKA = s.record<typename T::Owners>().SH_VLASNIKA;
        if (s.access<VLASNICI>().open() && s.access<VLASNICI>().fetch(VLASNICI::def().primaryKey()))
            name = owner.IME.left(50).trimmed();
        return boldCaption(u"ZAHTEV BROJ: %1   %2"_s.arg(s.record<typename T::Owners>().BROJ, 5, 10, QLatin1Char('0'))
                               .arg(name));
    }

    void afterOpen() override
    {
        LinesList::afterOpen();
        m_clearAll.arm(*this, [this] { return session()->template record<typename T::Head>().PREUZET == 0; });
    }

    // The owner's and the head's counts follow the lines.
    void shutdown() override
    {
        if (session()) {
            const typename T::Owners &o = session()->template record<typename T::Owners>();
            recountOnClose(*session(), T::sex, o.BROJ, o.SH_VLASNIKA, window());
        }
        LinesList::shutdown();
    }

private:
    ClearAll m_clearAll;
};

// ---- every line of a request ----

template<class T>
class AllLines : public LinesList
{
public:
    using LinesList::LinesList;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using L = typename T::Lines;
        using F = typename L::F;
        ui::ListOf<L> d;
        const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
        lineList(d, F::SH_VLASNIKA.index);
        d.column(u"ŠIFRA ODG."_s, F::SH_ODG, u"@s4"_s);
        d.column(u"OTAC"_s, F::OKLJUC, u"@n-14"_s).group = u"K LJ U Č"_s;
        d.column(u"MAJKA"_s, F::MKLJUC, u"@n-14"_s).group = u"K LJ U Č"_s;
        d.ListDeclaration::column(u"VLASNIK"_s, VLASNICI::F::IME.index, u"@s50"_s, owner);
        notEditedInPlace(d);
        d.value(u"broj"_s, [n = session()->template record<typename T::Head>().BROJ] { return n; });
        d.filter = wp::filterName(L::def(), u"BROJ"_s) + u" = broj"_s;
        d.queryFromColumns(named<T>("BrowseZahtevHBS") + u"sve"_s);
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .run = withListQuery(QString::fromLatin1(T::requestPrint)),
                  .rereadAfter = false});
        declaration = d;
    }

    int startup() override
    {
        if (const int level = LinesList::startup(); level != 0)
            return level;
        hideStandardButtons(*this);
        return 0;
    }

    QLabel *caption() override
    {
        return boldCaption(u"ZAHTEV BROJ: %1"_s.arg(session()->template record<typename T::Head>().BROJ, 5, 10, QLatin1Char('0')));
    }
};

// ---- the form of a line ----

template<class T>
class LineForm : public ui::FormOf<typename T::Lines>
{
public:
    using Base = ui::FormOf<typename T::Lines>;
    using Base::Base;
    using F = typename T::Lines::F;

protected:
    void declare() override
    {
        this->setTable(named<T>("Form ZAHTEVHBS"));
        this->addTab(u"&1) General"_s);
        this->entry(u"ID SVINJE:"_s, F::ID, u"@s18"_s)
            .lookup({&SVINJE::def(), SVINJE::F::ID.index}, SVINJE::Key::PO_V_ID, QString::fromLatin1(T::picker))
            .onAccepted([this](ui::FormField &) { return fillFromAnimal(); });
        this->entry(u"TETOVIR:"_s, F::TETOVIR, u"@s9"_s);
        this->entry(u"RASA:"_s, F::RASA, u"@s20"_s);
        this->date(u"DATUM PRVOG O/P:"_s, F::DATUMP, u"@d5b"_s);
    }

    // A finished owner's lines are neither shown nor changed.
    int startup() override
    {
        if (this->session()->template record<typename T::Owners>().GOTOV == 1) {
            tell(this->call().caller, u"Zahtev je evidentiran kako gotov. Nemate dozvolu da ga menjate!"_s);
            return 1;
        }
        ownersAnimals();
        return Base::startup();
    }

    // The form's reads of its lookups clear the animal's buffer when no
    // identifier is in it: the owner goes back in after each, so that the
    // identifier typed first is sought among the owner's animals.
    void onRefresh() override { ownersAnimals(); }

    void primeRecord() override
    {
        const typename T::Owners &o = this->template record<typename T::Owners>();
        this->record().BROJ = o.BROJ;
        this->record().SH_VLASNIKA = o.SH_VLASNIKA;
    }

private:
    // The animals looked up are the owner's.
    void ownersAnimals()
    {
        this->template record<SVINJE>().SH_VLASNIKA = this->template record<typename T::Owners>().SH_VLASNIKA;
    }

    // The line takes its animal's values, the owner line's breeder code, the
    // request's office and the animal's first farrowing or mating. An animal
    // that cannot be read is told and the line is not saved: it would keep
    // what was typed in place of the animal's own values.
    bool fillFromAnimal()
    {
        ownersAnimals();
        typename T::Lines &line = this->record();
        const QString id = line.ID.trimmed();
        if (id.isEmpty())
            return true;
        const QString first = T::sex == RequestSex::Female
            ? u"(SELECT MIN(p.DATUM) FROM {SPRAS} p WHERE p.SH_VLAM = s.SH_VLASNIKA AND p.TETOVIRM = s.TETOVIR)"_s
            : u"(SELECT MIN(p.DATUM) FROM {PRIPUST} p WHERE p.SH_O = s.SH_ODG AND p.TETOVIR_O = s.TETOVIR)"_s;
        data::Statement st(*this->session(), u"SELECT s.TETOVIR, s.RASA, s.MKLJUC, s.OKLJUC, s.MB_M, s.MB_O, %1 "
                                             "FROM {SVINJE} s WHERE s.ID = :id"_s.arg(first));
        st.bind(u"id"_s, id);
        data::Result r = st.exec();
        const bool found = r && st.next();
        if (r && !found)
            r = st.readResult();
        if (!r) {
            tell(this->window(), failureText(u"Podaci o grlu nisu pročitani, stavka nije upisana. Proverite vezu sa "
                                             "bazom i pokušajte ponovo."_s,
                                             r));
            return false;
        }
        if (!found)
            return true;
        line.TETOVIR = st.value(0).toString();
        line.RASA = st.value(1).toString();
        line.MKLJUC = st.value(2).toInt();
        line.OKLJUC = st.value(3).toInt();
        line.MB_M = st.value(4).toString();
        line.MB_O = st.value(5).toString();
        line.DATUMP = st.value(6).toInt();
        line.SH_ODG = this->template record<typename T::Owners>().SH_ODG;
        line.SH_SLUZBE = this->template record<typename T::Head>().SH_SLUZBE;
        for (auto f : {F::TETOVIR, F::RASA, F::DATUMP})
            if (ui::FormField *field = this->field(f))
                field->load();
        return true;
    }
};

} // namespace

// ---- the pickers ----

void pigPicker(ui::ListDeclaration &declaration, const QString &title, bool males, int locatorField,
               const QString &datePicture, const std::optional<QString> &owner)
{
    using F = SVINJE::F;
    ui::ListOf<SVINJE> d;
    d.title = title;
    d.order(u"&1) ID"_s, SVINJE::Key::PO_V_ID, ui::LocatorKind::Contains).locatorField = locatorField;
    d.column(u"ID"_s, F::ID, u"@s18"_s);
    d.column(u"TETOVIR"_s, F::TETOVIR, u"@s9"_s);
    d.column(u"HB"_s, F::HB, u"@s19"_s);
    d.column(u"RB"_s, F::RB, u"@s19"_s);
    d.column(u"DATUM"_s, F::DATUM, datePicture);
    d.column(u"RASA"_s, F::RASA, u"@s20"_s);
    d.column(u"KLJUČ"_s, F::KLJUC, u"@n-14b"_s);
    notEditedInPlace(d);
    if (owner)
        d.value(u"vlasnik"_s, [o = *owner] { return o; });
    d.value(u"muski"_s, [] { return u"M"_s; });
    d.value(u"izlucen"_s, [] { return u"I"_s; });
    d.filter = (owner ? u"SVI:SH_VLASNIKA = vlasnik AND "_s : QString())
               + (males ? u"SVI:POL = muski"_s : u"SVI:POL <> muski"_s) + u" AND SVI:STATUS <> izlucen"_s;
    d.storeSortOrder = true;
    declaration = d;
}

namespace {

template<class T>
void registerLineSide(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add(named<T>("BrowseZahtevHBS"), K::ListWindow, S::CallersSession, &ui::ListWindow::run<OwnerRequestLines<T>>);
    registry.add(named<T>("BrowseZahtevHBS") + u"sve"_s, K::ListWindow, S::CallersSession,
                 &ui::ListWindow::run<AllLines<T>>);
    registry.add(ui::FormWindow::procedure<LineForm<T>>(named<T>("UpdateZAHTEVHBS")));
    registry.add(QString::fromLatin1(T::picker), K::ListWindow, S::CallersSession,
                 declaredList([](ui::ListWindow &w, ui::ListDeclaration &d) {
                     pigPicker(d, text(T::pickerTitle), T::sex == RequestSex::Male, SVINJE::F::ID.index, u"@d5"_s,
                               w.session()->template record<typename T::Owners>().SH_VLASNIKA);
                 }));
}

} // namespace

void registerLineProcedures(ui::ProcedureRegistry &registry)
{
    registerLineSide<Female>(registry);
    registerLineSide<Male>(registry);
}

} // namespace svinje
