#include "pedigreeorderprocedures.h"

#include "goatpedigree.h"

#include "koze/registry/goatprofile.h"
#include "koze_dict/tables/AVLASNICI.h"

#include "families/flock/registry/codetakeoverwindow.h"
#include "families/flock/registry/flockprofile.h"
#include "families/flock/registry/flocktakeover.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

const flock::extracts::FlockPedigreeWords &GoatPedigree::words()
{
    // The items keep the flock's category words.
    static const flock::extracts::FlockPedigreeWords w{
        .ordersTitle = u"IZRADA PEDIGREA - KOZE"_s,
        .male = u"M"_s,
        .maleCategory = u"ovan"_s,
        .femaleCategory = u"ovca"_s,
        .youngCategory = u"šilježe"_s,
        .letterAnimals = u"грла коза,"_s,
        // An item's sheet is the certificates' dispatch by sex and office
        // (koze/pedigree-sheets: MListJarac, MListKoza and their "BG" forms).
        .maleSheet = {},
        .maleSheetOther = {},
        .femaleSheet = {},
        .femaleSheetOther = {},
        .sheetDispatcher = u"MListGrla"_s,
        .takenOverCause = u"Prodaja na drzanje"_s,
        .goneFromRegister = u"Grlo %1 nije u registru grla, matični list se ne može ispisati."_s,
        .warnsAtEveryReload = true,
        .youngestFirst = false,
        .itemsDeleted = u"Obrisano je stavki: %1."_s,
        .pregnancyMarked = u"Bremenitost je upisana za grla: %1."_s,
        .pregnancyTip = u"Unesi bremenitost za sve."_s,
        .itemNumberPicture = u"@n6"_s,
        .itemDatePicture = u"@D5"_s,
        .showNumberPicture = u"@n7"_s,
        .itemFormDatePicture = u"@D5"_s,
        .pregnancyBeforeDate = true,
        .itemIdFirst = true,
        .orderDatePicture = u"@d5"_s,
        .codeDatePicture = u"@d5b"_s,
        .markingDatePicture = u"@d5b"_s,
        .requestKeyPicture = u"@n8B"_s,
        .orderFormDatePicture = u"@D5"_s,
        .requestPagePicture = u"@pPage <<#p"_s,
        .askIcon = ui::MessageIcon::Question,
    };
    return w;
}

const common::TakeOverDeclaration &goatTakeOver()
{
    static const common::TakeOverDeclaration declaration =
        flock::flockTakeOver<GoatPedigree>(goatProfile(), u"M"_s);
    return declaration;
}

const flock::CodeTakeOverWindowDeclaration &goatTakeOverWindow()
{
    static const flock::CodeTakeOverWindowDeclaration declaration = [] {
        flock::CodeTakeOverWindowDeclaration d =
            flock::flockTakeOverWindow<VLASNICI, AVLASNICI>(goatTakeOver(), u"UVOZ PODATAKA (koze)"_s);
        d.ownerPrompt = u"VLASNIK:"_s;
        d.questionDefault = 2;   // "Ne"
        d.emptiedOwnerPicks = true;
        d.replaceQuestion = u"Grlo vec postoji u bazi, da li da ponovo preuzmem podatke o poreklu sa koda?"_s;
        d.replaceCaption = u"PREUZMI PONOVO"_s;
        d.movedCountsMoved = true;
        d.ownerMissing = u"Nije unet vlasnik ili odgajivač, grla nisu preuzeta."_s;
        d.showsRowCounters = true;
        return d;
    }();
    return declaration;
}

void registerPedigreeOrderProcedures(ui::ProcedureRegistry &registry)
{
    GoatOrders::registerProcedures(registry);
    registry.add(u"UvozOOO"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return flock::runCodeTakeOverWindow(call, goatTakeOverWindow()); });
}

} // namespace koze
