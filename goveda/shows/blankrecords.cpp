/*
 * Prints the commission's record sheets for the animals of one owner or one place, and offers a
 * window to choose among the owner's sheets. A table of members says how the sheets differ; for a
 * member the code builds a page layout, a joined and filtered view of GRLA, and a callback that
 * works out for each animal the values the layout names. The window leaves its choice in the
 * program's state and then calls a member by name, which reads that state as it is built. The
 * owner or place comes from the session's record buffers, so these must be filled before a sheet
 * is called.
 */
#include "blankrecords.h"

#include "printparts.h"

#include "families/cattle/shows/commissionprintparts.h"

#include "goveda/frame/govedaprofile.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "govedashowprofile.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace goveda {

namespace {

using namespace Qt::StringLiterals;
using report::Band;
using report::Item;
using C = data::Condition;

// The record callback passes its text fields through here, so its tests for an empty field also
// hold for one of blanks.
QString text(const QVariant &v)
{
    return printparts::trimmed(v);
}

QString organisationSetting(const char *name)
{
    return printparts::setting(name);
}

// A score as a plain number cut to three characters ("7.5"); 0 prints nothing.
QString scoreText(const QVariant &v)
{
    // The text is cut and not rounded: 7.25 prints as 7.2 and 8 as 8. A value that is not a number
    // converts to 0 and so prints nothing.
    const double score = v.toDouble();
    return score == 0 ? QString() : QString::number(score).left(3);
}

// The layout is joined to the data by names alone: those with a prefix, such as GRL:IDG, are view
// fields, and those without, such as HBRB, are set by blankRecord. A name changed on one side must
// change on the other. An empty kind prints no kind.
report::ReportDefinition blankDefinition(const BlankRecordMember &member, const QString &kind)
{
    report::ReportDefinition def(member.name);
    def.title = u"GRLA Report"_s;
    printparts::commissionSheet(def.page);
    // Pages count from 1 again for each owner. The group breaks when the owner changes, so an
    // owner's animals must come one after another, which is up to the key blankRecord orders by.
    def.addGroup({.name = u"owner"_s, .fields = {u"GRL:SH_VLASNIKA"_s}, .restartPageNumbers = true});
    // Eleven edges bound ten columns; column i runs from x[i] to x[i + 1], so the second lies
    // between 13 and 72. The heading and the detail both use them, but many items below have fixed
    // positions, which have to move along with an edge.
    const QList<double> x{0, 13, 72, 102, 115, 158, 191, 198, 215, 229, 275};

    Band &header = def.addBand(Band::pageHeader(48));
    header.add(Item::field(3, 2, u"NAZIVFIRME"_s, u"@s35"_s).points(10))
        .add(Item::field(3, 7, u"ADRESA"_s, u"@s35"_s).points(10))
        .add(Item::field(3, 12, u"MESTO"_s, u"@s35"_s).points(10))
        .add(Item::text(111, 14, u"KOMISIJSKI ZAPISNIK"_s).points(12))
        .add(Item::text(58, 21, u"o održanoj selekciskoj smotri goveda na kojoj su dana"_s))
        .add(Item::field(144, 21, u"DANSMOTRE"_s, u"@d5"_s))
        .add(Item::text(160, 21, u", odabrana, ocenjena i klasirana grla"_s));
    if (!member.mark.isEmpty())
        header.add(Item::text(259, 2, member.mark).points(12));
    // The kind goes in the top corner when the sheet has no mark; with a mark, which stands at
    // height 2, it moves down to 10 so the two do not overlap.
    if (member.ofOwner && !kind.isEmpty())
        header.add(Item::text(member.mark.isEmpty() ? 253 : 252, member.mark.isEmpty() ? 2 : 10, kind).points(8));
    // The heading starts at 30 in a band of 48, which leaves 18, the height of a detail row; its
    // inner lines therefore repeat those of the detail, 30 lower.
    const double top = 30;
    cattle::addCommissionHeadingFrame(header, x, top);
    auto heading = [&](double at, const QStringList &lines) {
        cattle::addCommissionHeading(header, at, top, lines, 6);
    };
    heading(x[0], {u"Red."_s, u"broj"_s});
    // The middle line is left empty because this column is split there: the next statement puts
    // two smaller titles side by side, on either side of the divider at 32.
    heading(x[1], {u"Ime i tetovir"_s, QString(), u"ID broj"_s});
    header.add(Item::text(x[1] + 1, top + 7, u"HB"_s).points(7)).add(Item::text(33, top + 7, u"Rasa"_s).points(7));
    heading(x[2], {u"Datum rođenja"_s, u"Broj registra"_s, u"teladi"_s});
    heading(x[3], {u"POL"_s, u"Starost"_s, u"god. mes."_s});
    heading(x[4], {u"Otac: Ime, HB"_s, u"Majka: Tetovir / HB"_s, u"Majka: ID broj"_s});
    heading(x[5], {u"Linearna"_s, u"ocena"_s});
    // These positions are the same as those of the four scores in the detail, so each title stands
    // above its score.
    const QList<std::pair<double, QString>> scoreTitles{{159, u"O"_s}, {167, u"M"_s}, {175, u"F"_s}, {184, u"V"_s}};
    for (const auto &[at, title] : scoreTitles)
        header.add(Item::text(at, top + 13, title).points(7));
    heading(x[6], {u"Kl."_s});
    heading(x[7], {u"Datum"_s, u"poslednjeg"_s, u"telenja"_s});
    heading(x[8], {u"Broj"_s, u"matičnog"_s, u"lista"_s});
    heading(x[9], {u"Vlasnik"_s, QString(), u"Mesto"_s});
    // The heading's rows, as the rows of the detail divide their lines.
    header.add(Item::line(13, 36, 72, 36))
        .add(Item::line(13, 42, 72, 42))
        .add(Item::line(32, 36, 32, 42))
        .add(Item::line(72, 36, 115, 36))
        .add(Item::line(115, 36, 158, 36))
        .add(Item::line(115, 42, 158, 42))
        .add(Item::line(148, 42, 191, 42))
        .add(Item::line(229, 39, 275, 39));
    // The dividers of the four score boxes; the detail draws them at the same places, from 0 to 6.
    for (const double at : {166.0, 174.0, 183.0})
        header.add(Item::line(at, 42, at, 48));

    Band &detail = def.addBand(Band::detail(18));
    // The first and last edge are left out, so with eleven edges the loop draws nine lines, from
    // 13 to 229.
    for (int i = 1; i < x.size() - 1; ++i)
        detail.add(Item::line(x[i], 0, x[i], 18));
    detail.add(Item::line(0, 18, 275, 18))
        .add(Item::line(13, 6, 115, 6))
        .add(Item::line(13, 12, 102, 12))
        .add(Item::line(115, 6, 158, 6))
        .add(Item::line(115, 12, 158, 12))
        .add(Item::line(32, 6, 32, 12));
    for (const double at : {166.0, 174.0, 183.0})
        detail.add(Item::line(at, 0, at, 6));
    // The tops of the three text lines, each 1 below the row lines at 0, 6 and 12.
    const double l1 = 1, l2 = 7, l3 = 13;
    // The count runs over the whole report, so the animals are numbered on from owner to owner
    // although the page numbers start again.
    detail.add(Item::field(1, l1, u"MUSKO"_s, u"@s5"_s))
        .add(Item::total(1, l2, report::TotalKind::Count, QString(), u"@n6"_s).over(report::TotalScope::Report))
        .add(Item::field(1, l3, u"JUNE"_s, u"@s6"_s));
    // CS4 without a prefix is the value padded to four digits in the callback, not the table's own
    // field.
    detail.add(Item::field(15, l1, u"GRL:IME_GRLA"_s, u"@s20"_s))
        .add(Item::field(49, l1, u"GRL:TETOVIR_GR"_s, u"@s13"_s))
        .add(Item::field(15, l2, u"HBRB"_s, u"@s10"_s))
        .add(Item::field(33, l2, u"GRL:RASA"_s, u"@s19"_s))
        .add(Item::field(15, l3, u"GRL:IDG"_s, u"@s14"_s))
        .add(Item::field(49, l3, u"CS4"_s, u"@s4"_s));
    detail.add(Item::field(80, l1, u"GRL:DATUM"_s, u"@d5"_s))
        .add(Item::field(75, l2, u"GRL:KNJIGA"_s, u"@s3"_s))
        .add(Item::field(82, l2, u"GRL:GODREG"_s, u"@n04b"_s))
        .add(Item::field(91, l2, u"GRL:REGBR"_s, u"@n_5b"_s))
        .add(Item::field(75, l3, u"GRL:REGISTAR2"_s, u"@s14"_s));
    detail.add(Item::field(103, l1, u"GRL:POL"_s, u"@s1"_s))
        .add(Item::field(103, l3, u"GOD"_s, u"@n02"_s))
        .add(Item::field(110, l3, u"MES"_s, u"@n02"_s));
    detail.add(Item::field(122, l1, u"GRL:OTAC"_s, u"@s15"_s))
        .add(Item::field(117, l2, u"GRL:TM"_s, u"@s13"_s))
        .add(Item::field(140, l2, u"HBMAJKE"_s, u"@s10"_s))
        .add(Item::field(125, l3, u"IDMAJKE"_s, u"@s14"_s));
    // When the scores are not wanted the callback sets these values empty, and the boxes print
    // blank.
    const QList<std::pair<double, QString>> scores{{159, u"OC_O"_s}, {167, u"OC_M"_s}, {175, u"OC_F"_s}, {184, u"OC_V"_s}};
    for (const auto &[at, name] : scores)
        detail.add(Item::field(at, l1, name, u"@s3"_s).points(7));
    // The last column leaves the three-line grid: the owner and the telephones stand above a line
    // at 9, the place and the address below it. The heading has the same line at 39, which is 30 +
    // 9.
    detail.add(Item::field(192, l1, u"KL"_s, u"@s3"_s).points(7))
        .add(Item::field(199, l2, u"GRL:DATUM_T"_s, u"@d5b"_s))
        .add(Item::field(216, l2, u"MBR"_s, u"@s6"_s))
        .add(Item::field(230, l1, u"VLA:IME"_s, u"@s25"_s))
        .add(Item::field(234, 5, u"TELEFONI"_s, u"@s30"_s).points(7))
        .add(Item::line(229, 9, 275, 9))
        .add(Item::field(230, 10, u"MES:NAZIV"_s, u"@s25"_s))
        .add(Item::field(230, 13, u"VLA:ADRESA"_s, u"@s25"_s));

    // Printed once after each owner's animals, with their number, the commission's signature lines
    // and three places for a stamp.
    Band &footer = def.addBand(Band::groupFooter(u"owner"_s, 50));
    footer.add(Item::text(2, 3, u"Ukupno grla:"_s))
        .add(Item::total(24, 3, report::TotalKind::Count, QString(), u"@n6"_s))
        .add(Item::text(202, 2, u"KOMISIJA U SASTAVU:"_s))
        .add(Item::text(202, 9, u"1.)"_s))
        .add(Item::line(202, 15, 264, 15))
        .add(Item::field(209, 16, u"SLU:NAZIV1"_s, u"@s30"_s))
        .add(Item::text(202, 23, u"2.)"_s))
        .add(Item::line(202, 28, 264, 28))
        .add(Item::field(209, 29, u"NAZIVFIRME"_s, u"@s35"_s))
        .add(Item::text(202, 36, u"3.)"_s))
        .add(Item::line(202, 43, 264, 43));
    // Each pair holds the left end of a signature line and the place of its "M.P."; the lines are
    // 48 long, so the first runs from 3 to 51. The captions below start at the same left ends, 3,
    // 66 and 127.
    const QList<std::pair<double, double>> stamps{{3, 24}, {66, 88}, {127, 148}};
    for (const auto &[left, stamp] : stamps)
        footer.add(Item::text(stamp, 13, u"M.P."_s)).add(Item::line(left, 26, left + 48, 26));
    footer.add(Item::field(3, 27, u"SLU:NAZIV1"_s, u"@s30"_s).points(8))
        .add(Item::field(66, 27, u"NAZIVFIRME"_s, u"@s35"_s).points(8))
        .add(Item::text(127, 27, member.thirdCaption).points(8));

    Band &page = def.addBand(Band::pageFooter(6));
    page.add(Item::text(243, 1, u"Strana "_s)).add(Item::pageNumber(253, 1));
    return def;
}

// RadnaSmotraV: which blank record of the owner in the VLASNICI buffer.
class BlankRecordChoiceWindow : public ui::WindowController
{
public:
    explicit BlankRecordChoiceWindow(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    // The controls are filled from the kept choice before their signals are connected, so opening
    // the window does not itself count as choosing.
    int startup() override
    {
        BlankRecordChoice &choice = blankRecordChoice();
        // The kind starts again at "Sve" each time, while the breed and the scores are carried
        // over. It is set here because the radio buttons below also start at "Sve", and the two
        // must agree from the start.
        choice.kind = u"Sve"_s;
        auto *page = new QWidget;
        page->setWindowTitle(u"Odredi vrstu zapisnika"_s);
        auto *layout = new QVBoxLayout(page);
        auto *buttons = new QHBoxLayout;
        auto *ok = new QPushButton(u"&OK"_s);
        ok->setObjectName(u"ok"_s);
        auto *cancel = new QPushButton(u"&Cancel"_s);
        cancel->setObjectName(u"cancel"_s);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        buttons->addStretch();
        layout->addLayout(buttons);
        auto *form = new QFormLayout;
        m_which = radios(u"KOJIZAPISNIK"_s, {u"Krave"_s, u"Junice"_s, u"Sva grla"_s}, u"Sva grla"_s);
        form->addRow(u"Koji zapisnik:"_s, m_which.first);
        m_breed = new QComboBox;
        m_breed->setObjectName(u"RASA"_s);
        // The empty entry stands for no breed: blankRecord then adds no condition on it.
        m_breed->addItem(QString());
        data::Statement st(*session(), u"SELECT RASA FROM {Rase} ORDER BY RASA"_s);
        // The table is opened before the query runs, by the order of the &&. If either fails the
        // list keeps only the empty entry and the breed chosen earlier.
        if (session()->access<Rase>().open() && st.exec())
            while (st.next())
                m_breed->addItem(st.value(0).toString().trimmed());
        // The breed chosen earlier stays in force, in the code list or not.
        const QString breed = ui::AppState::instance().period().breed.trimmed();
        // The search is exact and minds capitals, so a breed written differently from the code
        // list is added as an entry of its own.
        if (!breed.isEmpty() && m_breed->findText(breed) < 0)
            m_breed->addItem(breed);
        // No match gives -1, which would leave the box without a selection; the lower bound turns
        // it into the empty entry.
        m_breed->setCurrentIndex(std::max(0, m_breed->findText(breed)));
        form->addRow(u"Izaberi rasu:"_s, m_breed);
        m_scores = new QCheckBox(u"Ocene na zapisniku"_s);
        m_scores->setObjectName(u"IDUOCENE"_s);
        m_scores->setChecked(choice.scores);
        form->addRow(QString(), m_scores);
        m_kind = radios(u"VRSTA_GRLA"_s, {u"Tovne"_s, u"Autohtone"_s, u"Dojilje"_s, u"Sve"_s}, u"Sve"_s);
        form->addRow(u"VRSTA:"_s, m_kind.first);
        layout->addLayout(form);
        setWidget(page);
        // The breed, the scores and the herd kind are the program's: each takes
        // what is chosen at once, and keeps it if the window is cancelled.
        connect(m_breed, &QComboBox::activated, this, [this] { takeBreed(); });
        connect(m_scores, &QCheckBox::toggled, this, [](bool on) { blankRecordChoice().scores = on; });
        // The button's text is itself the kind that is kept, and blankRecord compares it with its
        // constants. A reworded button would therefore change what is filtered.
        connect(m_kind.second, &QButtonGroup::buttonClicked, this,
                [](QAbstractButton *b) { blankRecordChoice().kind = b->text(); });
        connect(ok, &QPushButton::clicked, this, [this] { print(); });
        // Cancel only closes the window; it does not put back the breed, the scores or the kind.
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // One of the texts must equal `checked`: print() uses the checked button without testing for
    // null. The group lets only one button be on at a time, so from then on there is one to find.
    std::pair<QWidget *, QButtonGroup *> radios(const QString &name, const QStringList &texts, const QString &checked)
    {
        auto *row = new QWidget;
        row->setObjectName(name);
        auto *h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        // The row owns the group, so the pointers returned stay valid as long as the row lives.
        auto *group = new QButtonGroup(row);
        for (const QString &t : texts) {
            auto *b = new QRadioButton(t);
            b->setChecked(t == checked);
            group->addButton(b);
            h->addWidget(b);
        }
        return {row, group};
    }

    // OK: the choice taken, then the member of the record kind; the window closes after it.
    void print()
    {
        // Everything is read from the controls once more before the call, as the member takes the
        // kept choice and the breed while it builds its print.
        BlankRecordChoice &choice = blankRecordChoice();
        choice.scores = m_scores->isChecked();
        choice.kind = m_kind.second->checkedButton()->text();
        takeBreed();
        // The names must match those in blankRecordMembers(). Whatever is neither "Krave" nor
        // "Junice" goes to the sheet for both.
        const QString which = m_which.second->checkedButton()->text();
        (void)callProcedure(which == u"Krave"_s    ? u"BlankoZapisnikKV"_s
                            : which == u"Junice"_s ? u"BlankoZapisnikJV"_s
                                                   : u"BlankoZapisnikKJV"_s);
        // Reached only when the called procedure has returned; its answer is dropped, so the
        // window closes as completed even after a cancelled print.
        finish(ui::ResponseCode::Completed);
    }

    // Only the breed changes in the shared period; the copy brings the dates and the other fields
    // back as they were.
    void takeBreed()
    {
        ui::Period period = ui::AppState::instance().period();
        period.breed = m_breed->currentText().trimmed();
        ui::AppState::instance().setPeriod(period);
    }

    // The row to place in the form, and the group to ask which button is on.
    std::pair<QWidget *, QButtonGroup *> m_which;
    std::pair<QWidget *, QButtonGroup *> m_kind;
    // Null until startup() has built the page.
    QComboBox *m_breed = nullptr;
    QCheckBox *m_scores = nullptr;
};

} // namespace

// The one table that sets the sheets apart. `ofOwner` takes the owner's animals and not the
// place's; `heifers` is compared with JUNICA, 0 or 1, and -1 takes both; the mark and the caption
// only change the layout. The list is built once, so references to it stay good while the program
// runs.
const QList<BlankRecordMember> &blankRecordMembers()
{
    static const QList<BlankRecordMember> members{
        {.name = u"ZapisnikKraveMS"_s, .ofOwner = false, .heifers = -1, .mark = QString(), .thirdCaption = u"Republička selekcijska sužba"_s},
        {.name = u"BlankoZapisnikK"_s, .ofOwner = false, .heifers = 0, .mark = u"K"_s, .thirdCaption = u"Glavna odgajivačka organizacija"_s},
        {.name = u"BlankoZapisnikJ"_s, .ofOwner = false, .heifers = 1, .mark = u"J"_s, .thirdCaption = u"Glavna odgajivačka organizacija"_s},
        {.name = u"BlankoZapisnikKV"_s, .ofOwner = true, .heifers = 0, .mark = u"K"_s, .thirdCaption = u"Glavna odgajivačka organizacija"_s},
        {.name = u"BlankoZapisnikJV"_s, .ofOwner = true, .heifers = 1, .mark = u"J"_s, .thirdCaption = u"Glavna odgajivačka organizacija"_s},
        {.name = u"BlankoZapisnikKJV"_s, .ofOwner = true, .heifers = -1, .mark = QString(), .thirdCaption = u"Glavna odgajivačka organizacija"_s},
    };
    return members;
}

// The program's state keeps one choice under this name. Callers get a reference to it, so what the
// window writes is what the next sheet reads.
BlankRecordChoice &blankRecordChoice()
{
    return ui::AppState::instance().keptInput<BlankRecordChoice>(u"shows.blankRecordChoice"_s);
}

// Age in years of 365 days and months of 31. With 800 days the years are 2, the rest is 70 and the
// months 70 / 31 = 2. The rest is at most 364, so the months stay between 0 and 11.
BlankAge blankAge(qint32 birth, qint32 day)
{
    const qint32 days = day - birth;
    // The added 365 keeps the rest from going negative when the day lies before the birth: -10
    // days give 0 years and 355 / 31 = 11 months.
    return {int(days / 365), int((((days % 365) + 365) % 365) / 31)};
}

// The choice, the period and the record buffers are read here and not when the print runs. A later
// change to them does not touch a print already built, except through the rows themselves.
std::unique_ptr<report::ViewReport> blankRecord(data::Session &session, const BlankRecordMember &member)
{
    using F = GRLA::Field;
    using J = data::View::Join;
    const BlankRecordChoice choice = blankRecordChoice();
    const QString kind = choice.kind.trimmed();
    // "Sve" and a cleared kind are not among the three, so they neither filter the animals nor
    // print in the corner.
    const bool oneKind = kind == kFattening || kind == kAutochthonous || kind == kSuckler;
    auto print = std::make_unique<report::ViewReport>(session, GRLA::def(), blankDefinition(member, oneKind ? kind : QString()));
    print->controller().setProgressTitle(u"Report GRLA"_s);
    data::View &v = print->view();
    // The joins are outer so that an animal without a dam's row still stays in the print; the
    // callback then falls back on what the animal's own row says of the dam.
    v.join(Majke::def(), J::LeftOuter, {{F::IDM, Majke::Field::IDG}});
    // The returned number stands for the joined table: the place is joined to the owner by it, the
    // service to the place, and the condition on NEAKTIVAN uses it too. Table 0 is GRLA itself.
    const int owner = v.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    const int place = v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    v.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, place);
    v.orderByKey(member.ofOwner ? GRLA::Key::Po_vlasniku_cs4 : GRLA::Key::Po_mestu_v_cs4);
    // The code is taken from the owner's or the place's record buffer as it stands now, so the
    // caller must have that record loaded.
    C filter = member.ofOwner
                   ? C::compare(0, F::SH_VLASNIKA, C::Op::Equal, session.record<VLASNICI>().SH_VLASNIKA.trimmed())
                   : C::compare(0, F::SH_MESTA, C::Op::Equal, session.record<MESTA>().SH_MESTA.trimmed());
    filter = filter && C::compare(0, F::STATUS, C::Op::NotEqual, u"I"_s)
             && C::compare(owner, VLASNICI::Field::NEAKTIVAN, C::Op::Equal, 0);
    // An empty breed adds no condition. A chosen one is compared for equality, so "HF" asks for
    // "HF" alone.
    const QString breed = ui::AppState::instance().period().breed.trimmed();
    if (!breed.isEmpty())
        filter = filter && C::compare(0, F::RASA, C::Op::Equal, breed);
    // A member with -1 adds no condition here, so its sheet has cows and heifers together.
    if (member.heifers >= 0)
        filter = filter && C::compare(0, F::JUNICA, C::Op::Equal, member.heifers);
    // A sheet by place ignores the kind, even if one is still kept from the window;
    // blankDefinition likewise prints it only for an owner's sheet.
    if (member.ofOwner && oneKind)
        filter = filter && C::compare(0, F::VRSTA, C::Op::Equal, kind);
    print->setBaseFilter(filter);
    // These are the same for the whole print, so they are set once and not with each record; the
    // names are those the header and the footer use.
    print->setStartValues({{u"NAZIVFIRME"_s, organisationSetting(settings::kOrganisationName)},
                           {u"ADRESA"_s, organisationSetting("ADRESA")},
                           {u"MESTO"_s, organisationSetting("MESTO")}});
    const qint32 reportDay = ui::AppState::instance().period().reportDate;
    const bool ofOwner = member.ofOwner;
    const bool scores = choice.scores;
    // The callback runs after this function has returned, so it captures its three values by copy.
    print->onRecord([reportDay, ofOwner, scores](report::ReportEngine &e, const report::Row &row) {
        // Without a report date the day of the show comes from the animal's place. The same day
        // heads the page and is the day the age is counted to.
        const qint32 day = reportDay != 0 ? reportDay : row.value(u"MES:DATUMSMOTRE"_s).toInt();
        e.setValue(u"DANSMOTRE"_s, day);
        const QString damId = text(row.value(u"MAJ:IDG"_s));
        e.setValue(u"IDMAJKE"_s, !damId.isEmpty() ? damId : text(row.value(u"GRL:IDM2"_s)));
        const QString damHb = text(row.value(u"MAJ:HB"_s));
        const QString damRb = text(row.value(u"GRL:RBMAJKE"_s));
        // A sheet by place prints only the joined dam's HB, even when it is empty. An owner's
        // sheet goes on when there is no dam's row: an RBMAJKE of 123 prints as RB:123, and
        // without one the animal's own HBMAJKE is used.
        e.setValue(u"HBMAJKE"_s, !ofOwner || !damId.isEmpty() ? damHb
                                 : !damRb.isEmpty()           ? u"RB:"_s + damRb
                                                              : text(row.value(u"GRL:HBMAJKE"_s)));
        const QString sheet = text(row.value(u"GRL:MATBR2"_s));
        const int sheetNumber = row.value(u"GRL:MATBR"_s).toInt();
        // The text form goes first; the number is used only when that is empty, and 0 prints
        // nothing.
        e.setValue(u"MBR"_s, !sheet.isEmpty() ? sheet : sheetNumber ? QString::number(sheetNumber) : QString());
        e.setValue(u"TELEFONI"_s, text(row.value(u"VLA:TELEFON1"_s)) + u",  "_s + text(row.value(u"VLA:TELEFON2"_s)));
        const QString hb = text(row.value(u"GRL:HB"_s));
        const QString rb = text(row.value(u"GRL:RB"_s));
        // An HB hides the RB; the "RB:" in front tells the reader which of the two is printed.
        e.setValue(u"HBRB"_s, !hb.isEmpty() ? hb : !rb.isEmpty() ? u"RB:"_s + rb : QString());
        e.setValue(u"JUNE"_s, row.value(u"GRL:JUNICA"_s).toInt() ? u"junica"_s : QString());
        e.setValue(u"MUSKO"_s, text(row.value(u"GRL:POL"_s)).toUpper() == u"M"_s ? u"muško"_s : QString());
        // The text goes through a number, so 12 and 0012 both print as 0012. Text that is not a
        // number, or is all zeros, becomes 0 and prints nothing.
        const int cs4 = text(row.value(u"GRL:CS4"_s)).toInt();
        e.setValue(u"CS4"_s, cs4 ? QString::number(cs4).rightJustified(4, u'0') : QString());
        // Set on each record even when the scores are off, so the layout finds an empty value
        // under these names.
        e.setValue(u"OC_O"_s, scores ? scoreText(row.value(u"GRL:OKVIR"_s)) : QString());
        e.setValue(u"OC_M"_s, scores ? scoreText(row.value(u"GRL:MUSKULOZ"_s)) : QString());
        e.setValue(u"OC_F"_s, scores ? scoreText(row.value(u"GRL:FORMA"_s)) : QString());
        e.setValue(u"OC_V"_s, scores ? scoreText(row.value(u"GRL:VIME"_s)) : QString());
        e.setValue(u"KL"_s, scores ? text(row.value(u"GRL:KLASA"_s)) : QString());
        const BlankAge age = blankAge(row.value(u"GRL:DATUM"_s).toInt(), day);
        e.setValue(u"GOD"_s, age.years);
        e.setValue(u"MES"_s, age.months);
    });
    return print;
}

// Each sheet is registered with its own copy of the member, and the print is built only when the
// procedure is called, so it follows the choice and the records of that moment.
void registerBlankRecords(ui::ProcedureRegistry &registry)
{
    for (const BlankRecordMember &member : blankRecordMembers())
        registry.add(member.name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [member](const ui::ProcedureCall &call) {
                         // The view needs the caller's session, so a call without one is answered
                         // as cancelled before anything is built.
                         if (!call.session)
                             return ui::ResponseCode::Cancelled;
                         const std::unique_ptr<report::ViewReport> print = blankRecord(*call.session, member);
                         // The print object has to live until the run is over, so it is held in
                         // this scope and not passed on.
                         const ui::ResponseCode r = reportui::runReport(print->controller(), print->request(), call.caller);
                         // A print of every kind leaves no kind behind.
                         if (member.ofOwner && blankRecordChoice().kind.trimmed() == u"Sve"_s)
                             blankRecordChoice().kind.clear();
                         return r;
                     });
    // The choice window goes in beside the sheets, because it reaches them by their registered
    // names.
    registry.add(u"RadnaSmotraV"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new BlankRecordChoiceWindow(call))->execute(); });
}

} // namespace goveda
