#pragma once
// What the compiled season windows share (seasonwindows.h): the record
// buffers by field name, the owner read by code, the messages, and the
// entries of the windows the registration names.

#include "seasonwindows.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

class QWidget;

namespace flock::laboratory::Internal {

// A field of the session's buffer of `table` by name, as the data layer
// gives it (texts right-trimmed), and a value stored as the data layer stores it.
inline QVariant valueOf(data::Session &s, const data::TableDef &table, const char *field)
{
    return data::fieldValue(table, s.buffer(table), table.fieldIndex(field));
}
inline void setValueOf(data::Session &s, const data::TableDef &table, const char *field, const QVariant &value)
{
    (void)data::setFieldValue(table, s.buffer(table), table.fieldIndex(field), value);
}
// The session's buffer of `table` as a new record holds it.
void clearRecord(data::Session &s, const data::TableDef &table);

void seasonTell(const QString &text, bool beep, QWidget *parent);
const QString &noAnimalMark();

// Reads the owner `code` into the session's owner record; false when there is none.
bool readSeasonOwner(data::Session &s, const SeasonTables &t, const QString &code);

// The owner and date a pairing list opened with: its rows and new pairings
// keep them, whatever a later SetUpari chooses; the pairing form it calls
// reads them from its calling list.
struct SeasonSelection
{
    QString owner;
    qint32 date = 0;
};
// The owner and date SetUpari chose last.
SeasonSelection chosenSeasonSelection(const SeasonTables &t);

// The run: the progress window, the booking, the list of refused lines, the archive's message.
ui::ResponseCode runSeasonImport(const ui::ProcedureCall &call, const SeasonTables &t);
// The period's pairings written into the laboratory's file.
ui::ResponseCode writeSeasonSendFile(data::Session &session, const SeasonTables &t, const data::Condition &query,
                                     QWidget *parent);

// The windows, each over the program's tables.
ui::ResponseCode pairingList(const ui::ProcedureCall &call, const SeasonTables &t);
ui::ResponseCode pairingForm(const ui::ProcedureCall &call, const SeasonTables &t);
ui::ResponseCode importWindow(const ui::ProcedureCall &call, const SeasonTables &t);
ui::ResponseCode sendList(const ui::ProcedureCall &call, const SeasonTables &t);

} // namespace flock::laboratory::Internal
