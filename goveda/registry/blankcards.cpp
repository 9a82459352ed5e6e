/*
 * Builds a report that prints one card for each animal, with the whole card in the header of a
 * group on IDG. blankCard() first completes the definition (form, then data cells), then makes the
 * ViewReport and sets joins, order and filter on its view. The field names with GRL, BIK, MAJ and
 * VLA are filled from that view's tables, so the cells depend on the joins made afterwards. The
 * animal or owner is read from the session's record buffers during the build, so the caller must
 * have loaded it before the call.
 */
#include "blankcards.h"

#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/reproduction/cardforms.h"

#include "platform/core/clippedtext.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/viewreport.h"


using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using report::Item;
using C = data::Condition;

QString cardText(const QString &s)
{
    return core::clipped(s);
}

// The card's form; in the logo's place the insemination cards show "logo.jpg"
// of the working folder (nothing where the folder has none), the treatment
// card none.
void addForm(report::Band &card, const QList<Item> &form, bool withLogo)
{
    // Copies the form item by item and holds back only the drawing named "logo"; other drawings go
    // through unchanged.
    for (const Item &i : form) {
        if (i.kind != report::ItemKind::Drawing || i.textOrField != u"logo"_s) {
            card.add(i);
            continue;
        }
        // The picture takes over the rectangle of the drawing it replaces. Without a logo the
        // drawing is simply left out and its place stays empty.
        if (withLogo)
            card.items.append(cattle::cards::workingFolderLogo(i.rect.x(), i.rect.y(), i.rect.width(), i.rect.height()));
    }
}

// Places the data by the labels of the form: each position is looked up by label text, so a label
// here has to agree with the wording in cattle::cards, diacritics included.
void addCardCells(report::Band &card)
{
    auto at = [&](const char *label, const QString &field, const QString &picture) {
        const QPointF p = cattle::cards::cell(QString::fromUtf8(label));
        card.add(Item::field(p.x(), p.y(), field, picture).points(8));
    };
    at("Ime", u"GRL:IME_GRLA"_s, u"@s20"_s);
    // The dam's name comes from her own record, while her tattoo, HB and ID below are read from
    // the animal's. A dam without a record in Majke therefore still shows these numbers, with only
    // the name blank.
    at("Ime majke", u"MAJ:IME_GRLA"_s, u"@s20"_s);
    at("Tetovir broj", u"GRL:TETOVIR_GR"_s, u"@s13"_s);
    at("TB majke", u"GRL:TM"_s, u"@s13"_s);
    at("HB", u"GRL:HB"_s, u"@s10"_s);
    at("HB majke", u"GRL:HBMAJKE"_s, u"@s10"_s);
    at("ID broj", u"GRL:IDG"_s, u"@s13"_s);
    at("ID majke", u"GRL:IDM"_s, u"@s13"_s);
    at("Rasa", u"GRL:RASA"_s, u"@s25"_s);
    at("Ime oca", u"BIK:IME_BIKA"_s, u"@s25"_s);
    // The sire's HB is likewise the animal's own OTAC; the name, tattoo and ID of the sire need a
    // match in BIKOVI.
    at("HB oca", u"GRL:OTAC"_s, u"@s15"_s);
    at("TB oca", u"BIK:TETOVIR"_s, u"@s13"_s);
    at("ID broj oca", u"BIK:ID"_s, u"@s20"_s);
    at("Broj matičnog lista", u"GRL:MATBR"_s, u"@n06"_s);
    at("Datum rođenja", u"GRL:DATUM"_s, u"@d6.B"_s);
    at("Datum izlučenja", u"GRL:DATIM_IZLUCENJA"_s, u"@d6.B"_s);
    // The note cell is used for the dam's sire: the label sits 4 below the cell's point and the
    // value on the same line, 18 to the right.
    const QPointF note = cattle::cards::cell(u"Napomena"_s);
    card.add(Item::text(note.x(), note.y() + 4, u"Majčin otac:"_s).points(7));
    card.add(Item::field(note.x() + 18, note.y() + 4, u"MAJ:OTAC"_s, u"@s15"_s).points(8));
}

} // namespace

// Returns the report ready to run but does not run it; the caller owns it.
std::unique_ptr<report::ViewReport> blankCard(data::Session &s, BlankCard kind)
{
    const QString name = kind == BlankCard::Treatment      ? u"BlankoKartonLek"_s
                         : kind == BlankCard::Insemination ? u"BlankoKartonO"_s
                                                           : u"BlankoKartonOV"_s;
    report::ReportDefinition def(name);
    def.page.margins = cattle::cards::kMargins;
    // Every animal's card is a page of its own.
    def.addGroup({.name = u"animal"_s, .fields = {u"GRL:IDG"_s}, .restartPageNumbers = true});
    // The card is printed as the group's header, so a new IDG brings a new card.
    report::Band &card = def.addBand(report::Band::groupHeader(u"animal"_s, cattle::cards::kCardHeight));
    if (kind == BlankCard::Treatment) {
        addForm(card, cattle::cards::treatmentCard(), false);
        const QPointF owner = cattle::cards::treatmentCell(u"VLASNIK:"_s);
        const QPointF tattoo = cattle::cards::treatmentCell(u"Tetovir broj"_s);
        const QPointF id = cattle::cards::treatmentCell(u"ID broj"_s);
        card.add(Item::field(owner.x(), owner.y(), u"VLA:IME"_s, u"@s25"_s));
        card.add(Item::field(tattoo.x(), tattoo.y(), u"GRL:TETOVIR_GR"_s, u"@s13"_s));
        card.add(Item::field(id.x(), id.y(), u"GRL:IDG"_s, u"@s14"_s));
    } else {
        addForm(card, cattle::cards::inseminationCard(), true);
        const QPointF owner = cattle::cards::ownerCell();
        // The owner's cards name the owner the caller holds; one animal's card its own owner.
        if (kind == BlankCard::OwnersInseminations)
            card.add(Item::text(owner.x(), owner.y(), cardText(s.record<VLASNICI>().IME)).points(8));
        else
            card.add(Item::field(owner.x(), owner.y(), u"VLA:IME"_s, u"@s25"_s).points(8));
        addCardCells(card);
    }
    // The detail has no height because the header already holds the whole card.
    def.addBand(report::Band::detail(0));
    auto print = std::make_unique<report::ViewReport>(s, GRLA::def(), def);
    data::View &v = print->view();
    using J = data::View::Join;
    // No source is named, so these joins start from GRLA, which stays table 0 as the filters below
    // expect. Being outer joins, they still give a card to an animal with no sire, dam or owner on
    // record.
    v.join(BIKOVI::def(), J::LeftOuter, {{GRLA::Field::OTAC, BIKOVI::Field::HB}});
    v.join(Majke::def(), J::LeftOuter, {{GRLA::Field::IDM, GRLA::Field::IDG}});
    v.join(VLASNICI::def(), J::LeftOuter, {{GRLA::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    if (kind == BlankCard::OwnersInseminations) {
        v.orderByKey(GRLA::Key::Po_vlasniku_cs4);
        // COALESCE matters for an animal with no status: NULL <> 'I' is not true in SQL, so
        // without it that animal would get no card. UPPER makes "i" count as culled too.
        print->setBaseFilter(C::compare(0, GRLA::Field::SH_VLASNIKA, C::Op::Equal, cardText(s.record<VLASNICI>().SH_VLASNIKA))
                             && C::sql(u"UPPER(COALESCE({t0}.STATUS, '')) <> :culled"_s, {{u"culled"_s, u"I"_s}}));
    } else {
        v.orderByKey(GRLA::Key::Po_IDG);
        // The filter holds a copy of the identifier, so a later change of the buffer does not
        // alter which card is printed.
        print->setBaseFilter(C::compare(0, GRLA::Field::IDG, C::Op::Equal, cardText(s.record<GRLA>().IDG)));
    }
    return print;
}

} // namespace goveda
