// The applications over the owner row (with his place, its office and his
// method); the animals are counted by one grouped statement restricted to
// the owner on the server, the first two breeds printed.

#include "flockapplications.h"

#include "common/applications/applicant.h"
#include "common/letters/officialforms.h"
#include "common/owners/ownerlistprint.h"
#include "common/frame/dateentry.h"
#include "platform/core/serbiantext.h"
#include "platform/data/dialect.h"
#include "platform/data/statement.h"
#include "platform/report/pagecheck.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"
#include "platform/ui/buttonrow.h"

#include <QtCore/QHash>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

using report::Band;
using report::Item;

// The owner's first three holdings; a failed read answers the failure.
data::Result setHoldings(report::ReportEngine &engine, data::Session &session, const data::TableDef *holdings,
                         const report::Row &row)
{
    // The three loops below share n, the number of boxes already filled, so the last loop blanks
    // just the boxes the reading did not reach. With two holdings read, n stops at 2 and box 3 is
    // emptied.
    int n = 0;
    if (!holdings) {
        // Without a holdings table the identifiers come from the owner's own columns HID1 to HID3.
        // These carry no address or place, so both values are set empty rather than left over from
        // an earlier owner.
        for (; n < 3; ++n) {
            engine.setValue(u"HID_%1"_s.arg(n + 1), row.value(u"VLA:HID%1"_s.arg(n + 1)).toString().trimmed());
            engine.setValue(u"HID_ADRESA_%1"_s.arg(n + 1), QString());
            engine.setValue(u"HID_MESTO_%1"_s.arg(n + 1), QString());
        }
        return {};
    }
    // With more than three holdings, the order by HID decides which three are printed. The table's
    // label is put into the text because a table name cannot be bound; the owner's code is bound
    // as a parameter.
    data::Statement s(session, u"SELECT HID, HIDADRESA, HIDMESTO FROM {%1} WHERE SH_VLASNIKA = :owner ORDER BY HID"_s.arg(
                                   QString::fromLatin1(holdings->label)));
    s.bind(u"owner"_s, row.value(u"VLA:SH_VLASNIKA"_s).toString().trimmed());
    data::Result read = s.exec();
    // The order of the tests matters: a failed exec is never stepped, and no fourth row is fetched
    // once three boxes are full.
    for (; read && n < 3 && s.next(); ++n) {
        engine.setValue(u"HID_%1"_s.arg(n + 1), s.value(0).toString().trimmed());
        engine.setValue(u"HID_ADRESA_%1"_s.arg(n + 1), s.value(1).toString().trimmed());
        engine.setValue(u"HID_MESTO_%1"_s.arg(n + 1), s.value(2).toString().trimmed());
    }
    // A next() that gives no row may mean the end of the rows or a broken read, and readResult()
    // tells which. It is asked only when the loop ended before the third box.
    if (read && n < 3)
        read = s.readResult();
    // The remaining boxes are blanked after a failure too, before the failure is returned, so no
    // value of a previous owner stays in the engine.
    for (; n < 3; ++n)
        for (const char *f : {"HID_%1", "HID_ADRESA_%1", "HID_MESTO_%1"})
            engine.setValue(QString::fromLatin1(f).arg(n + 1), QString());
    return read;
}

// Fills the two breed rows from the head of the tally, so the tally's order decides which breeds
// are printed. QList::value() gives a default tally past the end, so an owner with one breed or
// none needs no case of his own. UK_OVACA adds up the rows set here.
void setBreeds(report::ReportEngine &engine, const QList<BreedTally> &tally, bool autochthonous)
{
    qint64 total = 0;
    for (int row = 0; row < 2; ++row) {
        const BreedTally t = tally.value(row);
        const QString n = QString::number(row + 1);
        engine.setValue(u"RASAT_"_s + n, t.breed);
        // The autochthonous forms have one column for all grown females. With 12 in the herd book,
        // 5 in the register and 3 in neither, HB shows 20 there and 12 on the other forms. RB and
        // BEZ are set in both cases; the layout decides whether they have a column.
        engine.setValue(u"HB_"_s + n, autochthonous ? t.herdBook + t.register_ + t.neither : t.herdBook);
        engine.setValue(u"RB_"_s + n, t.register_);
        engine.setValue(u"BEZ_"_s + n, t.neither);
        engine.setValue(u"SILJEZE_"_s + n, t.yearlings);
        engine.setValue(u"OVAN_"_s + n, t.rams);
        total += t.total();
    }
    engine.setValue(u"UK_OVACA"_s, total);
}

// "IZBOR PRIJAVE": the kind of person, the autochthonous breeds, the breed
// and the date of the application (the program's breed and working date:
// what is typed stays in force).
class ApplicationChoice : public ui::WindowController
{
public:
    ApplicationChoice(const ui::ProcedureCall &call, const FlockApplicationSetup &setup)
        : WindowController(call, ui::ProcedureKind::Form), m_setup(setup)
    {
    }

protected:
    int startup() override
    {
        const ui::AppState &state = ui::AppState::instance();
        auto *page = new QWidget;
        page->setObjectName(u"IzborPrijave"_s);
        page->setWindowTitle(u"IZBOR PRIJAVE"_s);
        auto *layout = new QVBoxLayout(page);
        auto *box = new QGroupBox(u"Izaberi..."_s);
        auto *options = new QHBoxLayout(box);
        m_person = new QButtonGroup(box);
        for (const char *text : {"FIZIČKO LICE", "PRAVNO LICE"}) {
            auto *b = new QRadioButton(QString::fromUtf8(text), box);
            b->setObjectName(QString::fromUtf8(text));
            // The group is still empty only for the first button, so that one starts checked and
            // checkedId() has an answer from the beginning.
            b->setChecked(m_person->buttons().isEmpty());
            // The size is taken before the button joins the group, which gives the ids 0 and 1 in
            // the order of the texts. print() reads id 0 as the natural person, so reordering the
            // texts would swap the forms.
            m_person->addButton(b, int(m_person->buttons().size()));
            options->addWidget(b);
        }
        layout->addWidget(box);
        m_autochthonous = new QCheckBox(u"AUTOHTONE RASE"_s);
        m_autochthonous->setObjectName(u"ARASE"_s);
        layout->addWidget(m_autochthonous);
        auto *form = new QFormLayout;
        m_breed = new QLineEdit(state.period().breed);
        m_breed->setObjectName(u"RASA"_s);
        m_breed->setMaxLength(25);
        form->addRow(u"RASA:"_s, m_breed);
        m_day = new common::DateEntry;
        m_day->setObjectName(u"DANAS"_s);
        m_day->setDay(state.period().workingDate);
        form->addRow(u"DATUM PRIJAVE:"_s, m_day);
        layout->addLayout(form);
        auto *buttons = new QHBoxLayout;
        auto *ok = ui::acceptButton(u"&OK"_s, u"ok"_s);
        ok->setDefault(true);
        auto *cancel = new QPushButton(u"&Cancel"_s);
        cancel->setObjectName(u"cancel"_s);
        cancel->setToolTip(u"Cancel Operation"_s);
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        layout->addLayout(buttons);
        setWidget(page);
        // OK does not close the window itself: print() may refuse the date and leave it open, and
        // finishes the window only after the form has been called. Cancel finishes at once and
        // leaves the program's period as it was.
        connect(ok, &QPushButton::clicked, this, [this] { print(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // A date that does not read is refused naming the field and the window
    // stays: taken as no date, it would become the program's working date and
    // the application would print undated.
    void print()
    {
        const core::TypedValue day = m_day->read(u"DATUM PRIJAVE");
        if (!day) {
            ui::showRefusal(m_day, day.refusal);
            return;
        }
        ui::AppState &state = ui::AppState::instance();
        // The period is copied, changed in two fields and stored whole, which keeps its other
        // fields. It must be stored before the call below, because the call hands over only the
        // form's name and neither the breed nor the date.
        ui::Period p = state.period();
        p.breed = m_breed->text().trimmed();
        p.workingDate = day.day();
        state.setPeriod(p);
        // The two answers become a form and the form a procedure name: id 0 with the box ticked
        // gives NaturalPersonAutochthonous, whose name is then looked up in the program's own
        // setup.
        callProcedure(applicationFormName(m_setup, applicationForm(m_person->checkedId() == 0, m_autochthonous->isChecked())));
        finish(ui::ResponseCode::Completed);
    }

    // Held by reference, not copied: the setup given at registration has to live as long as
    // windows can be opened from it.
    const FlockApplicationSetup &m_setup;
    QButtonGroup *m_person = nullptr;
    QCheckBox *m_autochthonous = nullptr;
    QLineEdit *m_breed = nullptr;
    common::DateEntry *m_day = nullptr;
};

} // namespace

// The first layout of the given form wins. A program whose setup has no layout for it gets a null
// string, so a caller can tell a form that is not offered.
QString applicationFormName(const FlockApplicationSetup &setup, ApplicationForm form)
{
    for (const ApplicationLayout &l : setup.forms)
        if (l.form == form)
            return QString::fromLatin1(l.name);
    return QString();
}

ApplicationForm applicationForm(bool naturalPerson, bool autochthonous)
{
    if (naturalPerson)
        return autochthonous ? ApplicationForm::NaturalPersonAutochthonous : ApplicationForm::NaturalPerson;
    return autochthonous ? ApplicationForm::LegalPersonAutochthonous : ApplicationForm::LegalPerson;
}

// Counts the owner's animals into one tally per breed, leaving out those excluded from the
// inspection or with a removal date. A blank breed counts all breeds. The list is cleared first
// and again when reading breaks off, so a failure never leaves old or partial counts in it.
data::Result flockBreedTally(data::Session &session, const data::TableDef &animals, const QString &owner,
                             const QString &breed, QList<BreedTally> &out)
{
    out.clear();
    if (data::Result opened = session.access(animals).open(); !opened)
        return opened;
    // Yearlings first (either sex), then males, then the females by their herd-book number.
    QString sql = u"SELECT RASA, "
                  u"SUM(CASE WHEN COALESCE(SILJEZE, 0) <> 0 THEN 1 ELSE 0 END), "
                  u"SUM(CASE WHEN COALESCE(SILJEZE, 0) = 0 AND POL = 'M' THEN 1 ELSE 0 END), "
                  u"SUM(CASE WHEN COALESCE(SILJEZE, 0) = 0 AND COALESCE(POL, '') <> 'M' AND COALESCE(HB, '') = '' THEN 1 ELSE 0 END), "
                  u"SUM(CASE WHEN COALESCE(SILJEZE, 0) = 0 AND COALESCE(POL, '') <> 'M' AND UPPER(%1) = 'RB' THEN 1 ELSE 0 END), "
                  u"COUNT(*) FROM {%2} WHERE SH_VLASNIKA = :owner AND COALESCE(IZBACISASMOTRE, 0) = 0 "
                  u"AND COALESCE(DATUMIZL, 0) = 0"_s.arg(session.dialect().substring(u"HB"_s, u"1"_s, u"2"_s),
                                                          QString::fromLatin1(animals.label));
    // This test and the one around the binding below must stay the same, so that the :breed
    // placeholder and its value are either both there or both absent.
    if (!breed.trimmed().isEmpty())
        sql += u" AND RASA = :breed"_s;
    data::Statement s(session, sql + u" GROUP BY RASA"_s);
    s.bind(u"owner"_s, owner.trimmed());
    if (!breed.trimmed().isEmpty())
        s.bind(u"breed"_s, breed.trimmed());
    if (data::Result read = s.exec(); !read)
        return read;
    // The columns are read by position, so the order of the sums in the SELECT and the indexes
    // here have to change together.
    while (s.next()) {
        BreedTally t;
        t.breed = s.value(0).toString().trimmed();
        t.yearlings = s.value(1).toLongLong();
        t.rams = s.value(2).toLongLong();
        t.neither = s.value(3).toLongLong();
        t.register_ = s.value(4).toLongLong();
        // The herd-book females are what remains of COUNT(*). This holds because the four sums
        // exclude one another: an animal is tested as a yearling, then as a male, then by an empty
        // or an RB number. Of 30 animals with 4 yearlings, 2 rams, 3 in neither and 5 in the
        // register, 16 remain. A missing sex counts as female, and a missing number falls under
        // neither. A new category needs its own sum and must be subtracted here.
        t.herdBook = s.value(5).toLongLong() - t.yearlings - t.rams - t.neither - t.register_;
        out << t;
    }
    // The loop also ends when a row cannot be read. The tallies gathered so far are then dropped,
    // since a short count would look like a complete one.
    if (data::Result read = s.readResult(); !read) {
        out.clear();
        return read;
    }
    // Sorted here by the Serbian alphabet rather than by the server, whose collation may differ.
    // The order is more than cosmetic: setBreeds() prints the first two.
    std::sort(out.begin(), out.end(),
              [](const BreedTally &a, const BreedTally &b) { return core::serbianCompare(a.breed, b.breed) < 0; });
    return {};
}

// The form: its title, a caption and a line under each of its values, the
// holdings' and breeds' tables, and on the autochthonous forms the signature lines.
report::ReportDefinition applicationDefinition(const ApplicationLayout &l, const ApplicationWords &w)
{
    // The form's own texts, in the script of the official form.
    const auto form = [&w](const QString &text) { return w.cyrillicForm ? common::cyrillicText(text) : text; };
    report::ReportDefinition def(QString::fromLatin1(l.name));
    constexpr double footerHeight = 6;
    // The bottom margin is worked back from where the footer should begin on a 297 mm high A4
    // page. A footerTop of 270 gives 297 - 270 - 6 = 21 mm; a layout without one gets 16 mm.
    def.page.margins = QMarginsF(6, 6, 10, w.footerTop > 0 ? 297 - w.footerTop - footerHeight : 16);
    Band &page = def.addBand(Band::pageHeader(275));
    // The title in 10 points, smaller where its letters would run past the band (the
    // Cyrillic capitals are the wider).
    const QString title = form(QString::fromUtf8(l.title));
    double titlePoints = 10;
    // The title starts at 10 mm and has to end by 184 mm, which leaves it 174 mm. It shrinks by
    // half points and stops at 7, where it is printed even if it is still too wide.
    while (titlePoints > 7 && report::textWidthMm(title, {.points = titlePoints, .bold = true}) > 184 - 10)
        titlePoints -= 0.5;
    page.add(Item::text(10, 12, title).points(titlePoints).bold());
    // Draws one captioned value. A negative x in the layout means the form does not have it, which
    // is how one function serves all the forms. The caption stands 22 mm to the left but never
    // past the band's edge: at x = 15 it starts at 0 instead of -7. A given width sets both the
    // line and the field; without one the line is 45 mm and the field's width is left unset.
    const auto value = [&](ApplicationPlace at, const QString &caption, const QString &field, const QString &picture,
                           double width = 0) {
        if (at.x < 0)
            return;
        page.add(Item::text(std::max(0.0, at.x - 22), at.y, form(caption)).points(6));
        page.add(Item::line(at.x, at.y + 4, at.x + (width > 0 ? width : 45), at.y + 4, 0.1));
        Item item = Item::field(at.x, at.y, field, picture).points(10);
        if (width > 0)
            item.width(width);
        page.add(item);
    };
    value(l.fullName, u"Pun naziv:"_s, u"VLA:IME"_s, u"@s25"_s);
    value(l.firstName, u"Ime:"_s, u"IME_O"_s, u"@s25"_s);
    value(l.surname, u"Prezime:"_s, u"PREZIME_O"_s, u"@s25"_s);
    value(l.director, u"Direktor:"_s, u"VLA:DIREKTOR"_s, u"@s30"_s);
    // The field's name comes from the program's words, not from here, so programs can print
    // different columns under this caption.
    value(l.registration, u"Matični broj:"_s, w.registration, u"@s13"_s);
    value(l.tax, u"PIB:"_s, u"VLA:PIB"_s, u"@s13"_s);
    value(l.address, u"Adresa:"_s, u"VLA:ADRESA"_s, u"@s25"_s, 56);
    value(l.place, u"Mesto/opština:"_s, u"MO"_s, u"@s40"_s);
    value(l.office, u"Regionalna org.:"_s, u"SLU:NAZIV1"_s, u"@s40"_s);
    value(l.phone, u"Telefon:"_s, u"VLA:TELEFON1"_s, u"@s10"_s);
    value(l.mail, u"E-mail:"_s, u"VLA:EMAIL"_s, u"@s50"_s);
    value(l.mobile, u"Mobilni:"_s, u"VLA:TELEFON2"_s, u"@s10"_s);
    value(l.bpg, u"BPG:"_s, u"VLA:BPG"_s, u"@s12"_s);
    // The holding coordinates are read in two ways. With the owner's own identifiers, each index
    // is one box with its x and y. Otherwise the three x values are the columns for identifier,
    // address and place, and the three y values are the rows. A layout therefore has to match this
    // flag.
    if (w.ownHoldings) {
        // The owner's three identifiers side by side, each over its line.
        page.add(Item::text(std::max(0.0, l.holdingX[0] - 12), l.holdingY[0], form(u"HID:"_s)).points(6));
        for (int n = 0; n < 3; ++n) {
            page.add(Item::line(l.holdingX[n], l.holdingY[n] + 4, l.holdingX[n] + 22, l.holdingY[n] + 4, 0.1));
            page.add(Item::field(l.holdingX[n], l.holdingY[n], u"HID_%1"_s.arg(n + 1), u"@s20"_s).width(22).points(10));
        }
    } else {
        for (int row = 0; row < 3; ++row) {
            page.add(Item::field(l.holdingX[0], l.holdingY[row], u"HID_%1"_s.arg(row + 1), u"@s20"_s).points(10));
            page.add(Item::field(l.holdingX[1], l.holdingY[row], u"HID_ADRESA_%1"_s.arg(row + 1), u"@s50"_s).points(10));
            page.add(Item::field(l.holdingX[2], l.holdingY[row], u"HID_MESTO_%1"_s.arg(row + 1), u"@s50"_s).points(10));
        }
        // The frame begins 2 mm left of the first column, and its width is reckoned so that the
        // right edge always falls at 188 mm: with a column at 12 it runs from 10 for 178 mm. It
        // reaches from 6 mm above the first row to 15 mm below it.
        page.add(Item::box(l.holdingX[0] - 2, l.holdingY[0] - 6, 190 - l.holdingX[0], 21, 0.1));
        page.add(Item::text(l.holdingX[0], l.holdingY[0] - 5, form(u"HID"_s)).points(6));
    }
    value(l.total, w.total, u"UK_OVACA"_s, u"@n5b"_s);
    page.add(Item::text(l.breedX, l.breedY[0] - 6, form(u"Rasa"_s)).points(6));
    // Draws one count column for both breed rows, left out when its x is negative. The field names
    // are put together as HB_1 and HB_2, and must match the names setBreeds() fills.
    const auto cell = [&](double x, const QString &caption, const char *field) {
        if (x < 0)
            return;
        page.add(Item::text(x, l.breedY[0] - 6, form(caption)).points(6));
        for (int row = 0; row < 2; ++row)
            page.add(Item::field(x, l.breedY[row], u"%1_%2"_s.arg(QString::fromLatin1(field)).arg(row + 1), u"@n6b"_s)
                         .width(12)
                         .align(report::Align::Right)
                         .points(7));
    };
    for (int row = 0; row < 2; ++row)
        page.add(Item::field(l.breedX, l.breedY[row], u"RASAT_%1"_s.arg(row + 1), u"@s25"_s).width(19).points(7));
    // The caption changes together with the value: on the autochthonous forms setBreeds() puts all
    // grown females into HB, so the column is headed as animals and not as herd book.
    cell(l.herdBookX, l.autochthonous ? w.animals : w.herdBook, "HB");
    cell(l.registerX, w.register_, "RB");
    cell(l.neitherX, w.neither, "BEZ");
    cell(l.yearlingsX, w.yearlings, "SILJEZE");
    cell(l.ramsX, w.rams, "OVAN");
    // Only a caption, with no field of its own under it.
    if (l.youngX >= 0)
        page.add(Item::text(l.youngX, l.breedY[0] - 6, form(w.young)).points(6));
    value(l.keeping, u"Način držanja:"_s, u"VLA:NACINDRZANJA"_s, u"@s60"_s);
    value(l.control, u"Kontrolu vrši:"_s, u"KONTROLA"_s, u"@s20"_s);
    page.add(Item::text(l.marking.x, l.marking.y, u"matičar"_s).points(10));
    page.add(Item::text(l.method.x, l.method.y - 4, form(u"Odgajivački cilj i metode:"_s)).points(6));
    page.add(Item::richTextField(l.method.x, l.method.y, l.methodW, l.methodH, u"MET:OPISW"_s)
                 .family(u"Microsoft Sans Serif"_s)
                 .points(7));
    value(l.organisation, u"Osnovna org.:"_s, u"NAZIVFIRME"_s, u"@s64"_s);
    value(l.regionalOffice, u"Regionalna org.:"_s, u"SLU:NAZIV1"_s, u"@s40"_s);
    value(l.date, u"Datum:"_s, u"DANAS"_s, u"@d5b"_s);
    if (l.signatureY > 0) {
        page.add(Item::line(21, l.signatureY, 86, l.signatureY)).add(Item::line(109, l.signatureY, 174, l.signatureY));
        page.add(Item::text(45, l.signatureY + 1, form(u"Odgajivač"_s)))
            .add(Item::text(95, l.signatureY + 4, form(u"M.P."_s)))
            .add(Item::text(114, l.signatureY + 1, form(u"Osnovna odgajivačka organizacija"_s)));
    }
    // A caption and an empty line with no field behind it, to be filled in by pen. The offsets are
    // those of the printed values, so both kinds line up on the form.
    const auto forTheHand = [&](ApplicationPlace at, const QString &caption) {
        if (at.x < 0)
            return;
        page.add(Item::text(std::max(0.0, at.x - 22), at.y, form(caption)).points(6));
        page.add(Item::line(at.x, at.y + 4, at.x + 45, at.y + 4, 0.1));
    };
    forTheHand(l.breedLine, u"Rasa:"_s);
    forTheHand(l.manager, u"Rukovodilac proizvodnje:"_s);
    forTheHand(l.registrar, u"Matičar:"_s);
    forTheHand(l.milking, u"Sistem muže:"_s);
    forTheHand(l.previous, u"Prethodna osnovna org.:"_s);
    if (l.consentY > 0)
        page.add(Item::text(10, l.consentY,
                            form(u"Saglasan sam da se podaci nastali u sprovođenju odgajivačkog programa objavljuju "
                                 u"interno i javno i koriste u naučnim radovima."_s))
                     .points(6));
    // The whole form stands in the page header band, so the detail band has no height and no
    // items.
    def.addBand(Band::detail(0));
    def.addBand(Band::pageFooter(footerHeight)).items = {Item::text(150, 0, u"Strana"_s), Item::pageNumber(165, 0)};
    return def;
}


// Sets the values that are not plain columns of the row. It answers an empty string when all are
// set, otherwise the text to show instead of printing. The holdings come first because they alone
// can fail, so a failure returns before the rest is set. The tally has to be counted beforehand,
// with flockBreedTally() for the same owner.
QString setApplicationValues(report::ReportEngine &engine, const report::Row &row, data::Session &session,
                             const ApplicationLayout &layout, const data::TableDef *holdings,
                             const QList<BreedTally> &tally)
{
    // Blank holding boxes would read as an owner without holdings.
    if (const data::Result read = setHoldings(engine, session, holdings, row); !read)
        return common::printHoldingsNotReadText(u"prijava nije odštampana"_s, read);
    // Cut to the 40 characters of the field's @s40 picture.
    engine.setValue(u"MO"_s, (row.value(u"MES:NAZIV"_s).toString().trimmed() + u"/"_s
                              + row.value(u"MES:OPSTINA"_s).toString().trimmed()).left(40));
    // An empty or non-numeric code reads as 0 and so falls to the control assistant.
    engine.setValue(u"KONTROLA"_s, row.value(u"VLA:SHASIST"_s).toInt() == 99 ? u"Odgajivač"_s : u"Kontrolni asistent"_s);
    setBreeds(engine, tally, layout.autochthonous);
    // The natural person's forms print first name and surname apart while the row holds one name,
    // so it is split here. Each part is cut to the 25 characters of its picture.
    const applications::PersonName name = applications::splitName(row.value(u"VLA:IME"_s).toString());
    engine.setValue(u"IME_O"_s, name.firstName.left(25));
    engine.setValue(u"PREZIME_O"_s, name.surname.left(25));
    return QString();
}

// The setup is captured by reference and used each time the window is opened, long after this call
// returns. It must outlive the registry's entry, so a temporary must not be passed.
void registerApplicationChoice(ui::ProcedureRegistry &registry, const FlockApplicationSetup &setup)
{
    registry.add(u"IzborPrijave"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&setup](const ui::ProcedureCall &call) { return (new ApplicationChoice(call, setup))->execute(); });
}

} // namespace flock
