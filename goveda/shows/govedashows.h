#pragma once
// Goveda's shows over the show engine and windows of common/shows: the beef
// profile (herd kinds, natural matings of the males, lines scored for good
// kept by the score take-over), the numbering per breed and herd kind after
// the review of the last numbers (BrowseSmotraZB), and the commission record's
// columns and line form.

#include "common/shows/commissionrecordlist.h"
#include "common/shows/showwindows.h"
#include "families/cattle/shows/showrecords.h"
#include "govedashowprofile.h"

#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/SMOTRAN.h"
#include "goveda_dict/tables/SMOTRAO.h"
#include "goveda_dict/tables/SMOTRAS.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include <functional>

namespace goveda {

struct GovedaShows : cattle::ShowRecords<SMOTRAO, SMOTRAN, SMOTRAS, VLASNICI, MESTA, Sluzbe, GRLA>
{
    static constexpr bool showDateColumn = true;
    static constexpr bool guardedDeleteAll = true;
    static constexpr bool firstOfficeOnOpen = true;
    static constexpr bool takeOverBeforeFinished = true;   // "PREUZMI IZ MATIČNE EVIDENCIJE" before "GOTOV"
    static constexpr bool holdingsOfFinishedOrders = true; // Ctrl+H offers "... UPIS HIDOVA" for any order

    static common::shows::ShowProfile profile() { return showProfile(); }
    static void printOrders(data::Session &session, QWidget *caller);
    // The last numbers of the year's other shows reviewed in BrowseSmotraZB,
    // then the numbering with them.
    static void number(ui::ListWindow &orders, int office);
    static void lineColumns(ui::ListOf<SMOTRAS> &d, ui::ViewTable<GRLA> animal, ui::ViewTable<VLASNICI> owner);
    static void printWorkingRecord(data::Session &session, const QString &query, QWidget *caller);
};

// The numbering of a show for an organisation with the last numbers as the
// review left them in the session's SMOTRAZB table (made and removed here);
// `review` runs between the collection and the numbering (BrowseSmotraZB);
// `underProgress`, when given, runs the numbering (under a progress window).
common::shows::StepResult numberShow(
    data::Session &session, const common::shows::ShowKey &show, int office, const std::function<void()> &review,
    const std::function<common::shows::StepResult(const std::function<common::shows::StepResult()> &)> &underProgress = {});

} // namespace goveda
