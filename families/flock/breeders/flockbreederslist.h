/*
 * Binds the shared breeders engine to one program's record types: one struct names the types and
 * joins their view, one function turns their fields into the column names the fill works by, and
 * the window class declares the list over both. Opening follows a fixed order: the breed dialog,
 * the fill of the work table, then the list, whose totals are read back by name for the line below
 * it. One setup object, held by reference, serves the list, the prints and the file, so all of
 * them work with the same words, source and profile.
 */
#pragma once
// The small ruminants' breeders list over a program's record types:
// BrowseSpisakOdg ("SPISAK ODGAJIVACA") fills the work table for the breed
// KojaRasa took, lists it with its totals below and starts the prints, the
// file and the extracts' print with the list's query handed over;
// registerFlockBreedersProcedures registers it with KojaRasa, IspisOdgajivaca,
// IspisOdgajivacaD and ExportOdgajivaciXML. The program registers the
// extracts' print (IspisSpiskaZaIzvod) itself.
//
//   namespace br = common::breeders;
//   using Tables = flock::breeders::FlockBreedersTables<QSpisak, VLASNICI, Asist, MESTA, Trezor, Sluzbe, METODE>;
//   static const br::FlockBreedersSetup setup{words, Tables::source(nameTheWorkTable), profile};
//   flock::breeders::registerFlockBreedersProcedures<Tables>(registry, setup);

#include "common/breeders/flockbreedersoutput.h"
#include "common/breeders/breedersview.h"

#include "platform/core/decimal.h"
#include "platform/core/picture.h"
#include "platform/ui/procedureregistry.h"

namespace flock::breeders {

// A program's record types of the list's view, and the view's source for the
// prints and the file.
template<class WorkT, class OwnersT, class Assistants, class PlacesT, class Districts, class Offices, class Methods>
struct FlockBreedersTables
{
    using Work = WorkT;
    using Owners = OwnersT;
    using Places = PlacesT;
    using View = common::breeders::BreedersView<Work, Owners, Assistants, Places, Districts, Offices>;

    // The prints and the file get the join as a function and so need not know the record types. It
    // goes through the same View as the list, so a query written over the list's joined tables
    // finds those tables there too. The lambda captures nothing and may outlive this call;
    // `nameTable` is taken by value and moved on.
    static common::breeders::FlockBreedersSource source(std::function<void(data::Session &)> nameTable)
    {
        return {&Work::def(), Work::Key::po_shvlasnika,
                [](data::View &view) { View::template join<Methods>(view, Work::Key::po_shvlasnika); },
                std::move(nameTable)};
    }
};

// The fill's profile over the small ruminants' shared layouts: the work table
// QSpisak, the animals' register and the owners, the columns the list leaves
// at 0 written 0. The program adds its own choices (extractsCounted).
template<class Work, class Animals, class Owners>
common::breeders::FlockBreedersProfile flockBreedersProfileOf()
{
    using namespace Qt::StringLiterals;
    using Q = typename Work::F;
    using A = typename Animals::F;
    common::breeders::FlockBreedersProfile p;
    // The columns come from the record types' own fields, so a program whose work table lacks one
    // of them fails to compile instead of failing when the list is filled. Designated initialisers
    // must keep the order in which the struct declares its members.
    p.work = {.table = QString::fromLatin1(Work::def().label), .serial = common::column(Q::RBR), .owner = common::column(Q::SH_VLASNIKA),
              .malesWithBook = common::column(Q::KSAHB), .malesWithoutBook = common::column(Q::KBEZHB),
              .femalesWithBook = common::column(Q::JSAHB), .femalesWithoutBook = common::column(Q::JBEZHB),
              .youngWithBook = common::column(Q::SSAHB), .youngWithoutBook = common::column(Q::SBEZHB), .total = common::column(Q::UKUPNO),
              .withRegister = common::column(Q::SARB), .onExtracts = common::column(Q::UKIZVOD), .birthWeight = common::column(Q::TEZINAR),
              .weaningWeight = common::column(Q::TEZINAZ), .wool = common::column(Q::PROSEKVUNAMLEKO)};
    p.animals = {.table = QString::fromLatin1(Animals::def().label), .owner = common::column(A::SH_VLASNIKA), .sex = common::column(A::POL),
                 .breed = common::column(A::RASA), .herdBook = common::column(A::HB), .culled = common::column(A::DATUMIZL),
                 .young = common::column(A::SILJEZE), .birthWeight = common::column(A::TEZINAJAG),
                 .weaningWeight = common::column(A::TEZINAZALUC), .wool = common::column(A::VUNA)};
    p.owners = {.table = QString::fromLatin1(Owners::def().label), .code = common::column(Owners::F::SH_VLASNIKA),
                .inactive = common::column(Owners::F::NEAKTIVAN)};
    p.male = u"M"_s;
    p.registerPrefix = u"RB"_s;
    // A column that gains a source in the fill has to leave this list, and a work column that
    // neither the fill nor this list names is not covered by the profile.
    p.zeroColumns = {common::column(Q::MASAM), common::column(Q::MASAZ), common::column(Q::MASAS), common::column(Q::UKVUNAMLEKO), common::column(Q::UKJ),
                     common::column(Q::BROJJ), common::column(Q::UK_STRIZENO), common::column(Q::MMKG), common::column(Q::PROTKG), common::column(Q::MMPROC),
                     common::column(Q::PROTPROC), common::column(Q::UK_MUZENO)};
    return p;
}

// The window for one program's tables. declare() and totalsText() are tied by the names of the
// totals: a total renamed or dropped in one has to change in the other, since the names are plain
// text that the compiler does not compare.
template<class Tables>
class FlockBreedersList : public common::breeders::BreedersListWindow
{
public:
    FlockBreedersList(const ui::ProcedureCall &call, const common::breeders::FlockBreedersSetup &setup)
        : BreedersListWindow(call), m_setup(setup)
    {
    }

protected:
    using Work = typename Tables::Work;
    using Owners = typename Tables::Owners;
    using Places = typename Tables::Places;

    void declare(ui::ListDeclaration &d) override
    {
        using namespace Qt::StringLiterals;
        using Q = typename Work::F;
        const common::breeders::FlockBreedersWords &words = m_setup.words;
        data::Session *s = session();
        d.title = u"SPISAK ODGAJIVACA"_s;
        // The view is declared first because it hands back the three table handles that the
        // columns below are attached to.
        const auto [work, owner, place] = Tables::View::declare(d);
        d.order(u"&1) Sifra"_s, Work::Key::po_shvlasnika).locatorField = Q::SH_VLASNIKA.index;
        d.column(work, u"SIFRA"_s, Q::SH_VLASNIKA, u"@s4"_s);
        d.column(owner, u"VLASNIK"_s, Owners::F::IME, u"@s25"_s);
        d.column(place, u"MESTO"_s, Places::F::NAZIV, u"@s25"_s);
        // One row here makes two columns, with and without the herd book, under one group heading.
        // The order females, males, young is also the order of the sums in totalsText(), which
        // carry no labels and are told apart by their place.
        const struct { QString group; data::FieldRef<Work> with, without; } groups[] = {
            {words.females, Q::JSAHB, Q::JBEZHB}, {words.males, Q::KSAHB, Q::KBEZHB}, {words.young, Q::SSAHB, Q::SBEZHB}};
        for (const auto &g : groups) {
            d.column(work, u"sa HB"_s, g.with, u"@n5"_s).group = g.group;
            d.column(work, u"bez HB"_s, g.without, u"@n5"_s).group = g.group;
        }
        d.column(work, u"Ukupno"_s, Q::UKUPNO, u"@n5"_s);
        d.column(work, words.yield, Q::PROSEKVUNAMLEKO, u"@n10.2"_s);
        d.column(work, u"RODJENJE"_s, Q::TEZINAR, u"@n10.2"_s).group = u"M A S A"_s;
        d.column(work, u"ZALUCENJE"_s, Q::TEZINAZ, u"@n10.2"_s).group = u"M A S A"_s;
        // This has to stay after the last column: the loop reaches just the columns declared so
        // far, and one added below it would keep its default.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.total(u"UKODG"_s, ui::ListTotal::Count);
        // The field's name serves twice: as the key under which the total is read back and, behind
        // the prefix, as the expression that is summed. "JSAHB" thus gives the total JSAHB over
        // QSP:JSAHB.
        for (const char *field : {"JSAHB", "JBEZHB", "KSAHB", "KBEZHB", "SSAHB", "SBEZHB", "UKUPNO"})
            d.total(QString::fromLatin1(field), ui::ListTotal::Sum, u"QSP:"_s + QString::fromLatin1(field));
        // The means over the breeders listed.
        for (const char *field : {"PROSEKVUNAMLEKO", "TEZINAR", "TEZINAZ"})
            d.total(QString::fromLatin1(field), ui::ListTotal::Average, u"QSP:"_s + QString::fromLatin1(field)).places = 2;
        // The expressions use the labels of the joined tables (QSP, VLA, MES, SLU). The query goes
        // on to the buttons' procedures as well, so a field offered here must also exist in the
        // view those procedures read.
        d.query(u"BrowseSpisakOdg"_s, {{u"MESTO"_s, u"UPPER(MES:NAZIV)"_s, u"@s25"_s},
                                       {u"IME"_s, u"UPPER(VLA:Ime)"_s, u"@s25"_s},
                                       {u"SIFRA VLASNIKA"_s, u"UPPER(VLA:Sh_Vlasnika)"_s, u"@s4"_s},
                                       {u"NEAKTIVAN"_s, u"UPPER(VLA:Neaktivan)"_s, u"@n3"_s},
                                       {u"SIFRA SLUZBE"_s, u"UPPER(SLU:Sh_Sluzbe)"_s, u"@n02"_s},
                                       {u"VRSTA UGOVORA"_s, u"UPPER(VLA:Sh_Ugovora)"_s, u"@s5"_s},
                                       {u"Ukupno"_s, u"UPPER(QSP:ukupno)"_s, u"@n5"_s},
                                       {u"Ukupno izvod"_s, u"UPPER(QSP:ukizvod)"_s, u"@n-7"_s},
                                       {u"SIFRA MESTA"_s, u"UPPER(MES:Sh_Mesta)"_s, u"@s5"_s},
                                       {u"OPSTINA"_s, u"UPPER(MES:Opstina)"_s, u"@s25"_s}});
        // The third text is the name under which the procedure is looked up when the button is
        // pressed, so it must match a registered name letter for letter.
        const struct { const char *name, *text, *procedure; } buttons[] = {
            {"print", "&ISPIS", "IspisOdgajivaca"}, {"xml", "&XML", "ExportOdgajivaciXML"},
            {"forExtracts", "SPISAK UZ IZVODE", "IspisSpiskaZaIzvod"}, {"detailed", "ISPIS &DETALJAN", "IspisOdgajivacaD"}};
        for (const auto &b : buttons) {
            // The action runs long after this loop and its local table are gone, so the lambda
            // takes its own copy of the name.
            const QString procedure = QString::fromLatin1(b.procedure);
            d.action({.name = QString::fromLatin1(b.name), .text = QString::fromUtf8(b.text),
                      .run = [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
                          common::breeders::callWithListQuery(list, query, procedure);
                      }});
        }
        // The breed is read from the session inside the lambda, when the fill runs, because at
        // declaration the dialog has not yet been answered. The outcome is turned into a bool: a
        // failed fill gives false, and its message comes from countsNotMadeText.
        d.prepare(u"KojaRasa"_s, [this, s] {
            return bool(fillShowingProgress([&] { return fillFlockBreeders(*s, m_setup, common::breeders::listBreed(*s)); },
                                            &countsNotMadeText, {.title = u"OBRADA U TOKU..."_s}));
        }, {&Work::def()});
    }

    // Builds one line of eleven parts: the labelled number of breeders, seven sums in the order of
    // the columns, and three means. With 12 breeders it begins "Odgajivača: 12", followed by the
    // bare figures.
    QString totalsText() override
    {
        using namespace Qt::StringLiterals;
        const core::Picture &n = core::Picture::cached(u"@n6"_s);
        const core::Picture &r = core::Picture::cached(u"@n10.2"_s);
        // The count is kept as a number because it also decides below whether there are means to
        // show.
        const qint64 owners = list()->total(u"UKODG"_s).toLongLong();
        QStringList parts{u"Odgajivača: "_s + n.format(owners).trimmed()};
        for (const char *name : {"JSAHB", "JBEZHB", "KSAHB", "KBEZHB", "SSAHB", "SBEZHB", "UKUPNO"})
            parts << n.format(list()->total(QString::fromLatin1(name))).trimmed();
        // Over no owner the means stay blank.
        for (const char *name : {"PROSEKVUNAMLEKO", "TEZINAR", "TEZINAZ"})
            parts << (owners ? r.format(list()->total(QString::fromLatin1(name))).trimmed() : QString());
        // A blank mean still takes its place between the separators, so the number of parts stays
        // the same for an empty list.
        return parts.join(u"   "_s);
    }

private:
    // A statement of the filling that failed: the list does not open; its
    // mark ("#A", "#B", "#C") and the engine's words follow what to do.
    static QString countsNotMadeText(const common::breeders::FillOutcome &outcome)
    {
        using namespace Qt::StringLiterals;
        // Code 5 at step A gives "5#A " on the second line. The engine's words are appended after
        // the placeholders are filled, so a percent sign in them cannot be taken for a
        // placeholder.
        return u"Grla odgajivača nisu prebrojana, pa spisak odgajivača nije otvoren. Otvorite spisak ponovo; ako se "
               u"greška ponovi, javite je podršci.\n%1#%2 "_s.arg(outcome.result.code()).arg(QChar::fromLatin1(outcome.step))
               + outcome.result.error().engineWords().trimmed();
    }

    // Not owned. The window reads the words during declare() and the whole setup during the fill,
    // so the object must outlive the window.
    const common::breeders::FlockBreedersSetup &m_setup;
};

// The list, its breed window, its prints and its file; `setup` lives as long
// as the registry (a program's static).
template<class Tables>
void registerFlockBreedersProcedures(ui::ProcedureRegistry &registry, const common::breeders::FlockBreedersSetup &setup)
{
    using namespace Qt::StringLiterals;
    // The dialog, the prints and the file work in the caller's session, while the list opens one
    // of its own. The fill reads the chosen breed from the list's session, so a dialog running in
    // a session of its own would leave it nothing to read there.
    registry.add(u"KojaRasa"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession, &common::breeders::runBreedDialog);
    registry.add(u"BrowseSpisakOdg"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [&setup](const ui::ProcedureCall &call) { return (new FlockBreedersList<Tables>(call, setup))->execute(); });
    // `detailed` is captured by value because the loop variable ends with its pass; `setup` is
    // captured by reference and refers to the program's object, not to this function's parameter.
    for (const bool detailed : {false, true})
        registry.add(detailed ? u"IspisOdgajivacaD"_s : u"IspisOdgajivaca"_s, ui::ProcedureKind::Report,
                     ui::SessionUse::CallersSession,
                     [&setup, detailed](const ui::ProcedureCall &call) { return runFlockBreedersPrint(call, setup, detailed); });
    registry.add(u"ExportOdgajivaciXML"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 [&setup](const ui::ProcedureCall &call) { return runFlockBreedersXml(call, setup); });
}

} // namespace flock::breeders
