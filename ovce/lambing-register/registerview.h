#pragma once
// The lambing register of one breed for the working period over Ovce's
// records (families/flock/calvingregister/flockregister.h): the view every reader of
// it joins (the dam, the lamb's owner with his place and office, the owner at
// registration with his), the prints in the three layouts and the text
// export. A row whose remark begins with "X" is in none of them.

#include "families/flock/calvingregister/flockregister.h"

namespace ovce {

// The view's tables in join order.
enum RegisterViewTable {
    RegLamb = 0,
    RegDam,
    RegOwner,
    RegPlace,
    RegOffice,
    RegBreeder,
    RegBreederPlace,
    RegBreederOffice,
};
void joinRegisterView(data::View &view);

// The breed's rows of the period in the register (no "X" remark), the
// numbered ones only when asked.
using RegisterSelection = common::FlockRegisterSelection;

// A sheep's identifier and herd-book number: by the identifier the row
// holds, else by the lamb's owner and the tattoo (empty when not found).
using RegisterParent = common::FlockRegisterParent;
RegisterParent findRegisterParent(data::Session &session, const QString &id, const QString &owner,
                                  const QString &tattoo);
// The note of a lamb: its remark, else a word for its use ("priplod" or
// "tov" by whether it has an identifier where the use says nothing else).
QString lambNote(const QString &remark, const QString &use, const QString &lamb);

// ---- the text export ----

// Writes the selection's lines to `path` (replaced): fifteen fields separated
// by ";", code page 1250, CR LF, no header. A ";", CR or LF inside a value is
// written as a blank. `progress(percent)` false stops (the lines written stay,
// `cancelled` says so).
data::Result writeRegisterText(data::Session &session, const RegisterSelection &selection, const QString &path,
                               const std::function<bool(int percent)> &progress = {}, bool *cancelled = nullptr);

// ---- the prints ----

using RegisterLayout = common::FlockRegisterLayout;
// "NS" before 1 October 2016: Latin; "NS" from then on: the newer layout;
// otherwise the Cyrillic one.
RegisterLayout registerLayout(const QString &office, qint32 from);

// The print of the selection in a layout, the copies set on its request.
std::unique_ptr<report::ViewReport> registerPrint(data::Session &session, RegisterLayout layout,
                                                  const RegisterSelection &selection, int copies = 1);
// The newer layout's closing message: the rows printed without the parents'
// keys (empty when none).
QString missingKeysMessage(int rows);

} // namespace ovce
