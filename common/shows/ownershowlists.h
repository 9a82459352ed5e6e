#pragma once
// The owner's show lists: the form a show commission fills in at a breeder's
// (pre-filled from the animal register, one group per owner), its variant
// without measurements for every owner, the supplements' work table and the
// list of the owner's animals not shown. One rule set with two policies picks
// the animals not yet shown: the supplement matches the commission items by
// identifier and takes a season with both bounds, the not-shown list matches
// them by owner and tattoo and takes only the season's start.

#include "platform/report/pdfreportwriter.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace data {
class Session;
struct TableDef;
}
namespace report { class ViewReport; }

namespace common::shows {

// A column of a show form: where it starts (mm from the left), its number,
// its heading (lines split at "\n") and what the detail line prints there: a
// field of the register, the row's number "RB", or a measure of the latest
// measured set ("VG", "DT", "SG", "DG", "OG", "OPC", "OT", "SK", "TEZ");
// empty for a column the commission fills in.
struct ShowListColumn
{
    double x = 0;
    QString number, title, field, picture;
};

// A heading over neighbouring columns ("Proizvodnja vune" over 7 to 10): the
// columns from `x` up to `right` write their own titles beneath it.
struct ShowListGroup
{
    double x = 0, right = 0;
    QString title;
};

// A show form's words and columns.
struct ShowListForm
{
    QString office;          // above the regional office's name, left
    QString title;           // "K O M I S I J S K I  Z A P I S N I K"
    double titleX = 90;
    bool breed = false;      // the breed of the page's first animal under the title
    int phones = 0;          // the owner's telephones after "Telefon:" (0: no line)
    QList<ShowListColumn> columns;
    QList<ShowListGroup> groups;
    double right = 285;      // the heading box's width
    // A heading written upright in a narrow column ("Rogovi"), at its x.
    QString upright;
    double uprightX = 0;
    // The commission's two lines of blanks after each owner.
    QString commission[2];
};

struct OwnerShowListProfile
{
    // The animal register and what the lists read of it (field indexes of `animals`).
    const data::TableDef *animals = nullptr;
    const data::TableDef *animalsAgain = nullptr;   // a second buffer on the register, for the lists' joins
    int animalsOrder = -1;   // owner, sex descending, birth ascending
    struct
    {
        int id = -1, tattoo = -1, owner = -1, sex = -1, birthDay = -1, herdBook = -1, sire = -1, dam = -1,
            breed = -1, excluded = -1, culledDay = -1, showDay = -1;
        int measureDays[3] = {-1, -1, -1};
        int weights[3] = {-1, -1, -1};
        // Per measure (height at withers, body length, chest width, chest depth,
        // chest girth, cannon, testis, pelvis), its column in sets 1, 2, 3.
        int measures[8][3] = {};
    } animal;
    // The owners (code, place, inactive flag), places (code, office), offices (code).
    const data::TableDef *owners = nullptr, *places = nullptr, *offices = nullptr;
    int ownerCode = -1, ownerPlace = -1, ownerInactive = -1, placeCode = -1, placeOffice = -1, officeCode = -1;
    // The commission items: identifier, owner, tattoo, year.
    const data::TableDef *items = nullptr;
    int itemId = -1, itemOwner = -1, itemTattoo = -1, itemYear = -1;
    // The animal work list (mark, identifier, tattoo, category, herd-book
    // number, register number, show, male, day, last birth), named at run time.
    const data::TableDef *work = nullptr;
    int workFields[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int workOrder = -1;   // by identifier
    QString supplementTable, notShownTable;   // the work list's names
    // The words of the form that name the species: the main organisation's
    // letterhead (two lines), the form's second title line, the closing sentence.
    QStringList letterhead;
    QString inspected;   // " o izvršenom pregledu, ocenjivanju i klasiranju ..."
    QString closing;     // the commission's closing sentence
    // The owner's list (and its supplements) and the blank form of every owner.
    ShowListForm listForm, blankForm;
};

// Which animals a supplement or the not-shown list takes.
enum class NotShown
{
    WithoutItem,   // no commission item of the working year
    OutOfSeason,   // last show outside the season ending on 30 September of the working year
};
enum class Matching
{
    Supplement,   // items by identifier; the season's two bounds
    NotShownList, // items by owner and tattoo; the season's start only
};

// Fills the work list (created anew under the policy's name) with the
// owner's living animals of active owners the rule takes. Returns the
// failure's marks and the engine's words ("<code> #A <engine's words>", " #B "
// for the season's rule of the not-shown list), for the caller to tell after
// what it means for its list; empty on success. `opened` (where given) is
// told once the work list is open, and again before its statement runs.
QString fillNotShown(data::Session &session, const OwnerShowListProfile &p, const QString &owner, int workingYear,
                     NotShown rule, Matching matching, const std::function<void()> &opened = {});

// The PDF document of the flock programs' commission records and show lists:
// title and subject "Zapisnik", author "Ovce".
report::PdfDocumentInfo flockRecordDocument();

// The day the show papers are dated by: the report date of the working
// period (chosen in the owner's flock window), today while none is set.
qint32 reportDay();

// The show list of the owner in the owners' buffer; `supplement` limits it to
// the animals of the work list.
std::unique_ptr<report::ViewReport> ownerShowList(data::Session &session, const OwnerShowListProfile &p,
                                                  const QString &name, bool supplement);
// The blank form: every owner's animals, no measurements.
std::unique_ptr<report::ViewReport> blankShowList(data::Session &session, const OwnerShowListProfile &p,
                                                  const QString &name);

} // namespace common::shows

namespace ui { struct ProcedureCall; enum class ResponseCode; }

namespace common::shows {

// The owner's animals not shown, for the owner in the owners' buffer: asks
// the rule ("OOO|ROO"), fills the work list and lists it; `printName` is the
// list's print, called with the list's query handed over.
ui::ResponseCode runNotShown(const ui::ProcedureCall &call, const OwnerShowListProfile &p, const QString &printName);

} // namespace common::shows
