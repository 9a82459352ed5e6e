#pragma once
// What the compiled commission record windows share (flockrecordwindows.h):
// the fields of a record buffer by name, the record's key from the heads'
// buffer, the hidden buttons and the categories' words, and the entries of
// the windows the registration names.

#include "flockrecordwindows.h"

#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtGui/QKeySequence>

#include <functional>

namespace ui {
class ListWindow;
class WindowController;
} // namespace ui

namespace flock::shows {

// A field of the session's buffer of `table` by name, as the data layer gives
// it (texts right-trimmed), and a value stored into it as the data layer stores it.
QVariant valueOf(data::Session &s, const data::TableDef &table, const char *field);
void setValueOf(data::Session &s, const data::TableDef &table, const char *field, const QVariant &value);

// The record of the head in the heads' buffer.
RecordKey headKey(data::Session &s, const FlockRecordTables &t);

// A shortcut of the window that shows a hidden button (`shown` set, buttons brought up to date).
void revealOn(ui::WindowController &window, QKeySequence key, const std::function<void()> &reveal);
// A list whose Insert, Change, View and Delete buttons are hidden
// (`editButtonsShown` false: the list's keys and the frame's toolbar still
// reach them) edits through its pop-up menu too: the menu's entries, declared
// here, call the list's form as the buttons would.
void declareEditingInMenu(ui::ListDeclaration &d);
// The menu entries' own buttons stay hidden: the entries are the menu's.
void hideMenuEntryButtons(ui::ListWindow &w);
// The words of a category on the record's day: the young older than a year are "DVISKA".
QString categoryText(const FlockShowWords &words, int category, qint32 born, qint32 day);

// The windows, each over the program's tables.
ui::ResponseCode recordHeads(const ui::ProcedureCall &call, const FlockRecordTables &t);
ui::ResponseCode recordItems(const ui::ProcedureCall &call, const FlockRecordTables &t);
ui::ResponseCode headForm(const ui::ProcedureCall &call, const FlockRecordTables &t);
ui::ResponseCode itemForm(const ui::ProcedureCall &call, const FlockRecordTables &t);
ui::ResponseCode chosenHolding(const ui::ProcedureCall &call, const FlockRecordTables &t);

} // namespace flock::shows
