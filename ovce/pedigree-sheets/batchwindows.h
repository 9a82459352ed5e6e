#pragma once
// The two runs of many pedigree sheets: Ovce2PDF over the flock of the owner
// in the session's VLASNICI buffer, OvceSve2PDF over the whole register. Each
// window owns its choices (the tattoo range, its check boxes and, in
// Ovce2PDF, "Samo ispis na štampaču"), the list's query handed to it and its
// stop request: a sheet's own Cancel asks "Zaustavi kreiranje maticnih
// listova?". A sheep is left out when it is outside the range, culled (unless
// "Izlučena grla"), a yearling (unless "Šilježad"), or fails a ticked
// condition ("UZ IZVOD", "UZ DOPUNU IZVODA", "UZ ZAHTEV ZA HB"); the query
// then lets it through when it gives "1" or nothing.

#include "common/certificates/pdfrunwindow.h"

#include <QtCore/QSet>
#include <QtCore/QString>

class QCheckBox;

namespace data {
class Session;
}

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

enum class SheetRun { Owner, Register };

class SheetRunWindow : public common::PdfRunWindow
{
    Q_OBJECT
public:
    // `write` makes the current sheep's sheet (writeDispatchedSheet unless a
    // test gives its own).
    using Writer = std::function<bool(bool printer, common::StopRequest &stop, QString *path, QString *error)>;
    SheetRunWindow(SheetRun run, data::Session &session, const QString &query, QWidget *parent = nullptr,
                   Writer writer = {});

    QCheckBox *box(const QString &name) const;

private:
    SheetRun m_run;
    data::Session &m_session;
    QSet<QString> m_missing;
};

void registerSheetRuns(ui::ProcedureRegistry &registry);

} // namespace ovce
