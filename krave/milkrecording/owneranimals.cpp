// "EVIDENCIJA GRLA PO VLASNICIMA" of the pairing form (GrlaPoVlasnikuUpar):
// the animals of the owner in the session's owner record, from which the
// pairing picks a cow, with the animal's records of the other parts a click
// away.

#include "milkrecording_p.h"
#include "owneranimals.h"

#include "families/cattle/farmviews/animalrows.h"
#include "families/cattle/registry/owneranimalslist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace krave {

// The first test that fits decides, so a culled animal is silver even if she is a heifer or her
// lactations agree.
std::optional<QColor> pairingAnimalColour(const QString &status, bool heifer, int lactation, int lastClosed)
{
    if (status.trimmed() == u"I"_s)
        return QColor(0xC0, 0xC0, 0xC0);
    // A heifer with another status gets no colour at all, because the next test leaves heifers
    // out.
    if (heifer && status.trimmed() == u"Ž"_s)
        return QColor(0x00, 0x00, 0xFF);
    // With lactation 3 and last closed 3 the cow is green; with 3 and 2 her current lactation is
    // still open and she has no colour. Two zeros are equal as well.
    if (!heifer && lactation == lastClosed)
        return QColor(0x00, 0x80, 0x00);
    return std::nullopt;
}

namespace Internal {

namespace {

using G = GRLA::F;

// The two members steer what is shown: the filter reads them through named values, startup() sets
// the owner and the check box sets the flag. A change of either shows after a refresh of the list.
class PairingAnimals : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    // Declares the list: the joins first, since later columns use their indexes, then the columns,
    // the filter, the colours and the buttons. The order of the steps matters in places, as told
    // below.
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"EVIDENCIJA GRLA PO VLASNICIMA"_s;
        // Table 0 of the view, which is the 0 in the value() calls below. Sire and dam are outer
        // joins, so an animal with an unknown parent stays in the list.
        const auto animal = d.table<GRLA>();
        const auto sire = d.join<BIKOVI>(animal, data::View::Join::LeftOuter, {{G::OTAC, BIKOVI::F::HB}});
        const int dam = d.join(Majke::def(), data::View::Join::LeftOuter, {{G::IDM, Majke::F::IDG}});
        d.form = u"UpdateGRLA_M"_s;
        d.headerSorting = true;
        d.order(u"&1) Vlasnik"_s, GRLA::Key::Po_vlasniku_cs4).locatorField = G::CS4;
        d.column(animal, u"ID"_s, G::IDG, u"@s13"_s);
        d.column(animal, u"TETOVIR GRLA"_s, G::TETOVIR_GR, u"@s13"_s);
        d.column(animal, u"HB"_s, G::HB, u"@s10"_s);
        d.column(animal, u"RB"_s, G::RB, u"@s10"_s);
        d.column(animal, u"IME GRLA"_s, G::IME_GRLA, u"@s20"_s);
        d.column(animal, u"DATUM"_s, G::DATUM, u"@D5"_s);
        d.column(animal, u"RASA"_s, G::RASA, u"@s25"_s);
        const QString genes = u"UDEO GENA"_s;
        d.column(animal, u"RASA"_s, G::GR1, u"@s3"_s).group = genes;
        d.column(animal, u"%"_s, G::GPR1, u"@n6.2B"_s).group = genes;
        d.column(animal, u"RASA"_s, G::GR2, u"@s3"_s).group = genes;
        d.column(animal, u"%"_s, G::GPR2, u"@n6.2B"_s).group = genes;
        d.column(animal, u"K"_s, G::KLASA, u"@s3"_s);
        d.column(animal, u"S"_s, G::STATUS, u"@s1"_s);
        d.column(animal, u"Knjiga"_s, G::KNJIGA, u"@s3"_s);
        d.column(animal, u"GOD."_s, G::GODREG, u"@n04B"_s);
        d.column(animal, u"Reg.br."_s, G::REGBR, u"@n_5b"_s);
        d.column(animal, u"OTAC"_s, G::OTAC, u"@s15"_s);
        {
            ui::ListColumn &c = d.computed(u"In."_s, QString(), u"@s1"_s);
            // Reduces TELE to 1 or 0, so that the icon function needs a single test; a NULL reads
            // as 0 and shows no icon.
            c.value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
                return list.view().value(row, 0, G::TELE).toInt() != 0 ? 1 : 0;
            };
            c.icon = [](const QVariant &v) {
                return v.toInt() != 0 ? QApplication::style()->standardIcon(QStyle::SP_DialogCancelButton) : QIcon();
            };
        }
        {
            ui::ListColumn &c = d.computed(QString(), QString(), u"@s1"_s);
            // Gives 1 when the sire's breed is blank, as it is for an animal whose sire is not
            // found, 2 when his GR1 differs from the animal's breed, and 0 when they agree. With
            // GR1 "HF", an animal of breed "HF" gives 0 and one of breed "SM" gives 2. The sire's
            // table handle is captured by value because the function runs after declare() has
            // returned.
            c.value = [sire](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
                if (list.view().value(row, sire.index, BIKOVI::F::RASA).toString().trimmed().isEmpty())
                    return 1;
                return list.view().value(row, sire.index, BIKOVI::F::GR1).toString().trimmed()
                               != list.view().value(row, 0, G::RASA).toString().trimmed()
                           ? 2
                           : 0;
            };
            c.icon = [](const QVariant &v) {
                return v.toInt() == 1   ? QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion)
                       : v.toInt() == 2 ? QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton)
                                        : QIcon();
            };
        }
        d.column(animal, u"TETOVIR MAJKE"_s, G::TM, u"@s13"_s);
        d.column(animal, u"ID MAJKE"_s, G::IDM, u"@s12"_s);
        d.column(animal, u"Mat. Br."_s, G::MATBR, u"@n06"_s);
        cattle::addDamMarkColumn<Majke>(d, dam);
        // Stands after the last column has been added, since the loop reaches only columns that
        // exist by now.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // The values are functions and not copies, so the filter sees the members as they are when
        // it is evaluated.
        d.value(u"VLASNIK"_s, [this] { return m_owner; });
        d.value(u"AKTIVNA"_s, [this] { return m_active ? 1 : 0; });
        // With AKTIVNA = 0 the bracket is true for all the owner's animals; with 1 those of status
        // 'I' drop out.
        d.filter = u"GRL:SH_VLASNIKA = VLASNIK AND (AKTIVNA = 0 OR GRL:STATUS <> 'I')"_s;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            const data::View &v = list.view();
            // RBR goes in as the current lactation and ZADNJALAKT as the last closed one. The
            // colour serves for the text and for the selected row's background, so it can still be
            // told when the row is selected; other rows keep the default colours.
            if (const std::optional<QColor> colour =
                    pairingAnimalColour(v.value(row, 0, G::STATUS).toString(), v.value(row, 0, G::JUNICA).toInt() != 0,
                                        v.value(row, 0, G::RBR).toInt(), v.value(row, 0, G::ZADNJALAKT).toInt()))
                c.text = c.selectedBackground = *colour;
            return c;
        };
        // The counts of the lists of an owner's animals, in their TOTAL bar.
        cattle::declareOwnerAnimalTotals(d, {.heiferWhere = "GRL:JUNICA = 1"});
        // Has to come before the loop below, which takes the field away from the name column;
        // afterwards the query could no longer pick the name up from it.
        d.queryFromColumns(u"BrowseGRLAByGRL:Po_Vlasniku"_s);
        // The name is a query item, but a click on its heading sorts nothing:
        // once the query has its fields, the column reads the name in code.
        for (ui::ListColumn &c : d.columns)
            if (c.table == 0 && c.field == G::IME_GRLA) {
                c.field = -1;
                c.value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
                    return list.view().value(row, 0, G::IME_GRLA);
                };
            }
        d.queryButton = u"&UPIT"_s;
        // Flags left out are false. ISPIS alone takes the list's query and stays out of the menu;
        // the dam's milk and the closed lactations have the list read again afterwards. The texts
        // hold letters outside ASCII and are therefore read as UTF-8.
        const struct { const char *name, *text, *procedure; bool withQuery = false, reread = false, inMenu = false; } buttons[] = {
            {.name = "damMilk", .text = "PROIZVODNJA MLEKA (Majke)", .procedure = "LaktacijeMajke", .reread = true, .inMenu = true},
            {.name = "milk", .text = "PROIZVODNJA &MLEKA", .procedure = "Laktacija", .inMenu = true},
            {.name = "calves", .text = "PROIZVODNJA &TELADI", .procedure = "Telenja", .inMenu = true},
            {.name = "inseminations", .text = "&OSEMENJEVANJE", .procedure = "BrowseOsemen", .inMenu = true},
            {.name = "certificate", .text = "MATIČNI LIST", .procedure = "MListPoRasi", .inMenu = true},
            {.name = "print", .text = "ISPIS", .procedure = "IspisGrla_Vlasnik", .withQuery = true},
            // Table 1 is the owner's whole holding: it takes none of the list's query.
            {.name = "table1", .text = "TABELA 1", .procedure = "IspisTabele1", .inMenu = true},
            {.name = "linear", .text = "LINEARNE OCENE", .procedure = "LOPoRasi", .inMenu = true},
            {.name = "closed", .text = "ZAKLJUČENE LAKTACIJE", .procedure = "BrowseZakLakG", .reread = true, .inMenu = true},
            {.name = "young", .text = "PODMLADAK", .procedure = "BrowsePodmladG", .inMenu = true},
            {.name = "blankCard", .text = "BLANKO KARTON (O)", .procedure = "BlankoKartonO", .inMenu = true},
            {.name = "treatments", .text = "&LEČENJE", .procedure = "BrowseLecenje", .inMenu = true},
        };
        for (const auto &b : buttons) {
            const QString procedure = QString::fromLatin1(b.procedure);
            ui::ListAction a{.name = QString::fromLatin1(b.name), .text = QString::fromUtf8(b.text), .procedure = procedure,
                             .inMenu = b.inMenu, .withCurrentRow = true, .rereadAfter = b.reread};
            // This button gets a function of its own, which passes the text of the list's current
            // query on. The procedure's name is captured by value because the loop's variable is
            // gone when the button is pressed.
            if (b.withQuery)
                a.run = [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
                    list.callProcedure(procedure, {.query = query.text()});
                };
            d.action(std::move(a));
        }
    }

    int startup() override
    {
        // Taken before the base startup, so that VLASNIK has its value by the time the list is
        // first read. It is a copy: the list stays with this owner even if the session's owner
        // record moves on.
        m_owner = session()->record<VLASNICI>().SH_VLASNIKA;
        // A result other than 0 means the window did not start and is passed on; the list and the
        // top area are used only after this.
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        auto *top = new QHBoxLayout;
        top->addWidget(new QLabel(session()->record<VLASNICI>().IME.trimmed()));
        top->addWidget(new QLabel(session()->record<MESTA>().NAZIV.trimmed()));
        // Starts unchecked, in step with m_active being false, so at first the culled animals are
        // shown too.
        auto *active = new QCheckBox(u"Samo aktivna grla"_s);
        active->setObjectName(u"AKTIVNA"_s);
        top->addWidget(active);
        auto *lactations = new QLabel;
        lactations->setObjectName(u"lactations"_s);
        top->addWidget(lactations);
        top->addStretch();
        topArea()->insertLayout(0, top);
        // The flag must change before the refresh, because the refresh reads it through AKTIVNA.
        // The buttons follow, as the new filter may leave the list without a row, and the focus
        // goes back to the table for the keyboard.
        connect(active, &QCheckBox::toggled, this, [this](bool on) {
            m_active = on;
            list()->refresh();
            updateButtons();
            list()->table()->setFocus();
        });
        // Reads the session's animal record, not the view's row. With ZADNJALAKT 2 and RBR 3 the
        // label reads "Z.L.: 2   PARITET: 3", a cow whose row is not green; it stays empty until a
        // current row is first reported.
        const auto current = [this, lactations] {
            const GRLA &g = session()->record<GRLA>();
            lactations->setText(u"Z.L.: %1   PARITET: %2"_s.arg(g.ZADNJALAKT).arg(g.RBR));
        };
        connect(list(), &ui::RecordListView::currentChanged, this, current);
        return 0;
    }

private:
    QString m_owner;
    bool m_active = false;
};

} // namespace

void registerOwnerAnimals(ui::ProcedureRegistry &registry)
{
    // The caller's session is required, because startup() takes the owner and the place from the
    // records the caller has left there.
    registry.add({u"GrlaPoVlasnikuUpar"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                  &ui::ListWindow::run<PairingAnimals>});
}

} // namespace Internal

} // namespace krave
