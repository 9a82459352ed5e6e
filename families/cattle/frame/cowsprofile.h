#pragma once
// What the two programs over the cows' database begin their profiles with
// alike: Krave, which keeps it, and the farm program Torvik, which reads it.

#include "families/cattle/dictionary/shellrecords.h"

#include "common/frame/drawnicons.h"
#include "common/frame/printsetup.h"
#include "common/frame/profile.h"
#include "common/frame/shelltables.h"

#include "krave_dict/dictionary.h"

namespace cattle {

// The program shell's profile as both begin it: the shell's tables of the
// cows' dictionary; File > "&Print Setup ..." setting up the printer's page;
// and a version asked for by hand that opens its notes window also without
// notes and is offered the update all the same; the cow's head as the icon of
// the frame and of every window in it; a new MLIST gets the folders of every
// species, an existing one is left alone. Each program fills in its own.
inline common::Profile cowsProfile()
{
    common::Profile p;
    p.frameReady = &common::connectPrintSetup;
    p.programIcon = &common::icons::cowHead;
    p.emptyNotesOfCurrent = true;
    p.offerUpdateWhenCurrent = true;
    p.tables = common::shellTables<krave::ShellRecords>(krave::dictionary());
    p.mlistFolders = {QStringLiteral("KRAVE"), QStringLiteral("OVCE"), QStringLiteral("KOZE"), QStringLiteral("TOV"),
                      QStringLiteral("SVINJE")};
    p.mlistFoldersOnlyWithNewMlist = true;
    return p;
}

} // namespace cattle
